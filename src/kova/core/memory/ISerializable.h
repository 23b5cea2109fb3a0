#pragma once

#include <kova/core/object/IBase.h>

namespace kova {

class IDataInStream;
class IDataOutStream;

/// An object whose content can be stored in a stream. The stream's errors pass to the caller.
class ISerializable : public virtual IBase {
public:
    virtual void write(IDataOutStream* stream) const = 0;

    /// Replaces the content with what `write` stored, and tells whether that succeeded.
    virtual bool read(IDataInStream* stream) = 0;
};

}  // namespace kova
