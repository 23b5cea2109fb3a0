#pragma once

namespace kova {

/// Gives back the TLS index and every thread's block of the compiler's thread-local variables, for a DLL that unloads.
/// A later use takes a new index.
void releaseThreadLocals();

}  // namespace kova
