/*
 * Gathers all facts about a file once, in the constructor, so that later calls only hand out
 * stored values. The version resource is loaded a single time and then searched for each text and
 * for the version.
 */
#include <kova/storage/filesystem/win32/information/CFileInformation.h>
#include <kova/storage/filesystem/win32/information/detail/VersionResource.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/ISystem.h>

namespace kova::win32 {

CFileInformation::CFileInformation(const IURI* uri) {
    const std::vector<uint8_t> resource = detail::readVersionResource(uriToWindowsPath(uri));
    companyName_ = detail::findVersionText(resource, L"CompanyName");
    legalCopyright_ = detail::findVersionText(resource, L"LegalCopyright");
    legalTrademarks_ = detail::findVersionText(resource, L"LegalTrademarks");
    originalFilename_ = detail::findVersionText(resource, L"OriginalFilename");
    productName_ = detail::findVersionText(resource, L"ProductName");
    productVersion_ = detail::findVersionText(resource, L"ProductVersion");
    fileDescription_ = detail::findVersionText(resource, L"FileDescription");
    internalName_ = detail::findVersionText(resource, L"InternalName");
    version_ = detail::findVersion(resource);
    // Size and times come from the system, not from the resource. A missing file gives the same
    // empty resource as one without version data, so nothing above tells the two apart.
    fileSize_ = getSystem()->getFileSize(uri);
    fileTimes_ = getSystem()->getFileTimes(uri);
}

P<IFileInformation> createFileInformation(const IURI* uri) { return CFileInformation::newInstance(uri); }

}  // namespace kova::win32
