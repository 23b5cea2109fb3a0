#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/text/string/String.h>

#include <cstdint>

namespace kova {

/// A URI in the generic syntax of RFC 2396: scheme://userinfo@host:port/directory/name.extension?query#fragment.
///
/// - An absent component is a null string. An empty one is present: "file:///x" has a host.
/// - A `Raw` getter gives the component as it stands in the text. Its twin gives it with its escapes decoded, except
///   "%00", which stays so that no text is cut short at it.
/// - Only `resolveAgainst` and `makeRelativeTo` change a URI. Apart from them, any number of threads may use one.
class IURI : public virtual IBase {
public:
    /// Whether there is no component, or only an empty path.
    virtual bool isEmpty() const = 0;

    /// Whether there is no scheme.
    virtual bool isRelative() const = 0;

    /// False for an opaque URI, such as "mailto:a@b?c": no "/" follows its scheme, and all the rest is its path.
    virtual bool isHierarchical() const = 0;

    /// Whether the decoded path ends with "/".
    virtual bool hasTrailingSlash() const = 0;

    /// Whether both URIs are absolute, with the same scheme, and this raw path equals the other's or, if that has a
    /// trailing slash, starts with it and has no dot segments that lead out of it. Case counts; authorities do not.
    virtual bool isWithin(const IURI& other) const = 0;

    /// The scheme, as written and without its ":". `isScheme` ignores case, and is false where there is none.
    virtual bool hasScheme() const = 0;
    virtual bool isScheme(const String& scheme) const = 0;
    virtual String getScheme() const = 0;

    /// All that follows the scheme and its ":", the fragment too.
    virtual String getSchemeSpecificPart() const = 0;
    virtual String getRawSchemeSpecificPart() const = 0;

    /// User info, host and port together.
    virtual bool hasAuthority() const = 0;
    virtual String getAuthority() const = 0;
    virtual String getRawAuthority() const = 0;

    virtual bool hasUserInfo() const = 0;
    virtual String getUserInfo() const = 0;
    virtual String getRawUserInfo() const = 0;

    /// The host is never decoded.
    virtual bool hasHost() const = 0;
    virtual String getHost() const = 0;

    /// The port as written, and its number: -1 where there is none.
    virtual bool hasPort() const = 0;
    virtual String getPortText() const = 0;
    virtual int32_t getPort() const = 0;

    /// In a URI that was parsed, only the raw path keeps its "." and ".." segments.
    virtual bool hasPath() const = 0;
    virtual String getPath() const = 0;
    virtual String getRawPath() const = 0;

    /// The last segment of a path that does not end with "/".
    virtual bool hasName() const = 0;
    virtual String getName() const = 0;
    virtual String getRawName() const = 0;

    /// The name, or else the last folder's: "b" of "/a/b/". The paths "/" and "a/" have none.
    virtual bool hasFileName() const = 0;
    virtual String getFileName() const = 0;
    virtual String getRawFileName() const = 0;

    /// The name from its last "." on: ".xml". `isExtension` ignores case, and takes the empty text to mean none.
    virtual bool isExtension(const String& extension) const = 0;
    virtual bool hasExtension() const = 0;
    virtual String getExtension() const = 0;
    virtual String getRawExtension() const = 0;

    /// The path up to and with the "/" before the file name: "/a/" of "/a/b" and of "/a/b/", and "/" of "/".
    virtual bool hasDirectory() const = 0;
    virtual String getDirectory() const = 0;
    virtual String getRawDirectory() const = 0;

    /// A new URI with the directory as its path and every other component of this one; null without a directory.
    virtual P<IURI> getDirectoryURI() const = 0;

    /// A clone if the path ends with "/", else the directory's URI.
    virtual P<IURI> getFolderURI() const = 0;

    virtual bool hasQuery() const = 0;
    virtual String getQuery() const = 0;
    virtual String getRawQuery() const = 0;

    /// The names in the decoded query "a=1&b", as string objects, in order and with duplicates.
    virtual P<IEnum> getQueryParameterNames() const = 0;

    /// The value after the first "name=" of the decoded query, ignoring case; the null string if there is none.
    /// The value is decoded once more, so a composed query can hold "&" in a value as "%26".
    virtual String getQueryParameter(const String& name) const = 0;

    virtual bool hasFragment() const = 0;
    virtual String getFragment() const = 0;
    virtual String getRawFragment() const = 0;

    /// Whether the decoded path, or the decoded directory, is "/".
    virtual bool isRootPath() const = 0;
    virtual bool isRootDirectory() const = 0;

    /// Turns a relative URI into the one that it stands for at `base`; an absolute one stays as it is. As in RFC 2396,
    /// a query alone drops the base's last segment, and ".." above the root stays.
    virtual void resolveAgainst(const IURI& base) = 0;

    /// Turns this URI into the relative path that leads to it from `base`, which is taken for a folder. Nothing happens
    /// unless the schemes are the same, and the paths share their first segment or the base's is "/". Authorities are
    /// not compared.
    virtual void makeRelativeTo(const IURI& base) = 0;

    /// An equal URI that is independent of this one.
    virtual P<IURI> clone() const = 0;

    /// The text that `toString` gives, with each character above U+007F as the escapes of its UTF-8 bytes.
    virtual String toASCIIString() const = 0;

    /// The text that `toString` gives, in UTF-8.
    virtual String toUTF8String() const = 0;
};

/// A clone of `uri`; null for null.
inline P<IURI> cloneURI(const IURI* uri) { return uri ? uri->clone() : nullptr; }

}  // namespace kova
