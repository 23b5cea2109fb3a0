#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

/// A flag that threads can wait for. Once set it stays set, for every waiter, until it is reset. Any thread may use it.
class ISignal : public virtual IBase {
public:
    /// The time-out that never ends.
    static constexpr int64_t forever = -1;

    virtual void set() = 0;
    virtual void reset() = 0;
    virtual bool isSet() const = 0;

    /// Whether the signal is set within the time-out, of which the low 32 bits count. A wait that fails gives false.
    virtual bool wait(int64_t timeoutMs = forever) const = 0;
};

/// Makes signals. Any thread may use it.
class ISignalFactory : public virtual IBase {
public:
    /// A new signal that is not set. Throws CError when Windows has none to give.
    virtual P<ISignal> createSignal() = 0;
};

const P<ISignalFactory>& getSignalFactory();
P<ISignalFactory> createSignalFactory();

/// A new signal from the process-wide factory.
inline P<ISignal> createSignal() { return getSignalFactory()->createSignal(); }

/// As `createSignal`, and resets it.
inline P<ISignal> createResetSignal() {
    P<ISignal> signal = createSignal();
    signal->reset();
    return signal;
}

}  // namespace kova
