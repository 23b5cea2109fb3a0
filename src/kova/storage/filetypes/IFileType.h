#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

namespace kova {

/// A kind of file, as it is shown to people.
class IFileType : public virtual IBase {
public:
    /// The URI of its icon, or null.
    virtual P<IURI> getIconURI() const = 0;

    /// Its name, such as "Text Document".
    virtual String getDescription() const = 0;

    /// A new enumerator over its extensions: string objects, with their dots, in the order in which they were added.
    virtual P<IConstEnum> getExtensions() const = 0;
};

/// What the shell takes a file to hold. It may report other values too.
enum PerceivedType : int32_t {
    PerceivedUnspecified = -2,
    PerceivedText = 1,
    PerceivedImage = 2,
    PerceivedAudio = 3,
    PerceivedVideo = 4,
    PerceivedCompressed = 5,
    PerceivedSystem = 7,
};

/// What the types of the Windows shell add.
class IWin32FileType : public virtual IFileType {
public:
    /// Whether it gathers all the extensions of one perceived type, as "Image Files" does.
    virtual bool isCategory() const = 0;

    /// A `PerceivedType`. It is unspecified unless the type comes from an enumeration, and the shell has placed it.
    virtual int32_t getPerceivedType() const = 0;
};

}  // namespace kova
