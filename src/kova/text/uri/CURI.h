#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/uri/IURI.h>
#include <kova/text/uri/detail/URIComponents.h>

namespace kova {

/// A URI as a value: it may be copied, assigned and held as a member. Copies share their strings.
///
/// Making one fails only for a port that is not a decimal number up to 2147483647, with CParseError.
class CURI : public TObject<CURI>, public virtual IURI {
public:
    /// The empty URI.
    CURI() = default;

    /// Parses any text. Escapes of characters above U+007F are decoded at once, in the raw forms too.
    explicit CURI(const String& text);

    /// Composes a URI from plain texts, of which null strings are absent. All but scheme, host and port are escaped.
    /// The path loses its dot segments, and after a host it gets a leading "/".
    CURI(const String& scheme, const String& path, const String& host = null, const String& portText = null,
         const String& userInfo = null, const String& query = null, const String& fragment = null);

    /// A copy of `reference`, resolved against `base`.
    CURI(const IURI& base, const IURI& reference);

    /// Each copies what the other's getters answer; nothing is parsed again.
    CURI(const IURI& other);
    CURI(const CURI& other);
    CURI& operator=(const IURI& other);
    CURI& operator=(const CURI& other);
    CURI& operator=(const CURI* other);
    void assign(const IURI& other);

    /// A new URI, parsed from `text`.
    static P<CURI> create(const String& text) { return newInstance(text); }

    /// The URI's text, put together from the raw forms.
    String toString() const override;

    bool isEmpty() const override;
    bool isRelative() const override { return uri_.relative; }
    bool isHierarchical() const override { return uri_.hierarchical; }
    bool hasTrailingSlash() const override { return uri_.path.decoded->endsWith(L"/"); }
    bool isWithin(const IURI& other) const override;

    bool hasScheme() const override { return !uri_.scheme->isNull(); }
    bool isScheme(const String& scheme) const override;
    String getScheme() const override { return uri_.scheme; }
    String getSchemeSpecificPart() const override { return uri_.schemeSpecificPart.decoded; }
    String getRawSchemeSpecificPart() const override { return uri_.schemeSpecificPart.raw; }

    bool hasAuthority() const override { return uri_.authority.isPresent(); }
    String getAuthority() const override { return uri_.authority.decoded; }
    String getRawAuthority() const override { return uri_.authority.raw; }
    bool hasUserInfo() const override { return uri_.userInfo.isPresent(); }
    String getUserInfo() const override { return uri_.userInfo.decoded; }
    String getRawUserInfo() const override { return uri_.userInfo.raw; }
    bool hasHost() const override { return !uri_.host->isNull(); }
    String getHost() const override { return uri_.host; }
    bool hasPort() const override { return !uri_.portText->isNull(); }
    String getPortText() const override { return uri_.portText; }
    int32_t getPort() const override { return uri_.port; }

    bool hasPath() const override { return uri_.path.isPresent(); }
    String getPath() const override { return uri_.path.decoded; }
    String getRawPath() const override { return uri_.path.raw; }
    bool hasName() const override { return uri_.name.isPresent(); }
    String getName() const override { return uri_.name.decoded; }
    String getRawName() const override { return uri_.name.raw; }
    bool hasFileName() const override { return uri_.fileName.isPresent(); }
    String getFileName() const override { return uri_.fileName.decoded; }
    String getRawFileName() const override { return uri_.fileName.raw; }
    bool isExtension(const String& extension) const override;
    bool hasExtension() const override { return uri_.extension.isPresent(); }
    String getExtension() const override { return uri_.extension.decoded; }
    String getRawExtension() const override { return uri_.extension.raw; }
    bool hasDirectory() const override { return uri_.directory.isPresent(); }
    String getDirectory() const override { return uri_.directory.decoded; }
    String getRawDirectory() const override { return uri_.directory.raw; }
    P<IURI> getDirectoryURI() const override;
    P<IURI> getFolderURI() const override;

    bool hasQuery() const override { return uri_.query.isPresent(); }
    String getQuery() const override { return uri_.query.decoded; }
    String getRawQuery() const override { return uri_.query.raw; }
    P<IEnum> getQueryParameterNames() const override;
    String getQueryParameter(const String& name) const override;
    bool hasFragment() const override { return uri_.fragment.isPresent(); }
    String getFragment() const override { return uri_.fragment.decoded; }
    String getRawFragment() const override { return uri_.fragment.raw; }

    bool isRootPath() const override { return uri_.path.decoded == L"/"; }
    bool isRootDirectory() const override { return uri_.directory.decoded == L"/"; }
    void resolveAgainst(const IURI& base) override;
    void makeRelativeTo(const IURI& base) override;
    P<IURI> clone() const override;
    String toASCIIString() const override;
    String toUTF8String() const override;

private:
    detail::URIComponents uri_;
};

}  // namespace kova
