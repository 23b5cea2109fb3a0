#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/streams/win32/CDiskIOStream.h>
#include <kova/storage/streams/win32/detail/WriteWhole.h>
#include <kova/system/win32/Release.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

#include <algorithm>
#include <limits>

namespace kova::win32 {

namespace {

DWORD toShareFlags(int32_t share) {
    switch (share) {
    case ShareNone: return 0;
    case ShareRead: return FILE_SHARE_READ;
    case ShareReadWrite: return FILE_SHARE_READ | FILE_SHARE_WRITE | (isVersionAtLeast(5, 0) ? FILE_SHARE_DELETE : 0);
    default: throw CInvalidArgError();
    }
}

DWORD toDisposition(int32_t creation) {
    switch (creation) {
    case OpenExisting: return OPEN_EXISTING;
    case CreateAlways: return CREATE_ALWAYS;
    case OpenAlways: return OPEN_ALWAYS;
    default: throw CInvalidArgError();
    }
}

FileHandle openFile(const IURI* uri, int32_t share, int32_t creation, uint32_t access, bool deleteOnClose) {
    if (!CDiskIOStream::serves(uri) || !uri->hasPath()) throw CFileNotFoundError(uri);
    const DWORD shareFlags = toShareFlags(share), disposition = toDisposition(creation);
    const DWORD rights = (access & AccessRead ? GENERIC_READ : 0) | (access & AccessWrite ? GENERIC_WRITE : 0);
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (deleteOnClose ? FILE_FLAG_DELETE_ON_CLOSE : 0);
    const WideText path(uriToWindowsPath(uri, true));

    FileHandle file(CreateFileW(path, rights, shareFlags, nullptr, disposition, flags, nullptr));
    if (!file) throwFileError(GetLastError(), uri);
    return file;
}

}  // namespace

bool CDiskIOStream::serves(const IURI* uri) {
    return kova::detail::isOnDisk(requireNotNull(uri, "uri", "CDiskIOStream::serves"));
}

CDiskIOStream::CDiskIOStream(const IURI* uri, int32_t share, int32_t creation, uint32_t access, bool deleteOnClose)
    : uri_(cloneURI(uri)), file_(openFile(uri, share, creation, access, deleteOnClose)) {}

uint64_t CDiskIOStream::getPosition() const { return seek(FILE_CURRENT, 0); }

uint64_t CDiskIOStream::getSize() const {
    const CMutexLocker locker(mutex_);
    LARGE_INTEGER size;
    requireSuccess(GetFileSizeEx(openHandle(), &size));
    return size.QuadPart;
}

void CDiskIOStream::close() {
    const CMutexLocker locker(mutex_);
    file_.reset();
    closed_ = true;
}

int32_t CDiskIOStream::read(void* buffer, int32_t count) {
    const CMutexLocker locker(mutex_);
    const HANDLE file = openHandle();
    requireBytes(buffer, count, "IInStream::read");
    DWORD done = 0;
    requireSuccess(ReadFile(file, buffer, count, &done, nullptr));
    return static_cast<int32_t>(done);
}

int32_t CDiskIOStream::skip(int32_t count) {
    const CMutexLocker locker(mutex_);
    const auto remaining = static_cast<int64_t>(getSize() - getPosition());
    count = static_cast<int32_t>(std::clamp<int64_t>(remaining, std::numeric_limits<int32_t>::min(), count));
    seekRelative(count);
    return count;
}

void CDiskIOStream::write(const void* buffer, int32_t count) {
    const CMutexLocker locker(mutex_);
    const HANDLE file = openHandle();
    requireBytes(buffer, count, "IOutStream::write");
    detail::writeWhole(buffer, count, [file](const void* bytes, DWORD size) {
        DWORD done = 0;
        requireSuccess(WriteFile(file, bytes, size, &done, nullptr));
        return done;
    });
}

void CDiskIOStream::flush() {
    const CMutexLocker locker(mutex_);
    requireSuccess(FlushFileBuffers(openHandle()));
}

void CDiskIOStream::reset(const IStreamMarker* marker) {
    seekFromStart(checkedCast<IMarker>(requireNotNull(marker, "marker", "IResetableStream::reset"))->getPosition());
}

HANDLE CDiskIOStream::openHandle() const {
    if (closed_) throw CStreamClosedError();
    return file_.get();
}

uint64_t CDiskIOStream::seek(DWORD origin, int64_t offset) const {
    const CMutexLocker locker(mutex_);
    LARGE_INTEGER position;
    requireSuccess(SetFilePointerEx(openHandle(), {.QuadPart = offset}, &position, origin));
    return position.QuadPart;
}

}  // namespace kova::win32
