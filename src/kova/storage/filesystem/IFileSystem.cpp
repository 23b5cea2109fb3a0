#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/IFileSystem.h>

namespace kova {

void IFileSystem::copyFile(const IURI*, const IURI*, bool, IFileCopyListener*) {
    throw CMethodNotImplementedError("IFileSystem::copyFile");
}

}  // namespace kova
