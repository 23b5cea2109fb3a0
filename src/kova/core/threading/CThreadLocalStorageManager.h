#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/CMutex.h>
#include <kova/core/threading/IThread.h>
#include <kova/core/threading/IThreadLocalStorage.h>

#include <map>
#include <vector>

namespace kova {

/// Keeps any number of per-thread variables, the slots, behind one Windows TLS index. A thread gets its record of them
/// on its first write. Reading takes no lock, and writing only the first time that a thread writes to a slot.
/// Stored objects are released outside the lock, so their destructors may use thread-local storage.
class CThreadLocalStorageManager : public TObject<CThreadLocalStorageManager> {
public:
    /// Stands for the id of the calling thread.
    static constexpr uint64_t currentThread = ~uint64_t{0};

    CThreadLocalStorageManager();

    /// The number after the highest slot in use. The slot is empty in every thread.
    int32_t allocateSlot();

    /// Empties the slot in every thread, none of which may still be using it.
    /// Throws CInvalidArgError for a slot that is not in use, as the two setters do.
    void freeSlot(int32_t slot);

    /// As those of IThreadLocalStorage. A slot that is not in use reads as empty, but a negative one throws.
    void setValue(int32_t slot, uint32_t value);
    uint32_t getValue(int32_t slot) const;
    void setObject(int32_t slot, IBase* object);
    IBase* getObject(int32_t slot) const;

    /// Forgets all that a thread has stored; it starts afresh if it comes back. Another thread than the calling one
    /// must not be using thread-local storage meanwhile.
    void removeRecord(uint64_t threadId = currentThread);

private:
    struct SlotEntry {
        uint32_t value = 0;
        P<IBase> object;
        bool isOpen = false;  ///< The slot is known to be in use, so its thread may write without the lock.
    };
    using ThreadRecord = std::vector<SlotEntry>;

    ThreadRecord* findRecord() const;
    ThreadRecord& getRecord();
    SlotEntry* findEntry(int32_t slot, const char* method) const;
    SlotEntry& openEntry(int32_t slot, const char* method);
    bool isInUse(int32_t slot) const;
    P<IBase> takeAnyObject(int32_t slot);

    P<ISimpleThreadLocalStorage> threadRecord_;
    P<IThreadManager> threadManager_;
    CMutex mutex_;  ///< Guards the two below, and the size of every record.
    std::map<uint64_t, ThreadRecord> records_;
    std::vector<bool> slotsInUse_;  ///< Ends with the highest one.
};

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager();
P<CThreadLocalStorageManager> createThreadLocalStorageManager();

}  // namespace kova
