#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/core/object/CObject.h>

#include <vector>

namespace kova {

namespace detail {

/// What CMultiEnum and CConstMultiEnum have in common.
template <class Enum>
class TMultiEnum : public CObject, public virtual Enum {
public:
    /// Appends an enumerator. Throws CInvalidObjectStateError once any other operation has been called.
    void add(Enum* subEnum);

    bool hasNext() const override;

    /// The sum of what the enumerators announced when they were added; -1 if one of them did not know.
    int32_t getCount() const override;

    /// Returns to the first enumerator, but resets none of them: what was delivered does not come again.
    void reset() override;

protected:
    /// The enumerator that holds the next element. Throws CEndOfEnumError if there is none.
    Enum& current();

private:
    std::vector<P<Enum>> subEnums_;
    mutable size_t subIndex_ = 0;
    int32_t total_ = 0;
    mutable bool locked_ = false;
};

extern template class TMultiEnum<IEnum>;
extern template class TMultiEnum<IConstEnum>;

}  // namespace detail

/// Delivers the elements of several enumerators, each to its end before the next.
class CMultiEnum : public TObject<CMultiEnum, detail::TMultiEnum<IEnum>> {
public:
    P<IBase> next() override { return current().next(); }

private:
    // Its errors hold a reference to it, so it cannot live on the stack.
    friend TObject;
    CMultiEnum() = default;
};

/// The same over constant objects.
class CConstMultiEnum : public TObject<CConstMultiEnum, detail::TMultiEnum<IConstEnum>> {
public:
    PC<IBase> nextConst() override { return current().next(); }

private:
    friend TObject;
    CConstMultiEnum() = default;
};

}  // namespace kova
