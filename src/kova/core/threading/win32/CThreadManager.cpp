/*
 * Implements the thread manager on Windows calls, and makes it available as a service. Threads are
 * started by constructing a CThreadImpl. The main thread is recognised by its creation time,
 * looked up on demand and then remembered by its id.
 */
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/threading/win32/CThreadImpl.h>
#include <kova/core/threading/win32/CThreadManager.h>

#include <bit>
#include <limits>

#include <tlhelp32.h>

namespace kova::win32 {

namespace {

/// 0 if Windows does not tell.
uint64_t getCreationTime(DWORD threadId) {
    const KernelHandle thread(OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId));
    FILETIME creation, exit, kernel, user;
    if (!thread || !GetThreadTimes(thread.get(), &creation, &exit, &kernel, &user)) return 0;
    // A FILETIME holds the low half first, as a little-endian uint64_t does: low 5 and high 1 give
    // 0x100000005. Later times thus compare greater.
    return std::bit_cast<uint64_t>(creation);
}

/// The id of this process's oldest thread; 0 if Windows does not tell.
DWORD findOldestThread() {
    // For threads the snapshot covers the whole system whatever process id is passed, hence the
    // test of the owner below.
    const FileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    THREADENTRY32 entry{};
    // Thread32First fails unless the size is filled in.
    entry.dwSize = sizeof entry;

    DWORD oldest = 0;
    uint64_t earliest = std::numeric_limits<uint64_t>::max();
    for (bool more = snapshot && Thread32First(snapshot.get(), &entry); more;
         more = Thread32Next(snapshot.get(), &entry)) {
        if (entry.th32OwnerProcessID != GetCurrentProcessId()) continue;
        const uint64_t created = getCreationTime(entry.th32ThreadID);
        // A time of 0 means unknown; without this test such a thread would win as the oldest. Of
        // created times 0, 90 and 70, the third is chosen.
        if (created != 0 && created < earliest) {
            oldest = entry.th32ThreadID;
            earliest = created;
        }
    }
    return oldest;
}

}  // namespace

P<IThread> CThreadManager::createThread(const TCallback& body) { return CThreadImpl::newInstance(body); }

// A sleep of 1 ms makes the thread really wait, which lets lower priorities run; 0 returns at once
// if no other thread is ready.
void CThreadManager::yield(bool toAnyThread) { SleepEx(toAnyThread ? 1 : 0, FALSE); }

void CThreadManager::sleep(uint32_t milliseconds) { SleepEx(milliseconds, FALSE); }

uint64_t CThreadManager::getCurrentThreadId() const { return GetCurrentThreadId(); }

bool CThreadManager::isMainThread() const {
    // If the search fails the id stays 0, which no thread has: the answer is false and the next
    // call searches again.
    if (mainThreadId_ == 0) mainThreadId_ = findOldestThread();
    return mainThreadId_ == getCurrentThreadId();
}

}  // namespace kova::win32

namespace kova {

P<IThreadManager> createThreadManager() { return win32::CThreadManager::newInstance(); }

const P<IThreadManager>& getThreadManager() { return getService<createThreadManager>(); }

}  // namespace kova
