#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

namespace kova {

class IWorkerManager;

/// An object that wants to be called periodically. Its manager calls it at every step, so perhaps more often than its
/// period asks.
class IWorker : public virtual IBase {
public:
    /// One period's work.
    virtual void work() = 0;

    /// When `work` last ran, as the time manager's `getNowMs` tells time; 0 if it never has.
    virtual uint64_t getLastWorkTime() const = 0;

    /// The period that the worker wants, in milliseconds; 0 if it has no wish.
    virtual int32_t getPeriod() const = 0;

    /// Notes, without a reference, a manager that holds this worker and wants to hear when its period changes.
    virtual void addParent(IWorkerManager* parent) = 0;

    /// Forgets one such note; false if there is none.
    virtual bool removeParent(IWorkerManager* parent) = 0;
};

/// A worker that runs other workers, newest first. Its period is the greatest common divisor of theirs, or 1 if one is
/// negative. A worker may be held more than once; a null one throws CInvalidArgError.
class IWorkerManager : public virtual IWorker {
public:
    /// Holds a worker without a reference. It must be removed before it is destroyed.
    virtual void addWorker(IWorker* worker) = 0;

    /// Holds a worker and a reference to it.
    virtual void addStrongWorker(IWorker* worker) = 0;

    /// Tells the worker `removeParent`, and removes its oldest entry if it has one.
    virtual void removeWorker(IWorker* worker) = 0;

    /// A worker calls this when its period may have changed.
    virtual void childChanged(IWorker* child) = 0;
};

}  // namespace kova
