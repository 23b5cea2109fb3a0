#pragma once

#include <kova/core/threading/ISignal.h>

namespace kova {

/// A signal, at first not set, as a member of the object that uses it.
class CSignal {
public:
    P<ISignal> getSignal() const { return signal_; }
    ISignal* operator->() const { return signal_.get(); }

private:
    P<ISignal> signal_ = createResetSignal();
};

}  // namespace kova
