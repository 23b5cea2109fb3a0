#pragma once

#include <typeinfo>

namespace kova {

class IBase;
class String;

/// One entry of the list of further objects that `IBase::castHook` may offer to a cast.
struct CastAlternativeNode {
    IBase* object = nullptr;
    void* context = nullptr;  ///< The hook's own; casts do not read it.
    CastAlternativeNode* next = nullptr;
};

/// The root of every interface, always as a virtual base: an object has one `IBase` part, whose address is its
/// identity.
class IBase {
public:
    virtual ~IBase() = default;

    /// Counts one more reference. Any thread may call it; `P` does so for its holder.
    virtual void addRef() const = 0;

    /// Drops one reference. The last one destroys the object, on the calling thread.
    virtual void release() const = 0;

    /// Asked first by `dynamicCast` and `checkedCast`. False refuses the cast. The hook may name a `delegate` that is
    /// cast in place of this object, or `alternatives` to try after it. Both arrive null and stay the object's own.
    virtual bool castHook(const std::type_info& target, IBase** delegate, CastAlternativeNode** alternatives) const = 0;

    /// A text that describes the object.
    virtual String toString() const = 0;
};

}  // namespace kova
