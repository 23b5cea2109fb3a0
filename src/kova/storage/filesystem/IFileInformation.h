#pragma once

#include <kova/storage/filesystem/IFileTimes.h>
#include <kova/system/version/IVersion.h>
#include <kova/text/string/String.h>

#include <cstdint>

namespace kova {

/// What a file says about itself, read once. Any thread may use it.
class IFileInformation : public virtual IBase {
public:
    /// The texts of the file's version resource, in its first language; each is empty if the file has none.
    virtual String getCompanyName() const = 0;
    virtual String getLegalCopyright() const = 0;
    virtual String getLegalTrademarks() const = 0;
    virtual String getOriginalFilename() const = 0;
    virtual String getProductName() const = 0;
    virtual String getProductVersion() const = 0;
    virtual String getFileDescription() const = 0;
    virtual String getInternalName() const = 0;

    /// The version of the file, not of its product; null if it has none.
    virtual P<IVersion> getVersion() const = 0;

    /// In bytes.
    virtual uint64_t getFileSize() const = 0;

    virtual P<IFileTimes> getFileTimes() const = 0;
};

}  // namespace kova
