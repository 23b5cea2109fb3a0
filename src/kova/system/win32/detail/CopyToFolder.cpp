#include <kova/core/threading/IThread.h>
#include <kova/storage/filesystem/IFileSystemManager.h>
#include <kova/storage/streams/IFileCopyListener.h>
#include <kova/storage/streams/IStreamManager.h>
#include <kova/system/win32/detail/CopyToFolder.h>
#include <kova/system/win32/detail/UniqueNames.h>
#include <kova/text/uri/CURI.h>

#include <vector>

namespace kova::win32::detail {

namespace {

constexpr int32_t chunkSize = 65'535;
constexpr uint32_t retryDelayMs = 250;

/// False if the listener stopped the copy.
bool copyChunks(IInStream& in, IOutStream& out, const String& name, IFileCopyListener* listener) {
    std::vector<uint8_t> buffer(chunkSize);
    while (!in.isAtEnd()) {
        const int32_t count = in.read(buffer.data(), chunkSize);
        if (count <= 0) {
            getThreadManager()->sleep(retryDelayMs);
            continue;
        }
        if (listener && !listener->onFileCopyProgress(name, in.getPosition(), in.getSize())) return false;
        out.write(buffer.data(), count);
    }
    return true;
}

}  // namespace

P<IURI> copyFileToFolder(ISystem& system, const IURI* folder, const IURI* file, IFileCopyListener* listener) {
    if (file->getScheme() == "file") return CURI::newInstance(*file);

    system.createFolder(folder, false);
    const P<IFileObject> object = getFileSystemManager()->getFileObject(file);
    if (!object) return nullptr;
    const String name = system.makeValidFileName(object->getName(), "_");
    P<IURI> target = findFreeName(system, folder, name);

    const P<IInStream> in = openInStream(file, ShareRead);
    const P<IOutStream> out = openOutStream(target.get(), ShareNone, CreateAlways);
    if (!copyChunks(*in, *out, name, listener)) return nullptr;
    // Left to its destructor, the stream could not report that the last bytes were lost.
    out->close();
    return target;
}

}  // namespace kova::win32::detail
