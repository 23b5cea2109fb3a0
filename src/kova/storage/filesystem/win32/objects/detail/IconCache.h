#pragma once

#include <kova/text/uri/IURI.h>

#include <optional>

namespace kova::win32::detail {

/// An item's two icons, each found when it is first asked for. That there is none is remembered too.
class IconCache {
public:
    template <class Find>
    P<IURI> get(bool open, Find find) const {
        std::optional<P<IURI>>& icon = open ? open_ : normal_;
        if (!icon) icon = find();
        return *icon;
    }

private:
    mutable std::optional<P<IURI>> normal_;
    mutable std::optional<P<IURI>> open_;
};

}  // namespace kova::win32::detail
