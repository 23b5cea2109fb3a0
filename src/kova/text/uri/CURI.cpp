/*
 * Keeps a URI as one record, `uri_`, whose parts are already split into raw and decoded forms.
 * Construction and assignment fill the record whole, from a parsed text, from plain parts or from
 * another URI, so later queries mostly read its fields. Whole texts are joined again on demand
 * from the raw parts. Only resolving and making relative change the record in place, and each
 * first checks whether the URI is relative.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/CURI.h>
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/detail/Composing.h>
#include <kova/text/uri/detail/Fields.h>
#include <kova/text/uri/detail/Parsing.h>
#include <kova/text/uri/detail/Resolving.h>

namespace kova {

CURI::CURI(const String& text) : uri_(detail::parse(text)) {}

CURI::CURI(const String& scheme, const String& path, const String& host, const String& portText, const String& userInfo,
           const String& query, const String& fragment)
    : uri_(detail::compose(scheme, path, host, portText, userInfo, query, fragment)) {}

// The copy has to be complete first, because resolving reads and changes `uri_`. An absolute
// `reference` remains a plain copy.
CURI::CURI(const IURI& base, const IURI& reference) : CURI(reference) { CURI::resolveAgainst(base); }

CURI::CURI(const IURI& other) : uri_(detail::componentsOf(other)) {}

// The cast selects the `IURI` constructor; without it this one would delegate to itself.
CURI::CURI(const CURI& other) : CURI(static_cast<const IURI&>(other)) {}

CURI& CURI::operator=(const IURI& other) {
    assign(other);
    return *this;
}

// Without the cast the assignment would call itself without end.
CURI& CURI::operator=(const CURI& other) { return *this = static_cast<const IURI&>(other); }

CURI& CURI::operator=(const CURI* other) { return *this = *requireNotNull(other, "other", "CURI::operator="); }

void CURI::assign(const IURI& other) { uri_ = detail::componentsOf(other); }

String CURI::toString() const {
    const String rest = detail::composeSchemeSpecificPart(uri_);
    return uri_.scheme->isNull() ? rest : concat({uri_.scheme, ":", rest});
}

bool CURI::isEmpty() const {
    // The path is tested for text but the query and fragment for presence, so a present but empty
    // query already makes this false.
    return uri_.scheme->isNull() && !uri_.userInfo.isPresent() && uri_.host->isNull() && uri_.portText->isNull() &&
           uri_.path.decoded->isEmpty() && !uri_.query.isPresent() && !uri_.fragment.isPresent();
}

bool CURI::isWithin(const IURI& other) const { return detail::isWithin(*this, other); }

bool CURI::isScheme(const String& scheme) const {
    return !uri_.scheme->isNull() && uri_.scheme->equalsIgnoreCase(scheme);
}

bool CURI::isExtension(const String& extension) const {
    return hasExtension() ? getExtension()->equalsIgnoreCase(extension) : extension->isEmpty();
}

P<IURI> CURI::getDirectoryURI() const {
    if (!hasDirectory()) return nullptr;
    // The composing constructor escapes what it gets, so it takes the decoded forms: a raw "%20"
    // would come out as "%2520".
    return newInstance(uri_.scheme, uri_.directory.decoded, uri_.host, uri_.portText, uri_.userInfo.decoded,
                       uri_.query.decoded, uri_.fragment.decoded);
}

P<IURI> CURI::getFolderURI() const { return hasTrailingSlash() ? clone() : getDirectoryURI(); }

P<IEnum> CURI::getQueryParameterNames() const {
    return detail::toUTF16Array(detail::getParameterNames(uri_.query.decoded))->getEnum();
}

String CURI::getQueryParameter(const String& name) const {
    // A raw query "a=x%2526y" is held decoded as "a=x%26y", and this second decoding gives "x&y".
    return percentDecode(detail::findParameterValue(uri_.query.decoded, name));
}

void CURI::resolveAgainst(const IURI& base) {
    if (isRelative()) detail::resolveAgainst(uri_, base);
}

void CURI::makeRelativeTo(const IURI& base) {
    // The trailing slash is read before the call, since the call may replace the path it is read
    // from.
    if (!isRelative()) detail::makeRelativeTo(uri_, base, hasTrailingSlash());
}

P<IURI> CURI::clone() const { return newInstance(*this); }

String CURI::toASCIIString() const { return percentEncodeNonASCII(toString()); }

String CURI::toUTF8String() const { return toUTF8(toString()); }

}  // namespace kova
