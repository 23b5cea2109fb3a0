#pragma once

#include <kova/storage/filesystem/IFileSystem.h>

namespace kova::detail {

/// Whether there is a file. Where no file system can tell, the streams are asked, and their errors pass.
bool isFilePresent(const IFileSystem& fileSystem, const IURI* uri);

/// Copies a file through the stream manager, with one buffer. False if the listener stopped it, which leaves the
/// destination partly written. If the source cannot be opened, the destination is not touched.
bool copyThroughStreams(const IURI* source, const IURI* destination, IFileCopyListener* listener);

}  // namespace kova::detail
