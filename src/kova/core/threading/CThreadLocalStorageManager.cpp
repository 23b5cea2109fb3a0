#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/threading/CThreadLocalStorageManager.h>

namespace kova {

CThreadLocalStorageManager::CThreadLocalStorageManager()
    : threadRecord_(getSimpleThreadLocalStorageFactory()->createSimpleThreadLocalStorage()),
      threadManager_(getThreadManager()) {}

int32_t CThreadLocalStorageManager::allocateSlot() {
    const CMutexLocker locker(mutex_);
    slotsInUse_.push_back(true);
    return static_cast<int32_t>(slotsInUse_.size()) - 1;
}

void CThreadLocalStorageManager::freeSlot(int32_t slot) {
    requireArg(isInUse(slot), "slot", "CThreadLocalStorageManager::freeSlot");
    // One at a time: a destructor calls this, so it must not allocate.
    while (takeAnyObject(slot)) continue;

    const CMutexLocker locker(mutex_);
    for (auto& [threadId, record] : records_) {
        if (slot < std::ssize(record)) record[slot] = {};
    }
    slotsInUse_[slot] = false;
    while (!slotsInUse_.empty() && !slotsInUse_.back()) slotsInUse_.pop_back();
}

void CThreadLocalStorageManager::setValue(int32_t slot, uint32_t value) {
    openEntry(slot, "CThreadLocalStorageManager::setValue").value = value;
}

uint32_t CThreadLocalStorageManager::getValue(int32_t slot) const {
    const SlotEntry* entry = findEntry(slot, "CThreadLocalStorageManager::getValue");
    return entry ? entry->value : 0;
}

void CThreadLocalStorageManager::setObject(int32_t slot, IBase* object) {
    openEntry(slot, "CThreadLocalStorageManager::setObject").object = object;
}

IBase* CThreadLocalStorageManager::getObject(int32_t slot) const {
    const SlotEntry* entry = findEntry(slot, "CThreadLocalStorageManager::getObject");
    return entry ? entry->object.get() : nullptr;
}

void CThreadLocalStorageManager::removeRecord(uint64_t threadId) {
    const uint64_t ownId = threadManager_->getCurrentThreadId();
    if (threadId == currentThread) threadId = ownId;

    ThreadRecord removed;  // Outlives the lock.
    const CMutexLocker locker(mutex_);
    const auto found = records_.find(threadId);
    if (found == records_.end()) return;
    removed.swap(found->second);
    // Only a thread itself can clear its pointer to the record, so another thread's stays in place, empty.
    if (threadId == ownId) {
        if (findRecord()) threadRecord_->setValue(nullptr);
        records_.erase(found);
    }
}

auto CThreadLocalStorageManager::findRecord() const -> ThreadRecord* {
    return static_cast<ThreadRecord*>(threadRecord_->getValue());
}

auto CThreadLocalStorageManager::getRecord() -> ThreadRecord& {
    // An ended thread that had the same id may have left a record.
    if (!findRecord()) removeRecord();
    // The destructors of its objects may have made the new one already.
    if (ThreadRecord* record = findRecord()) return *record;

    const CMutexLocker locker(mutex_);
    ThreadRecord& record = records_[threadManager_->getCurrentThreadId()];
    threadRecord_->setValue(&record);
    return record;
}

auto CThreadLocalStorageManager::findEntry(int32_t slot, const char* method) const -> SlotEntry* {
    requireArg(slot >= 0, "slot", method);
    ThreadRecord* record = findRecord();
    return record && slot < std::ssize(*record) ? &(*record)[slot] : nullptr;
}

auto CThreadLocalStorageManager::openEntry(int32_t slot, const char* method) -> SlotEntry& {
    if (SlotEntry* entry = findEntry(slot, method); entry && entry->isOpen) return *entry;

    requireArg(isInUse(slot), "slot", method);
    ThreadRecord& record = getRecord();
    const CMutexLocker locker(mutex_);
    if (slot >= std::ssize(record)) record.resize(slotsInUse_.size());
    record[slot].isOpen = true;
    return record[slot];
}

bool CThreadLocalStorageManager::isInUse(int32_t slot) const {
    const CMutexLocker locker(mutex_);
    return slot >= 0 && slot < std::ssize(slotsInUse_) && slotsInUse_[slot];
}

P<IBase> CThreadLocalStorageManager::takeAnyObject(int32_t slot) {
    const CMutexLocker locker(mutex_);
    for (auto& [threadId, record] : records_) {
        if (slot < std::ssize(record) && record[slot].object) return std::move(record[slot].object);
    }
    return nullptr;
}

P<CThreadLocalStorageManager> createThreadLocalStorageManager() { return CThreadLocalStorageManager::newInstance(); }

const P<CThreadLocalStorageManager>& getThreadLocalStorageManager() {
    return getService<createThreadLocalStorageManager>();
}

}  // namespace kova
