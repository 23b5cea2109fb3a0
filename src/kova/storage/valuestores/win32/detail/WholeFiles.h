#pragma once

#include <kova/storage/streams/IStreamFactory.h>

#include <optional>
#include <string>
#include <string_view>

// Reading and writing a small file at one go, so that no mishap costs its content.
namespace kova::win32::detail {

/// The file's bytes, or nothing if it is known not to exist. One that cannot be read, or whose drive or share cannot
/// be reached, throws.
std::optional<std::string> readWholeFile(IStreamFactory& streams, const IURI* uri);

/// Makes `content` the file's. It is written to a new file beside it, which has the old one's permissions and takes its
/// place in one step, so a failure throws and leaves the old content whole. Only in a folder that forbids new files is
/// the file itself written.
///
/// While the file is open elsewhere in a way that excludes reading it, or replacing it, each of the two waits, for a
/// second at the most.
void replaceWholeFile(IStreamFactory& streams, const IURI* uri, std::string_view content);

}  // namespace kova::win32::detail
