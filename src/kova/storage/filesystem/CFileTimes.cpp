#include <kova/storage/filesystem/CFileTimes.h>

namespace kova {

P<IFileTimes> createFileTimes(int64_t creationTime, int64_t lastAccessTime, int64_t lastWriteTime) {
    return CFileTimes::newInstance(creationTime, lastAccessTime, lastWriteTime);
}

}  // namespace kova
