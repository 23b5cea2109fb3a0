#pragma once

#include <kova/core/object/CObject.h>
#include <kova/system/version/IVersion.h>
#include <kova/win32/Api.h>

namespace kova::win32 {

/// The file version in the fixed part of a version resource.
class CFileVersion : public TObject<CFileVersion>, public virtual IVersion {
public:
    explicit CFileVersion(const VS_FIXEDFILEINFO& record);

    int32_t getMajor() const override { return major_; }
    int32_t getMinor() const override { return minor_; }
    int32_t getRevision() const override { return revision_; }
    int32_t getBuild() const override { return build_; }
    int32_t getExtraValue() const override { return 0; }
    int32_t getKind() const override { return FileVersionKind; }

    String toString() const override;

private:
    int32_t major_;
    int32_t minor_;
    int32_t build_;
    int32_t revision_;
};

P<IVersion> createFileVersion(const VS_FIXEDFILEINFO& record);

}  // namespace kova::win32
