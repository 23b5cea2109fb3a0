#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/core/services/StaticSlot.h>

#include <cstdlib>
#include <stdexcept>

namespace kova {

namespace {

constinit StaticSlot<P<CGlobalObjFactory>> instance;

}  // namespace

CGlobalObjFactory::CGlobalObjFactory()
    : mutexFactory_(createMutexFactory()),
      creationLock_(mutexFactory_->createMutex()),
      mapLock_(mutexFactory_->createMutex()) {}

CGlobalObjFactory::~CGlobalObjFactory() { destroyAll(); }

const P<CGlobalObjFactory>& CGlobalObjFactory::getInstance() {
    // The process lock is gone after teardown, so it is taken only while there is something to create.
    if (const Phase phase = phase_; phase == Phase::Unborn || phase == Phase::Failed) createSafely();
    // A CError would need a service itself.
    if (!isUsable()) throw std::logic_error("A kova service was requested while the global object factory is gone.");
    return *instance;
}

void CGlobalObjFactory::createSafely() {
    const CMutexLocker locker(getProcessLock());
    if (phase_ != Phase::Unborn) return;
    phase_ = Phase::Failed;
    instance.emplace(newInstance());
    std::atexit(destroyFactorySingleton);
    phase_ = Phase::Usable;
}

void destroyFactorySingleton() {
    CGlobalObjFactory::phase_ = CGlobalObjFactory::Phase::Destroyed;
    instance.reset();
}

void CGlobalObjFactory::destroyAll() {
    holders_.clear();
    while (!creationOrder_.empty()) creationOrder_.pop_back();
}

CGlobalObjFactory::IPtrHolder* CGlobalObjFactory::find(const void* key) const {
    const CMutexLocker locker(mapLock_.get());
    const auto entry = holders_.find(key);
    return entry == holders_.end() ? nullptr : entry->second;
}

CGlobalObjFactory::IPtrHolder* CGlobalObjFactory::add(const void* key, std::unique_ptr<IPtrHolder> holder) {
    // The entry is allocated first, so that a lack of memory cannot leave a service kept that nobody can find.
    decltype(holders_) entry{{key, holder.get()}};
    const CMutexLocker locker(mapLock_.get());
    creationOrder_.push_back(std::move(holder));
    holders_.merge(entry);
    return creationOrder_.back().get();
}

}  // namespace kova
