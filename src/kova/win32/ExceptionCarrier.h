#pragma once

#include <exception>
#include <utility>

namespace kova::win32 {

/// Carries an exception across a Windows callback, which it must not unwind: that ends a 32-bit process.
/// The callback does its work inside `run`; whoever made the Windows call then calls `rethrow`.
class ExceptionCarrier {
public:
    /// Calls `work` and tells whether it returned. Otherwise its exception is kept, unless an earlier one still waits.
    template <class Work>
    bool run(Work&& work) noexcept {
        try {
            work();
            return true;
        } catch (...) {
            if (!kept_) kept_ = std::current_exception();
            return false;
        }
    }

    /// Throws the kept exception, if there is one, and forgets it.
    void rethrow() {
        if (kept_) std::rethrow_exception(std::exchange(kept_, nullptr));
    }

private:
    std::exception_ptr kept_;
};

}  // namespace kova::win32
