#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/detail/StreamCopy.h>
#include <kova/storage/streams/CopyLoops.h>
#include <kova/storage/streams/IStreamManager.h>

namespace kova::detail {

namespace {

bool opensAsStream(const IURI* uri) {
    try {
        IStreamManager& streams = *getStreamManager();
        // A factory may be able to write and not to read.
        return streams.tryOpenInStream(uri, ShareReadWrite) ||
               streams.tryOpenOutStream(uri, ShareReadWrite, OpenExisting);
    } catch (const CFileNotFoundError&) {
        return false;
    }
}

}  // namespace

bool isFilePresent(const IFileSystem& fileSystem, const IURI* uri) {
    try {
        const P<IFileObject> object = fileSystem.getFileObject(uri);
        return object && object->isFile();
    } catch (const CFileNotFoundError&) {
        return false;
    } catch (const CError&) {
        return opensAsStream(uri);
    }
}

bool copyThroughStreams(const IURI* source, const IURI* destination, IFileCopyListener* listener) {
    const P<IFileCopyListener> heldListener = listener;
    const P<IInStream> in = openInStream(source, ShareRead);
    const P<IOutStream> out = openOutStream(destination, ShareNone, CreateAlways);
    const bool complete = copyStream(in.get(), out.get(), listener);
    in->close();
    out->close();
    return complete;
}

}  // namespace kova::detail
