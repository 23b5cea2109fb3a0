#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/text/format/CStringLocalizer.h>

namespace kova {

namespace {

/// A parent of another class may lead back to its child, which `setParent` cannot see. A lookup ends at this depth.
constexpr int32_t maxNesting = 8;

struct NestingScope {
    explicit NestingScope(int32_t& counter) : depth(++counter) {}
    ~NestingScope() { --depth; }
    int32_t& depth;
};

/// Held for every change of a parent, so that two threads cannot close a cycle between them. No lock is taken inside.
P<IMutex> createAncestryLock() { return createMutex(); }

}  // namespace

void CStringLocalizer::clear() {
    const CMutexLocker locker(mutex_);
    texts_.clear();
}

void CStringLocalizer::setParent(IStringLocalizer* parent) {
    // The old parent is released, and the error built, outside the locks.
    P<IStringLocalizer> held = parent;
    requireArg(swapParent(held), "parent", "CStringLocalizer::setParent");
}

void CStringLocalizer::setString(const String& key, const String& text) {
    const CMutexLocker locker(mutex_);
    texts_.setString(key, text);
}

String CStringLocalizer::localize(const String& key, const String& defaultText) const {
    const CMutexLocker locker(mutex_);
    if (String text = texts_.findString(key); !text->isNull()) return text;
    if (!parent_ || nesting_ == maxNesting) return defaultText;
    const NestingScope scope(nesting_);
    return parent_->localize(key, defaultText);
}

bool CStringLocalizer::swapParent(P<IStringLocalizer>& parent) {
    IMutex* const ancestryLock = getService<createAncestryLock>().get();
    const CMutexLocker locker(mutex_);
    const CMutexLocker ancestryLocker(ancestryLock);
    const IStringLocalizer* next = parent.get();
    while (const auto* ancestor = dynamic_cast<const CStringLocalizer*>(next)) {
        if (ancestor == this) return false;
        next = ancestor->parent_.get();
    }
    std::swap(parent_, parent);
    return true;
}

P<IStringLocalizer> createStringLocalizer() { return CStringLocalizer::newInstance(); }

const P<IStringLocalizer>& getStringLocalizer() { return getService<createStringLocalizer>(); }

}  // namespace kova
