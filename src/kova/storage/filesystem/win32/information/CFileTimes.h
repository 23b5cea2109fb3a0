#pragma once

#include <kova/storage/filesystem/CFileTimes.h>
#include <kova/text/uri/IURI.h>

namespace kova::win32 {

/// The times that Windows keeps for a file or a folder; all 0 if it cannot be reached.
class CFileTimes : public TObject<CFileTimes, kova::CFileTimes> {
public:
    /// Throws as `uriToWindowsPath` does.
    explicit CFileTimes(const IURI* uri);

private:
    struct Times {
        int64_t creation = 0;
        int64_t lastAccess = 0;
        int64_t lastWrite = 0;
    };

    static Times read(const String& path);
    explicit CFileTimes(const Times& times) : TObject(times.creation, times.lastAccess, times.lastWrite) {}
};

}  // namespace kova::win32
