#pragma once

#include <kova/storage/filetypes/IFileType.h>

namespace kova {

/// Receives the types of one enumeration. It is not counted, and not kept.
class IFileTypeVisitor {
public:
    /// False stops the enumeration.
    virtual bool visitFileType(IFileType* type, void* context) = 0;

protected:
    ~IFileTypeVisitor() = default;
};

/// The file types that Windows knows. A type that was found is kept for the life of the manager.
/// Any thread may look a type up at any time, as file objects do. Threads that enumerate must take turns.
class IFileTypesManager : public virtual IBase {
public:
    /// Shows `visitor`, which may be null, a type for each registered extension and then the categories that have any:
    /// image, audio, video, text, compressed and system files. False if the visitor stopped. The first enumeration that
    /// runs to its end fixes the list.
    virtual bool enumerateFileTypes(IFileTypeVisitor* visitor, void* context = nullptr) = 0;

    /// The type of an extension, which has its dot and may be in any case; null if Windows has no name for it.
    virtual P<IFileType> getFileTypeOfExtension(const String& extension) = 0;

    /// The type of the URI's extension, except that each folder, program and shortcut has one of its own. Null if there
    /// is none.
    virtual P<IFileType> getFileTypeOfFile(const IURI* uri) = 0;
};

const P<IFileTypesManager>& getFileTypesManager();
P<IFileTypesManager> createFileTypesManager();

}  // namespace kova
