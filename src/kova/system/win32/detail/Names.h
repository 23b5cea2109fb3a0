#pragma once

#include <kova/text/uri/IURI.h>

// Names that Windows can take, and the place of an item in another folder. ISystem has the contracts.
namespace kova::win32::detail {

String makeValidFileName(const String& name, const String& replacement);
String makeValidPath(const String& path, const String& replacement, bool keepDriveColon);
P<IURI> composeURI(const IURI* item, const IURI* source, const IURI* target);

}  // namespace kova::win32::detail
