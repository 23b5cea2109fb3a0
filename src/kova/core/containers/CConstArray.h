/*
 * Declares an array that hands out its elements as constant objects; a shared template does the
 * storing, and the class adds a forward enumerator and insertion from its own kind.
 */
#pragma once

#include <kova/core/containers/detail/TObjectArray.h>

namespace kova {

/// CArray's twin over constant objects.
class CConstArray : public TObject<CConstArray, detail::TObjectArray<IConstArray, const IBase, IConstEnum>> {
public:
    using TObjectArray::insertAll;
    using TObjectArray::insertAllBefore;

    P<IConstEnum> getConstEnum() const override;
    void insertAll(int32_t index, const IConstArray* source) override;
    void insertAllBefore(const IBase* existing, const IConstArray* source) override;

private:
    class CConstEnum;
};

}  // namespace kova
