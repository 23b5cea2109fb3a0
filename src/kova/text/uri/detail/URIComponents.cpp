#include <kova/text/uri/detail/URIComponents.h>

namespace kova::detail {

URIComponents componentsOf(const IURI& uri) {
    return {.scheme = uri.getScheme(),
            .schemeSpecificPart = {uri.getRawSchemeSpecificPart(), uri.getSchemeSpecificPart()},
            .authority = {uri.getRawAuthority(), uri.getAuthority()},
            .userInfo = {uri.getRawUserInfo(), uri.getUserInfo()},
            .host = uri.getHost(),
            .portText = uri.getPortText(),
            .port = uri.getPort(),
            .path = {uri.getRawPath(), uri.getPath()},
            .name = {uri.getRawName(), uri.getName()},
            .fileName = {uri.getRawFileName(), uri.getFileName()},
            .extension = {uri.getRawExtension(), uri.getExtension()},
            .directory = {uri.getRawDirectory(), uri.getDirectory()},
            .query = {uri.getRawQuery(), uri.getQuery()},
            .fragment = {uri.getRawFragment(), uri.getFragment()},
            .relative = uri.isRelative(),
            .hierarchical = uri.isHierarchical()};
}

}  // namespace kova::detail
