#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

class IURI;

/// The size of the chunks in which streams are copied, unless the caller names another.
inline constexpr int32_t DefaultCopyBufferSize = 65'536;

/// What all streams have in common. Wherever a stream takes a buffer and a count, the buffer may be null if the count
/// is 0. Unless a stream gives it a meaning, a negative count throws CInvalidArgError. Releasing the last reference
/// closes the stream.
class IStreamBase : public virtual IBase {
public:
    /// The distance from the start, in bytes.
    virtual uint64_t getPosition() const = 0;

    /// The present size of the underlying data, in bytes.
    virtual uint64_t getSize() const = 0;

    virtual bool isClosed() const = 0;

    /// Gives back the underlying resource. A second call does nothing.
    virtual void close() = 0;

    /// The URI that the stream was opened for; null if it has none.
    virtual P<IURI> getURI() const = 0;
};

}  // namespace kova
