/*
 * Gives the array of constant objects its enumerator and the insertion of another such array.
 */
#include <kova/core/containers/CConstArray.h>
#include <kova/core/containers/detail/TArrayEnum.h>

namespace kova {

class CConstArray::CConstEnum : public TObject<CConstArray::CConstEnum, detail::TArrayEnum<IConstEnum>> {
public:
    using TObject::TObject;
    PC<IBase> nextConst() override { return take(); }
};

P<IConstEnum> CConstArray::getConstEnum() const {
    return CConstEnum::newInstance(elements(), detail::Direction::Forward);
}

void CConstArray::insertAll(int32_t index, const IConstArray* source) { detail::insertAll(*elements(), index, source); }

void CConstArray::insertAllBefore(const IBase* existing, const IConstArray* source) {
    // If existing is absent, indexOf returns -1, which insertAll takes as the end, so the elements
    // are appended.
    insertAll(indexOf(existing), source);
}

P<IConstArray> createConstArray() { return CConstArray::newInstance(); }

}  // namespace kova
