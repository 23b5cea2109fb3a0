#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/volumes/CFileSystemVolume.h>
#include <kova/storage/filesystem/win32/volumes/detail/StorageDevice.h>
#include <kova/system/ISystem.h>
#include <kova/system/devices/win32/CDeviceManager.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/CURI.h>
#include <kova/win32/Attributes.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

namespace {

String rootOf(const String& idOrRoot) {
    if (!idOrRoot->startsWith(VolumeIDPrefix)) return toUTF16(idOrRoot);
    return CVolumeManager::addTrailingBackslash(idOrRoot.substring(String(VolumeIDPrefix)->getLength()));
}

/// The path of the first segment of a "file" URI, which is its drive or its share; the null string if it has none.
String rootPathOfFile(const IURI& file) {
    const String path = file.getPath();
    if (!path.startsWith("/") || file.isRootPath()) return null;
    const StringPosition slash = path->find('/', 1);
    const CURI root(file.getScheme(), slash.isNone() ? path : path.substring(0, slash.charIndex + 1), file.getHost(),
                    file.getPortText(), file.getUserInfo());
    return uriToPath(&root);
}

bool isDriveRoot(const String& root) { return root->getCharChecked(1) == ':'; }

}  // namespace

CFileSystemVolume::CFileSystemVolume(const String& idOrRoot, const CVolumeManager& volumes)
    : root_(rootOf(idOrRoot)), volumes_(volumes) {}

String CFileSystemVolume::rootPathOfURI(const IURI* uri) {
    requireNotNull(uri, "uri", "CFileSystemVolume::rootPathOfURI");
    P<IURI> file;
    try {
        file = CFileSystem::toFileURI(uri);
    } catch (const CException&) {
        return null;
    }
    return rootPathOfFile(*file);
}

String CFileSystemVolume::getID() const {
    DWORD status;
    const String guid = volumes_.getVolumeGUIDName(root_, &status);
    if (status == ERROR_PATH_NOT_FOUND && !isFolderAt(WideText(root_))) throwSystemError(status);
    return concat({VolumeIDPrefix, guid->isNull() ? root_ : guid});
}

String CFileSystemVolume::getLabel() const { return volumes_.getVolumeLabel(root_); }

P<IConstEnum> CFileSystemVolume::getMountPoints() const {
    const String guid = volumes_.getVolumeGUIDName(root_);
    const P<IConstEnum> listed = guid->isNull() ? nullptr : volumes_.getVolumePathNames(guid);
    const auto isOurs = [&](const String& drive) {
        return drive == root_ || (!guid->isNull() && volumes_.getVolumeGUIDName(drive) == guid);
    };

    const P<IConstArray> mountPoints = createConstArray();
    for (const P<IConstEnum> paths = listed ? listed : volumes_.getLogicalDriveStrings(); paths->hasNext();) {
        const String path = nextAsString(paths.get());
        if (listed || isOurs(path)) mountPoints->add(pathToURI(CVolumeManager::addTrailingBackslash(path)).get());
    }
    return mountPoints->getConstEnum();
}

uint64_t CFileSystemVolume::getTotalFreeBytes() const {
    uint64_t bytes;
    volumes_.getDiskFreeSpace(root_, nullptr, &bytes);
    return bytes;
}

String CFileSystemVolume::getDeviceLocation() const {
    const String guid = volumes_.getVolumeGUIDName(root_);
    if (guid->isNull()) return String::empty();

    const CDeviceManager devices(VolumeInterfaceClass);
    SP_DEVINFO_DATA volume, disk, holder;
    if (!devices.findVolumeDevice(volume, guid) || !devices.getParentDevice(disk, volume) ||
        !devices.getParentDevice(holder, disk)) {
        return String::empty();
    }
    return detail::chooseDeviceLocation(devices.getDeviceProperty(disk, SPDRP_CLASS),
                                        devices.getDeviceProperty(holder, SPDRP_LOCATION_INFORMATION));
}

String CFileSystemVolume::getSerialNumber(const IURI* uri) const {
    const String root = rootPathOfFile(*CFileSystem::toFileURI(uri));
    return isDriveRoot(root) ? volumes_.getSerialNumber(root) : null;
}

uint64_t CFileSystemVolume::getFreeBytesAvailable() const {
    uint64_t bytes;
    volumes_.getDiskFreeSpace(root_, &bytes, nullptr);
    return bytes;
}

bool CFileSystemVolume::isRemovable(const IURI* uri) const {
    const String root = rootPathOfURI(uri);
    return isDriveRoot(root) && volumes_.isRemovable(root);
}

bool CFileSystemVolume::isRemote(const IURI* uri) const {
    if (!requireNotNull(uri, "uri", "CFileSystemVolume::isRemote")->getHost()->isEmpty()) return true;
    const String root = rootPathOfURI(uri);
    return isDriveRoot(root) && volumes_.isRemoteDrive(root);
}

bool CFileSystemVolume::isCDROM(const IURI* uri) const {
    const String root = rootPathOfURI(uri);
    return isDriveRoot(root) && volumes_.isCDROMDrive(root);
}

uint32_t CFileSystemVolume::getDriveType(const IURI* uri) const {
    const String root = rootPathOfURI(uri);
    return isDriveRoot(root) ? volumes_.getDriveType(root) : DRIVE_UNKNOWN;
}

}  // namespace kova::win32
