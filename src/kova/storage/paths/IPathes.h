#pragma once

#include <kova/text/uri/IURI.h>

namespace kova {

/// Where URIs and Windows paths meet. The service has no state, so any thread may use it.
class IPathes : public virtual IBase {
public:
    /// The path of a "file" URI, or of one without a scheme, which loses a leading slash. From 240 UTF-16 units on it
    /// has the long-path prefix. Any other URI gives its own text if `passOtherSchemes`, and else the empty string.
    /// Throws CError for a long path that is not absolute, and for one with U+0000 or a character that UTF-16 lacks.
    /// User info without a colon stays part of the server's name, so that "file://server@SSL/dav" is \\server@SSL\dav.
    virtual String uriToWindowsPath(const IURI* uri, bool passOtherSchemes = false) const = 0;

    /// A "file" URI for a path with a drive or a server, with or without the long-path prefix, and a relative URI for
    /// any other. As in Windows, ".." stops at the drive or the share. Throws CError for a path that no URI can name,
    /// such as one that starts with a volume's GUID, holds U+0000, or is short and means another file without its
    /// prefix, as "\\?\C:\name." does.
    virtual P<IURI> windowsPathToURI(const String& path) const = 0;

    /// Whether the URI names a file that can be opened; false for a folder. Throws as `uriToWindowsPath` does.
    virtual bool exists(const IURI* uri) const = 0;

    /// Whether `name` is free of the characters "*/:<>?\|. Each one found is added to the list in `invalidCharacters`,
    /// whose items are separated by ", ".
    virtual bool isValidFileName(const String& name, String& invalidCharacters) const = 0;

    /// `text` with each "%NAME%" that names an environment variable replaced by its value, however long the result.
    /// Throws CError if Windows fails.
    virtual String expandEnvironmentStrings(const String& text) const = 0;

    /// The path `text` with a variable, such as "%SystemRoot%", in place of its leading folders.
    /// Throws CError if Windows knows none for it.
    virtual String unexpandEnvironmentStrings(const String& text) const = 0;
};

const P<IPathes>& getPathes();
P<IPathes> createPathes();

inline String uriToWindowsPath(const IURI* uri, bool passOtherSchemes = false) {
    return getPathes()->uriToWindowsPath(uri, passOtherSchemes);
}

inline P<IURI> windowsPathToURI(const String& path) { return getPathes()->windowsPathToURI(path); }

}  // namespace kova
