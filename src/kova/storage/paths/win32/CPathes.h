#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/paths/IPathes.h>

namespace kova::win32 {

class CPathes : public TObject<CPathes>, public virtual IPathes {
public:
    String uriToWindowsPath(const IURI* uri, bool passOtherSchemes = false) const override;
    P<IURI> windowsPathToURI(const String& path) const override;
    bool exists(const IURI* uri) const override;
    bool isValidFileName(const String& name, String& invalidCharacters) const override;
    String expandEnvironmentStrings(const String& text) const override;
    String unexpandEnvironmentStrings(const String& text) const override;
};

/// A URI with nothing but `path`, which is plain text with "/" between its segments.
P<IURI> relativePathToURI(const String& path);

/// Throws the CError for a path whose URI would lead to another file.
[[noreturn]] void throwPathWithoutURI(const String& path);

}  // namespace kova::win32
