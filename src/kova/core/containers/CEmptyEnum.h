#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/core/object/CObject.h>

namespace kova {

/// The enumerator without elements.
class CEmptyEnum : public TObject<CEmptyEnum>, public virtual IEnum {
public:
    bool hasNext() const override { return false; }
    int32_t getCount() const override { return 0; }
    void reset() override {}
    P<IBase> next() override;

private:
    // Its error holds a reference to it, so it cannot live on the stack.
    friend TObject;
    CEmptyEnum() = default;
};

}  // namespace kova
