/*
 * Completes the general array with its enumerators and with the operations that take another
 * array. A shared template does the walking, and a Direction tells it which way; the two classes
 * here only adapt its result to their interface.
 */
#include <kova/core/containers/CArray.h>
#include <kova/core/containers/detail/TArrayEnum.h>

namespace kova {

using detail::Direction;

class CArray::CEnum : public TObject<CArray::CEnum, detail::TArrayEnum<IEnum>> {
public:
    using TObject::TObject;
    // The template delivers constant pointers. The cast is sound because this array takes in only
    // non-constant objects.
    P<IBase> next() override { return const_cast<IBase*>(take()); }
};

class CArray::CConstEnum : public TObject<CArray::CConstEnum, detail::TArrayEnum<IConstEnum>> {
public:
    using TObject::TObject;
    PC<IBase> nextConst() override { return take(); }
};

P<IEnum> CArray::getEnum() const { return CEnum::newInstance(elements(), Direction::Forward); }

P<IConstEnum> CArray::getConstEnum() const { return CConstEnum::newInstance(elements(), Direction::Forward); }

// The index -1 stands for the end.
void CArray::addAll(const IArray* source) { insertAll(-1, source); }

void CArray::removeAll(const IArray* source) { detail::removeAll(*elements(), source); }

P<IEnum> CArray::getReverseEnum() const { return CEnum::newInstance(elements(), Direction::Reverse); }

P<IConstEnum> CArray::getReverseConstEnum() const { return CConstEnum::newInstance(elements(), Direction::Reverse); }

P<IArray> createArray() { return CArray::newInstance(); }

}  // namespace kova
