#include <kova/storage/filetypes/win32/detail/Categories.h>
#include <kova/text/format/IStringLocalizer.h>

namespace kova::win32::detail {

namespace {

struct Category {
    PerceivedType perceivedType;
    const char* key;
    const wchar_t* defaultText;
};

constexpr Category categories[] = {
    {PerceivedImage, "kova.CFileTypesManager.ImageFiles", L"Image Files"},
    {PerceivedAudio, "kova.CFileTypesManager.AudioFiles", L"Audio Files"},
    {PerceivedVideo, "kova.CFileTypesManager.VideoFiles", L"Video Files"},
    {PerceivedText, "kova.CFileTypesManager.TextFiles", L"Text Files"},
    {PerceivedCompressed, "kova.CFileTypesManager.CompressedFiles", L"Compressed Files"},
    {PerceivedSystem, "kova.CFileTypesManager.SystemFiles", L"System Files"},
};

P<CFileType> gather(const Category& category, const std::vector<P<CFileType>>& types) {
    P<CFileType> result = createFileType();
    result->setDescription(localize(category.key, category.defaultText));
    result->setPerceivedType(category.perceivedType);
    result->setCategory(true);
    for (const P<CFileType>& member : types) {
        if (member->getPerceivedType() != category.perceivedType) continue;
        // Index 0 is the icon of an unknown file, so a later member may have a better one.
        if (result->getIconIndex() <= 0) result->setIconIndex(member->getIconIndex());
        const P<IConstEnum> extensions = member->getExtensions();
        while (extensions->hasNext()) result->addExtension(nextAsString(extensions.get()));
    }
    return result;
}

}  // namespace

std::vector<P<CFileType>> makeCategories(const std::vector<P<CFileType>>& types) {
    std::vector<P<CFileType>> result;
    for (const Category& category : categories) {
        P<CFileType> type = gather(category, types);
        if (type->getExtensions()->hasNext()) result.push_back(std::move(type));
    }
    return result;
}

}  // namespace kova::win32::detail
