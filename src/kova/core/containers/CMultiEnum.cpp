/*
 * Chains enumerators so that they read as one. add collects them and sums their counts until the
 * first other operation sets locked_, after which it throws. hasNext moves subIndex_ past those
 * that are used up, and current relies on that to find the one to read from.
 */
#include <kova/core/containers/CMultiEnum.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/format/IStringLocalizer.h>

#include <limits>

namespace kova::detail {

namespace {

// The argument is not read: its type alone picks the message.
String describeLateAdd(const IEnum*) {
    return localize("kova.CMultiEnum.addLocked",
                    L"No more sub enums can be added to a multi enum after one of its IEnum methods has been called.");
}

String describeLateAdd(const IConstEnum*) {
    return localize(
        "kova.CConstMultiEnum.addLocked",
        L"No more sub enums can be added to a multi enum after one of its IConstEnum methods has been called.");
}

// An unknown count stays unknown, as -1 plus anything gives -1. The limit is tested by subtraction
// because the sum could overflow: 2147483647 and 1 give -1.
int32_t addCounts(int32_t a, int32_t b) {
    return a < 0 || b < 0 || b > std::numeric_limits<int32_t>::max() - a ? -1 : a + b;
}

}  // namespace

template <class Enum>
void TMultiEnum<Enum>::add(Enum* subEnum) {
    if (locked_) throw CInvalidObjectStateError(describeLateAdd(subEnum), this);
    // No longer cycle can form: asking a multi enumerator for its count locks it.
    requireArg(subEnum && subEnum != this, "subEnum", "CMultiEnum::add");
    subEnums_.emplace_back(subEnum);
    total_ = addCounts(total_, subEnum->getCount());
}

template <class Enum>
bool TMultiEnum<Enum>::hasNext() const {
    locked_ = true;
    while (subIndex_ < subEnums_.size() && !subEnums_[subIndex_]->hasNext()) ++subIndex_;
    return subIndex_ < subEnums_.size();
}

template <class Enum>
int32_t TMultiEnum<Enum>::getCount() const {
    locked_ = true;
    return total_;
}

template <class Enum>
void TMultiEnum<Enum>::reset() {
    locked_ = true;
    subIndex_ = 0;
}

template <class Enum>
Enum& TMultiEnum<Enum>::current() {
    if (!hasNext()) throw CEndOfEnumError(this);
    return *subEnums_[subIndex_];
}

template class TMultiEnum<IEnum>;
template class TMultiEnum<IConstEnum>;

}  // namespace kova::detail
