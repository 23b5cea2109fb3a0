#include <kova/system/version/win32/CFileVersion.h>
#include <kova/text/format/CStringFormat.h>

namespace kova::win32 {

CFileVersion::CFileVersion(const VS_FIXEDFILEINFO& record)
    : major_(HIWORD(record.dwFileVersionMS)),
      minor_(LOWORD(record.dwFileVersionMS)),
      build_(HIWORD(record.dwFileVersionLS)),
      revision_(LOWORD(record.dwFileVersionLS)) {}

String CFileVersion::toString() const {
    return CStringFormat("%d.%d.%d.%d").doInt(major_).doInt(minor_).doInt(build_).doInt(revision_).toString();
}

P<IVersion> createFileVersion(const VS_FIXEDFILEINFO& record) { return CFileVersion::newInstance(record); }

}  // namespace kova::win32
