#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/filesystem/IFileTimes.h>

namespace kova {

class CFileTimes : public TObject<CFileTimes>, public virtual IFileTimes {
public:
    CFileTimes(int64_t creationTime, int64_t lastAccessTime, int64_t lastWriteTime)
        : creationTime_(creationTime), lastAccessTime_(lastAccessTime), lastWriteTime_(lastWriteTime) {}

    int64_t getCreationTime() const override { return creationTime_; }
    int64_t getLastAccessTime() const override { return lastAccessTime_; }
    int64_t getLastWriteTime() const override { return lastWriteTime_; }

private:
    int64_t creationTime_;
    int64_t lastAccessTime_;
    int64_t lastWriteTime_;
};

}  // namespace kova
