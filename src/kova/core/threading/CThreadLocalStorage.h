#pragma once

#include <kova/core/threading/CThreadLocalStorageManager.h>

namespace kova {

/// A per-thread variable in a slot of the process-wide manager. It may be destroyed once no thread uses it any more.
class CThreadLocalStorage : public TObject<CThreadLocalStorage>, public virtual IThreadLocalStorage {
public:
    CThreadLocalStorage() = default;
    CThreadLocalStorage(const CThreadLocalStorage&) = delete;
    CThreadLocalStorage& operator=(const CThreadLocalStorage&) = delete;
    ~CThreadLocalStorage() override { manager_->freeSlot(slot_); }

    void setValue(uint32_t value) override { manager_->setValue(slot_, value); }
    uint32_t getValue() const override { return manager_->getValue(slot_); }
    void setObject(IBase* object) override { manager_->setObject(slot_, object); }
    IBase* getObject() const override { return manager_->getObject(slot_); }

private:
    P<CThreadLocalStorageManager> manager_ = getThreadLocalStorageManager();
    int32_t slot_ = manager_->allocateSlot();
};

/// The shared variable, valid until teardown. `CException::what` keeps its text in the object.
CThreadLocalStorage* getThreadLocalStorage();
P<CThreadLocalStorage> createThreadLocalStorage();

}  // namespace kova
