#include <kova/storage/streams/IInStream.h>
#include <kova/storage/streams/StreamErrors.h>

namespace kova {

void IInStream::readFully(void* buffer, int32_t count) {
    if (read(buffer, count) < count) throw CEndOfStreamError();
}

void IInStream::skipFully(int32_t count) {
    if (skip(count) < count) throw CEndOfStreamError();
}

}  // namespace kova
