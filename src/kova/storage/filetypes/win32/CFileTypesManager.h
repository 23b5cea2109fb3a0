#pragma once

#include <kova/core/threading/CMutex.h>
#include <kova/storage/filetypes/IFileTypesManager.h>
#include <kova/storage/filetypes/win32/CFileType.h>

#include <map>
#include <vector>

namespace kova::win32 {

class CFileTypesManager : public TObject<CFileTypesManager>, public virtual IFileTypesManager {
public:
    bool enumerateFileTypes(IFileTypeVisitor* visitor, void* context = nullptr) override;
    P<IFileType> getFileTypeOfExtension(const String& extension) override;
    P<IFileType> getFileTypeOfFile(const IURI* uri) override;

private:
    struct ByCodePoint {
        bool operator()(const String& a, const String& b) const { return a->compare(b) < 0; }
    };

    bool buildFileTypes(IFileTypeVisitor* visitor, void* context);

    /// The type kept for `name`, in any case; else what `describe` gives, which is kept unless it is null.
    template <class Describe>
    P<CFileType> cached(const String& name, Describe describe);

    bool built_ = false;
    std::vector<P<CFileType>> types_;

    /// By extension, or by the path of a file with a type of its own; both in lower case.
    std::map<String, P<CFileType>, ByCodePoint> cache_;
    CMutex cacheMutex_;
};

}  // namespace kova::win32
