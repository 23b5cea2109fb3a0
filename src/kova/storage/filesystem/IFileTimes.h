#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

/// The times of a file, in milliseconds since 1900 in UTC; 0 where one is not known. They never change.
class IFileTimes : public virtual IBase {
public:
    virtual int64_t getCreationTime() const = 0;
    virtual int64_t getLastAccessTime() const = 0;
    virtual int64_t getLastWriteTime() const = 0;
};

P<IFileTimes> createFileTimes(int64_t creationTime, int64_t lastAccessTime, int64_t lastWriteTime);

}  // namespace kova
