#pragma once

#include <kova/system/version/IVersion.h>
#include <kova/text/string/String.h>

#include <cstdint>
#include <span>
#include <vector>

// A file's version resource. It may come from anywhere, so what does not lie within its bytes counts as absent.
namespace kova::win32::detail {

/// The resource as Windows delivers it; empty if the file has none.
std::vector<uint8_t> readVersionResource(const String& path);

/// The file version; null if there is none.
P<IVersion> findVersion(std::span<const uint8_t> resource);

/// A text, such as "CompanyName", in the resource's first language; empty if there is none.
String findVersionText(std::span<const uint8_t> resource, const wchar_t* name);

}  // namespace kova::win32::detail
