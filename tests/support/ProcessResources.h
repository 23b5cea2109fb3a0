#pragma once

// What the process holds, counted from outside the code under test.
namespace kova::test {

/// The open handles. Wine does not answer GetProcessHandleCount.
int countHandles();

/// The TLS indexes that TlsAlloc could still give.
int countFreeTlsIndexes();

/// The blocks in use, on every heap of the process.
int countHeapBlocks();

}  // namespace kova::test
