/*
 * Declares a signal that stays set, and so lets every waiting thread through, until it is reset,
 * together with the factory that makes such signals.
 */
#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/ISignal.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// A signal: a manual-reset event.
class CSignalImpl : public TObject<CSignalImpl>, public virtual ISignal {
public:
    CSignalImpl();

    void set() override;
    void reset() override;
    bool isSet() const override;
    bool wait(int64_t timeoutMs = forever) const override;

private:
    // Owned by this signal alone, and created without a name.
    KernelHandle event_;
};

class CSignalFactory : public TObject<CSignalFactory>, public virtual ISignalFactory {
public:
    P<ISignal> createSignal() override;
};

}  // namespace kova::win32
