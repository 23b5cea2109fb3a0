#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

namespace kova::win32 {

/// An answer that may not be known.
enum TriState : uint32_t {
    TriStateUnknown,
    TriStateYes,
    TriStateNo,
};

/// Controls one Windows service, for one thread at a time. A failure throws nothing: it shows in the result, in
/// `getLastError` and in the debugger's output. `Start` and `Stop` need an administrator's rights to change anything,
/// and wait about 30 seconds at most for each state to settle.
class IWin32Service : public virtual IBase {
public:
    /// Tells whether the service now runs. A paused one is stopped first.
    virtual bool Start() = 0;

    /// Stops the services that depend on this one, then itself, and tells whether it is now stopped.
    virtual bool Stop() = 0;

    /// SERVICE_STOPPED or one of its relatives; 0 if it cannot be read. With `wait`, a pending state is given
    /// `timeoutMs`, and at least a second, to settle; after that it is itself the result.
    virtual uint32_t getState(bool wait = false, uint32_t timeoutMs = 30'000) = 0;

    /// Neither waits. Every state but SERVICE_STOPPED counts as running.
    virtual TriState isRunning() = 0;
    virtual TriState isStopped() = 0;

    /// The Windows error code of the latest failure, which no success clears; 0 if there was none.
    virtual uint32_t getLastError() const = 0;
};

}  // namespace kova::win32
