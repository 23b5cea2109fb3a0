#pragma once

#include <kova/core/errors/ObjectErrors.h>

#include <bit>
#include <list>
#include <type_traits>

namespace kova {

/// A call to be made later: a member function without arguments, whose result is ignored, on a target object.
///
///     getThreadManager()->createThread(TCallback::strong(&CDownload::run, download.get()));
class TCallback {
public:
    /// A strong `owner` lives as long as the callback or a copy of it. Without one, the caller keeps the target alive.
    /// Throws CInvalidArgError for a null method or target.
    template <class Function, class T>
    TCallback(PFrail<IBase> owner, Function T::*method, std::type_identity_t<T>* target)
        : owner_(std::move(owner)),
          method_(std::bit_cast<AnyMethod>(method)),
          target_(requireNotNull(target, "target", "TCallback::TCallback")),
          invoke_([](AnyMethod erased, void* object) {
              static_cast<void>((static_cast<T*>(object)->*std::bit_cast<Function T::*>(erased))());
          }) {
        requireArg(method != nullptr, "method", "TCallback::TCallback");
    }

    /// A callback that keeps its target alive.
    template <class Method, class T>
    static TCallback strong(Method method, T* target) {
        return {{target, true}, method, target};
    }

    /// A callback without an owner. The target need not be a counted object.
    template <class Method, class T>
    static TCallback weak(Method method, T* target) {
        return {{}, method, target};
    }

    void operator()() const { invoke_(method_, target_); }

    /// The same member function on the same target, whoever the owners are.
    bool operator==(const TCallback& other) const { return method_ == other.method_ && target_ == other.target_; }

private:
    /// Holds a member function of any class; `invoke_` knows which.
    using AnyMethod = void (TCallback::*)();

    PFrail<IBase> owner_;
    AnyMethod method_;
    void* target_;
    void (*invoke_)(AnyMethod, void*);
};

/// Callbacks that are called together. It takes no lock.
class TCallbackList {
public:
    TCallbackList() = default;
    TCallbackList(const TCallbackList&) = delete;
    TCallbackList& operator=(const TCallbackList&) = delete;
    ~TCallbackList();

    /// Adds a copy at the end, also if an equal one is there.
    void add(const TCallback& callback) { callbacks_.push_back(callback); }

    /// Takes out the first equal callback, and tells whether there was one.
    bool remove(const TCallback& callback);

    bool isEmpty() const { return callbacks_.empty(); }

    /// Calls each callback, oldest first; an exception ends the round. A callback may change the list: one that is
    /// added waits for the next round, and one that is no longer there is not called.
    void operator()() const;

private:
    std::list<TCallback> callbacks_;
};

}  // namespace kova
