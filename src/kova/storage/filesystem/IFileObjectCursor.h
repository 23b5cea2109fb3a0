#pragma once

#include <kova/storage/filesystem/IFileObject.h>

namespace kova {

/// Walks the entries of one folder, and is itself the file object of the entry on which it stands:
///
///     for (auto entry = fileSystem->openFolderCursor(folder); entry->next();) total += entry->getSize();
class IFileObjectCursor : public virtual IFileObject {
public:
    /// Moves to the first entry, or to the next. False, from then on, if there is none.
    virtual bool next() = 0;

    /// A new, independent cursor over all that is in the present entry. Throws CError if that is no folder.
    virtual P<IFileObjectCursor> openCursor() const = 0;
};

/// Offered by a folder cursor that passes in silence over what it cannot read. Whoever must not miss an entry, such as
/// a move before it deletes its source, asks this once `next` has given false.
class IFallibleCursor : public virtual IBase {
public:
    /// Whether the folder was missing, or any of its entries may have been left out.
    virtual bool hasFailed() const = 0;
};

}  // namespace kova
