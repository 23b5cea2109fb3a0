#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

namespace kova {

/// Follows a copy or a move, on the thread that makes it. It answers true to go on and false to stop, and what it
/// throws reaches the caller of the copy.
class IFileCopyListener : public virtual IBase {
public:
    virtual bool onCopyProgress(uint64_t bytesDone, uint64_t bytesTotal) = 0;

    /// The form that a copy into a folder calls, with the name of the file that is being copied.
    virtual bool onFileCopyProgress(const String& name, uint64_t bytesDone, uint64_t bytesTotal) = 0;
};

}  // namespace kova
