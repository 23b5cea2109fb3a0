#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/icons/win32/IconLoading.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/text/format/Numbers.h>
#include <kova/win32/WideText.h>

#include <utility>

namespace kova::win32 {

namespace {

using kova::detail::withoutLeadingSlash;

IconHandle loadImage(HMODULE module, const String& name, int32_t width, int32_t height, uint32_t flags) {
    const auto icon = static_cast<HICON>(LoadImageW(module, WideText(name), IMAGE_ICON, width, height, flags));
    return IconHandle(icon && (flags & LR_SHARED) ? CopyIcon(icon) : icon);
}

/// Whether a number from a URI may be given to Windows as a module, which reads the memory at that address.
bool isMappedModule(uintptr_t handle) {
    // The two lowest bits mark a module that was loaded for its resources alone.
    const auto* const start = reinterpret_cast<const void*>(handle & ~uintptr_t{3});
    MEMORY_BASIC_INFORMATION region{};
    return VirtualQuery(start, &region, sizeof region) && region.AllocationBase == start &&
           region.State == MEM_COMMIT && (region.Type == MEM_IMAGE || region.Type == MEM_MAPPED) &&
           !(region.Protect & (PAGE_NOACCESS | PAGE_GUARD));
}

IconHandle loadModuleIcon(const IURI* uri, int32_t width, int32_t height, uint32_t flags) {
    HMODULE module = GetModuleHandleW(nullptr);
    if (!uri->getAuthority()->isEmpty()) {
        // Module 0 has the icons of Windows itself. A number beyond an address would be cut down to another module's.
        const int64_t number = parseInt64(uri->getAuthority());
        if (!std::in_range<uintptr_t>(number)) return {};
        const auto handle = static_cast<uintptr_t>(number);
        if (handle && !isMappedModule(handle)) return {};
        module = reinterpret_cast<HMODULE>(handle);
    }
    if (!uri->hasPath()) return {};
    return loadImage(module, withoutLeadingSlash(uri->getPath()).replace("*", "#"), width, height, flags);
}

IconHandle copyHandleIcon(const IURI* uri) {
    if (!uri->hasPath()) return {};
    const uint64_t handle = parseUInt64(withoutLeadingSlash(uri->getPath()));
    if (handle > UINT32_MAX) return {};
    return IconHandle(CopyIcon(static_cast<HICON>(LongToHandle(static_cast<LONG>(handle)))));
}

}  // namespace

IconHandle loadIconFromURI(const IURI* uri, int32_t width, int32_t height, uint32_t flags) {
    requireNotNull(uri, "uri", "loadIconFromURI");
    if (uri->isScheme(L"winModRes")) return loadModuleIcon(uri, width, height, flags);
    if (uri->isScheme(L"winHandle")) return copyHandleIcon(uri);

    const String path = uriToWindowsPath(uri);
    if (path->isEmpty()) return {};
    // An icon from a file must not be loaded as shared: nobody would ever destroy it.
    return loadImage(nullptr, path, width, height, (flags & ~LR_SHARED) | LR_LOADFROMFILE);
}

}  // namespace kova::win32
