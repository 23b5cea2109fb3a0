#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/filetypes/win32/CFileTypesManager.h>
#include <kova/storage/filetypes/win32/detail/Associations.h>
#include <kova/storage/filetypes/win32/detail/Categories.h>
#include <kova/storage/paths/IPathes.h>

#include <algorithm>
#include <iterator>

namespace kova::win32 {

namespace {

/// The name of a key of HKEY_CLASSES_ROOT; the null string after the last one.
String queryClassName(DWORD index) {
    wchar_t name[512];
    DWORD length = std::size(name);
    const LONG status = RegEnumKeyExW(HKEY_CLASSES_ROOT, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    return status == ERROR_SUCCESS ? makeWCharString({name, length}) : null;
}

bool visit(IFileTypeVisitor* visitor, const P<CFileType>& type, void* context) {
    return !visitor || visitor->visitFileType(type.get(), context);
}

}  // namespace

template <class Describe>
P<CFileType> CFileTypesManager::cached(const String& name, Describe describe) {
    const String key = name.toLowerCase();
    {
        const CMutexLocker locker(cacheMutex_);
        if (const auto known = cache_.find(key); known != cache_.end()) return known->second;
    }
    // The shell can be slow, so it is asked without the lock. Of two threads' answers, the first is kept.
    const P<CFileType> type = describe();
    if (!type) return nullptr;
    const CMutexLocker locker(cacheMutex_);
    return cache_.emplace(key, type).first->second;
}

bool CFileTypesManager::enumerateFileTypes(IFileTypeVisitor* visitor, void* context) {
    if (!built_) return buildFileTypes(visitor, context);
    return std::ranges::all_of(types_, [&](const P<CFileType>& type) { return visit(visitor, type, context); });
}

P<IFileType> CFileTypesManager::getFileTypeOfExtension(const String& extension) {
    return cached(extension, [&] { return detail::describeExtension(extension); });
}

P<IFileType> CFileTypesManager::getFileTypeOfFile(const IURI* uri) {
    const String extension =
        requireNotNull(uri, "uri", "CFileTypesManager::getFileTypeOfFile")->getExtension().toLowerCase();
    const bool isFolder = uri->hasTrailingSlash();
    if (!isFolder && extension != ".exe" && extension != ".lnk") return getFileTypeOfExtension(extension);

    const String path = uriToWindowsPath(uri);
    const auto describe = [&] { return detail::describeItem(path, isFolder, extension); };
    // All URIs of other schemes have the empty path, and in the cache that stands for files without an extension.
    return path->isEmpty() ? describe() : cached(path, describe);
}

// The list becomes the manager's only when it is whole, so a visitor may stop, throw, or enumerate in its turn.
bool CFileTypesManager::buildFileTypes(IFileTypeVisitor* visitor, void* context) {
    std::vector<P<CFileType>> types;
    for (DWORD index = 0;; ++index) {
        // The keys are sorted: first a few such as "*", then the extensions, then thousands of classes.
        const String name = queryClassName(index);
        if (name->getLength() == 1) continue;
        if (!name.startsWith(".")) break;
        if (!visit(visitor, types.emplace_back(detail::describeRegisteredExtension(name)), context)) return false;
    }
    for (const P<CFileType>& category : detail::makeCategories(types)) {
        if (!visit(visitor, types.emplace_back(category), context)) return false;
    }
    types_ = std::move(types);
    built_ = true;
    return true;
}

}  // namespace kova::win32

namespace kova {

P<IFileTypesManager> createFileTypesManager() { return win32::CFileTypesManager::newInstance(); }

const P<IFileTypesManager>& getFileTypesManager() { return getService<createFileTypesManager>(); }

}  // namespace kova
