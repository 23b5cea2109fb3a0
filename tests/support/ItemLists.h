#pragma once

#include <kova/storage/filesystem/win32/shell/CItemIDList.h>

#include <support/Test.h>

#include <string>
#include <vector>

#include <shlobj.h>

namespace kova::test {

/// The data of each record of an item ID list.
using Items = std::vector<std::string>;

/// The list as it lies in memory.
inline std::string listBytes(const Items& items) {
    std::string bytes;
    for (const std::string& data : items) {
        const size_t size = data.size() + 2;
        bytes += std::string{static_cast<char>(size), static_cast<char>(size >> 8)} + data;
    }
    return bytes.append(2, '\0');
}

inline win32::CItemIDList listOf(const Items& items) {
    return win32::CItemIDList(reinterpret_cast<const ITEMIDLIST*>(listBytes(items).data()), true);
}

/// Walks the list with the shell's own functions.
inline Items itemsOf(const ITEMIDLIST* list) {
    REQUIRE(list != nullptr);
    Items items;
    for (; list->mkid.cb; list = ILGetNext(list)) {
        items.emplace_back(reinterpret_cast<const char*>(list) + 2, list->mkid.cb - 2);
    }
    return items;
}

/// The list that the shell gives for a CSIDL.
inline win32::CItemIDList specialFolderList(int csidl) {
    ITEMIDLIST* list = nullptr;
    REQUIRE(SHGetSpecialFolderLocation(nullptr, csidl, &list) == S_OK);
    return win32::CItemIDList(list, false);
}

/// Gives the calling thread the COM apartment that the framework leaves to its callers.
class Apartment {
public:
    Apartment() { REQUIRE(SUCCEEDED(CoInitialize(nullptr))); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment() { CoUninitialize(); }
};

}  // namespace kova::test
