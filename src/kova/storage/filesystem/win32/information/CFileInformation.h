/*
 * Declares a snapshot of a file's version texts, version, size and times. The constructor fills
 * every field, and the getters return those fields without going back to the disk, so later
 * changes to the file do not show.
 */
#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/filesystem/IFileInformation.h>
#include <kova/text/uri/IURI.h>

namespace kova::win32 {

class CFileInformation : public TObject<CFileInformation>, public virtual IFileInformation {
public:
    /// Throws CFileNotFoundError if there is no such file. One without a version resource is no error.
    explicit CFileInformation(const IURI* uri);

    String getCompanyName() const override { return companyName_; }
    String getLegalCopyright() const override { return legalCopyright_; }
    String getLegalTrademarks() const override { return legalTrademarks_; }
    String getOriginalFilename() const override { return originalFilename_; }
    String getProductName() const override { return productName_; }
    String getProductVersion() const override { return productVersion_; }
    String getFileDescription() const override { return fileDescription_; }
    String getInternalName() const override { return internalName_; }
    P<IVersion> getVersion() const override { return version_; }
    uint64_t getFileSize() const override { return fileSize_; }
    P<IFileTimes> getFileTimes() const override { return fileTimes_; }

private:
    // Each text is empty if the resource lacks it, or if the resource names no language to look it
    // up in.
    String companyName_;
    String legalCopyright_;
    String legalTrademarks_;
    String originalFilename_;
    String productName_;
    String productVersion_;
    String fileDescription_;
    String internalName_;
    // Null if the resource has no complete fixed record, so users of `getVersion` must check for
    // it.
    P<IVersion> version_;
    uint64_t fileSize_ = 0;
    P<IFileTimes> fileTimes_;
};

P<IFileInformation> createFileInformation(const IURI* uri);

}  // namespace kova::win32
