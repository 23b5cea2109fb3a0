/*
 * Implements signals on Windows events, and makes the process's signal factory available through
 * the service lookup. A new signal starts unset.
 */
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/threading/win32/CSignalFactory.h>
#include <kova/win32/Status.h>

namespace kova::win32 {

CSignalImpl::CSignalImpl() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    requireSuccess(static_cast<bool>(event_), L"Error creating event (%ERRORDESC%).");
}

void CSignalImpl::set() { SetEvent(event_.get()); }

void CSignalImpl::reset() { ResetEvent(event_.get()); }

// A time-out of 0 tests the state without waiting. The event is manual-reset, so this look does
// not use the signal up.
bool CSignalImpl::isSet() const { return wait(0); }

// Windows takes 32 unsigned bits: -1 becomes 0xFFFFFFFF, which is INFINITE.
bool CSignalImpl::wait(int64_t timeoutMs) const {
    return WaitForSingleObject(event_.get(), static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

P<ISignal> CSignalFactory::createSignal() { return CSignalImpl::newInstance(); }

}  // namespace kova::win32

namespace kova {

P<ISignalFactory> createSignalFactory() { return win32::CSignalFactory::newInstance(); }

const P<ISignalFactory>& getSignalFactory() { return getService<createSignalFactory>(); }

}  // namespace kova
