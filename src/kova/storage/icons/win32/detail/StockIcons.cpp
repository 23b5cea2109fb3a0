#include <kova/storage/icons/win32/detail/StockIcons.h>

#include <iterator>

namespace kova::win32::detail {

namespace {

struct StockIcon {
    const wchar_t* beforeVista;
    const wchar_t* sinceVista = beforeVista;
};

constexpr StockIcon stockIcons[] = {
    {L"winresicon:shell32.dll,-1"},
    {L"winresicon:shell32.dll,-2", L"winresicon:imageres.dll,-2"},
    {L"winresicon:shell32.dll,-3", L"winresicon:imageres.dll,-15"},
    {L"winresicon:shell32.dll,-4", L"winresicon:imageres.dll,-5"},
    {L"winresicon:shell32.dll,-5", L"winresicon:imageres.dll,-4"},
    {L"winresicon:shell32.dll,-18", L"winresicon:imageres.dll,-25"},
    {L"winresicon:shell32.dll,-236", L"winresicon:imageres.dll,-113"},
    {L"winresicon:shell32.dll,-44", L"winresicon:imageres.dll,-1024"},
    {L"winresicon:shell32.dll,-242"},
    {L"winresicon:shell32.dll,-299"},
    {L"winresicon:shell32.dll,-302", L"winresicon:imageres.dll,-61"},
    {L"winresicon:shell32.dll,-319"},
    {L"winresicon:explorer.exe,-101"},
};

}  // namespace

const wchar_t* stockIconText(int32_t index, bool isVistaOrLater) {
    if (index < 0 || index >= std::ssize(stockIcons)) return L"winresicon:shell32,-1";
    return isVistaOrLater ? stockIcons[index].sinceVista : stockIcons[index].beforeVista;
}

}  // namespace kova::win32::detail
