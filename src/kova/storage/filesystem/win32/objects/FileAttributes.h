#pragma once

#include <kova/text/uri/IURI.h>

#include <cstdint>

// Changing what Windows records about a file or a folder. Failures throw as `throwSystemError` does.
namespace kova::win32 {

/// Sets the hidden and the read-only attribute from a set of `FileFlags`, and returns all the item's attributes.
uint32_t setFileFlags(const IURI* uri, uint32_t flags);

/// `time` is microseconds since 1900.
void setFileCreationTime(const IURI* uri, int64_t time);

}  // namespace kova::win32
