#pragma once

#include <kova/core/containers/detail/TObjectArray.h>

namespace kova {

/// The general container. Its capacity grows by ten elements at a time.
class CArray : public TObject<CArray, detail::TObjectArray<IArray, IBase, IEnum>> {
public:
    using TObjectArray::addAll;
    using TObjectArray::removeAll;

    P<IEnum> getEnum() const override;
    P<IConstEnum> getConstEnum() const override;
    void addAll(const IArray* source) override;
    void removeAll(const IArray* source) override;
    P<IEnum> getReverseEnum() const override;
    P<IConstEnum> getReverseConstEnum() const override;

private:
    class CEnum;
    class CConstEnum;
};

}  // namespace kova
