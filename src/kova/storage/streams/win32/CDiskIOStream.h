#pragma once

#include <kova/core/threading/CMutex.h>
#include <kova/storage/Access.h>
#include <kova/storage/streams/OpenModes.h>
#include <kova/storage/streams/detail/CFullStream.h>
#include <kova/text/uri/IURI.h>
#include <kova/win32/UniqueHandle.h>

#include <atomic>

namespace kova::win32 {

/// A stream over a file, without a buffer of its own. Threads may share it. Its position may pass the end, and a write
/// there extends the file.
///
/// What Windows refuses is thrown as by `throwSystemError`, and the stream stays open. Once it is closed, everything
/// but `close`, `isClosed` and `getURI` throws CStreamClosedError.
class CDiskIOStream : public TObject<CDiskIOStream, kova::detail::CFullStream> {
public:
    class IMarker : public virtual IStreamMarker {
    public:
        /// Does nothing; it sets this interface apart from other markers'.
        virtual void identifyDiskMarker() const {}
    };

    class CMarker : public TObject<CMarker, kova::detail::TStreamMarker<IMarker>> {
    public:
        using TObject::TObject;
    };

    /// Whether the URI has the scheme "file", or none.
    static bool serves(const IURI* uri);

    /// Opens the file with a ShareMode, a CreationMode and Access flags. Throws CInvalidArgError for an unknown mode,
    /// CFileAccessDeniedError, and CFileNotFoundError, also for a URI that is not served or has no path.
    CDiskIOStream(const IURI* uri, int32_t share, int32_t creation, uint32_t access, bool deleteOnClose = false);

    uint64_t getPosition() const override;
    uint64_t getSize() const override;
    bool isClosed() const override { return closed_; }
    void close() override;
    P<IURI> getURI() const override { return uri_; }

    int32_t read(void* buffer, int32_t count) override;
    void skipFully(int32_t count) override { seekRelative(count); }

    /// Moves back for a negative count, and from beyond the end to the end.
    int32_t skip(int32_t count) override;
    bool isAtEnd() const override { return getPosition() >= getSize(); }

    void write(const void* buffer, int32_t count) override;

    /// Returns once the data is on the disk.
    void flush() override;

    P<IStreamMarker> mark() const override { return CMarker::newInstance(getPosition()); }
    void reset(const IStreamMarker* marker) override;
    void seekFromStart(int64_t offset) override { seek(FILE_BEGIN, offset); }
    void seekFromEnd(int64_t offset) override { seek(FILE_END, offset); }
    void seekRelative(int64_t offset) override { seek(FILE_CURRENT, offset); }

private:
    /// For a caller that holds the lock.
    HANDLE openHandle() const;
    uint64_t seek(DWORD origin, int64_t offset) const;

    P<IURI> uri_;
    FileHandle file_;
    CMutex mutex_;
    std::atomic<bool> closed_ = false;  ///< Read without the lock, which a slow transfer may hold.
};

}  // namespace kova::win32
