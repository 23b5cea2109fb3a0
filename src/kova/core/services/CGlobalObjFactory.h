#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/CMutex.h>

#include <atomic>
#include <deque>
#include <map>
#include <memory>

namespace kova {

/// The registry of services. Each is made on its first request and kept until the factory ends, which destroys them
/// newest first. Any thread may ask. Lock order: the process lock, the creation lock, the map lock.
class CGlobalObjFactory : public TObject<CGlobalObjFactory> {
public:
    CGlobalObjFactory();
    ~CGlobalObjFactory() override;

    /// The process-wide factory. Throws std::logic_error once its teardown has begun, or if its creation has failed.
    static const P<CGlobalObjFactory>& getInstance();

    /// Whether the process-wide factory exists and its teardown has not begun.
    static bool isUsable() { return phase_.load(std::memory_order_acquire) == Phase::Usable; }

    /// The service kept under `key`, valid until teardown. A missing one is made by `creator`, once however many
    /// threads ask. A creator may request other services, which then outlive its own; one that throws leaves nothing
    /// behind.
    template <class I>
    const P<I>& get(const void* key, P<I> (*creator)()) {
        IPtrHolder* holder = find(key);
        if (!holder) {
            const CMutexLocker locker(creationLock_.get());
            holder = find(key);
            if (!holder) holder = add(key, std::make_unique<CPtrHolderImpl<I>>(creator()));
        }
        return *static_cast<const P<I>*>(holder->getCell());
    }

private:
    friend void destroyFactorySingleton();

    enum class Phase { Unborn, Usable, Failed, Destroyed };

    class IPtrHolder {
    public:
        virtual ~IPtrHolder() = default;
        virtual const void* getCell() const = 0;
    };

    template <class I>
    class CPtrHolderImpl : public IPtrHolder {
    public:
        explicit CPtrHolderImpl(P<I> service) : cell_(std::move(service)) {}
        const void* getCell() const override { return &cell_; }

    private:
        P<I> cell_;
    };

    static void createSafely();
    IPtrHolder* find(const void* key) const;
    IPtrHolder* add(const void* key, std::unique_ptr<IPtrHolder> holder);

    /// Releases every service, newest first. Only the destructor may, since accessors remember their cells.
    void destroyAll();

    static inline constinit std::atomic<Phase> phase_ = Phase::Unborn;

    std::map<const void*, IPtrHolder*> holders_;
    std::deque<std::unique_ptr<IPtrHolder>> creationOrder_;
    P<IMutexFactory> mutexFactory_;
    P<IMutex> creationLock_;
    P<IMutex> mapLock_;
};

/// The exit handler that ends the process-wide factory. No service can be requested from then on, not even by the
/// destructor of another; making a `String` counts as a request.
void destroyFactorySingleton();

/// The body of every accessor: the process-wide service that `creator` makes.
///
///     const P<ISystem>& getSystem() { return getService<createSystem>(); }
template <auto creator>
const auto& getService() {
    // Its address is the key, and its value spares later requests the factory's lock.
    static constinit std::atomic<const decltype(creator())*> known = nullptr;

    auto* cell = known.load(std::memory_order_acquire);
    if (!cell || !CGlobalObjFactory::isUsable()) [[unlikely]] {
        cell = &CGlobalObjFactory::getInstance()->get(&known, creator);
        known.store(cell, std::memory_order_release);
    }
    return *cell;
}

}  // namespace kova
