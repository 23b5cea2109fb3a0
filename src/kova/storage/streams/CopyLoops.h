#pragma once

#include <kova/storage/streams/IFileCopyListener.h>
#include <kova/storage/streams/IInStream.h>
#include <kova/storage/streams/IOutStream.h>

namespace kova {

/// Writes the rest of `source` to `target` through one buffer, whose size is the default if `bufferSize` is below 1.
/// `listener` hears the source's position and size before each chunk is written; the result is false if it stopped the
/// copy. Neither stream is flushed or closed, and every error passes.
bool copyStream(IInStream* source, IOutStream* target, IFileCopyListener* listener = nullptr,
                int32_t bufferSize = DefaultCopyBufferSize);

}  // namespace kova
