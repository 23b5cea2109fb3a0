#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

namespace kova {

/// The kind of a version that comes from a file's version resource.
inline constexpr int32_t FileVersionKind = 5;

/// A version number, which never changes. Its text is "major.minor.build.revision".
class IVersion : public virtual IBase {
public:
    virtual int32_t getMajor() const = 0;
    virtual int32_t getMinor() const = 0;

    /// The fourth number.
    virtual int32_t getRevision() const = 0;

    /// The third number.
    virtual int32_t getBuild() const = 0;

    /// 0 for a file's version.
    virtual int32_t getExtraValue() const = 0;

    /// Where the number comes from: FileVersionKind for a file's version resource.
    virtual int32_t getKind() const = 0;
};

}  // namespace kova
