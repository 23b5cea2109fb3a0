/*
 * Starts a Windows thread in the constructor, runs the callback in it and reports the end through
 * a signal. The new thread owns a reference of its own, so the object outlives the caller's
 * interest in it. Joining waits for the signal and not for the thread handle.
 */
#include <kova/core/errors/SystemError.h>
#include <kova/core/threading/CMutex.h>
#include <kova/core/threading/win32/CThreadImpl.h>

#include <process.h>

namespace kova::win32 {

namespace {

int toWindowsPriority(int32_t level) {
    switch (level) {
    case PriorityIdle: return THREAD_PRIORITY_IDLE;
    case PriorityLowest: return THREAD_PRIORITY_LOWEST;
    case PriorityBelowNormal: return THREAD_PRIORITY_BELOW_NORMAL;
    case PriorityAboveNormal: return THREAD_PRIORITY_ABOVE_NORMAL;
    case PriorityHighest: return THREAD_PRIORITY_HIGHEST;
    case PriorityTimeCritical: return THREAD_PRIORITY_TIME_CRITICAL;
    default: return THREAD_PRIORITY_NORMAL;
    }
}

}  // namespace

CThreadImpl::CThreadImpl(const TCallback& body) : body_(body) {
    // Its creation is not guarded, so it has to exist before a second thread does.
    getProcessLock();

    // This reference belongs to the new thread. It is taken before the start, since the body may
    // be over before _beginthreadex returns.
    addRef();
    // _beginthreadex may fail without setting a Windows error; clearing it keeps an older one from
    // being reported.
    SetLastError(ERROR_SUCCESS);
    handle_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, run, this, 0, nullptr)));
    if (!handle_) {
        const DWORD error = GetLastError();
        // No thread will adopt the reference.
        dropReference();
        if (error == ERROR_SUCCESS) throw CError("Error creating thread.");
        throwSystemError(error, L"Error creating thread (%ERRORDESC%).");
    }
}

unsigned WINAPI CThreadImpl::run(void* thread) {
    // Takes over the constructor's reference without adding another.
    const auto self = P<CThreadImpl>::adopt(static_cast<CThreadImpl*>(thread));
    self->body_();
    // Comes before the signal, so that whoever joins finds the thread's objects released.
    self->storageManager_->removeRecord();
    self->finished_->set();
    return 0;
}

// A thread that joins itself without a limit waits forever, because the signal follows the body.
void CThreadImpl::join(int32_t timeoutMs) {
    if (timeoutMs == 0) {
        finished_->wait();
    } else if (!finished_->wait(timeoutMs)) {
        throw CError("timeout for thread join reached");
    }
}

void CThreadImpl::setPriority(int32_t level) {
    if (!SetThreadPriority(handle_.get(), toWindowsPriority(level))) throw CError("Error setting thread priority");
}

}  // namespace kova::win32
