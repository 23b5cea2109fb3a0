#pragma once

#include <kova/core/errors/SystemError.h>
#include <kova/win32/Api.h>

namespace kova::win32::detail {

/// Calls `writeSome(bytes, count)`, which returns how many it took, until all are written: Windows may report success
/// for a part. A call that takes none throws CError.
template <class WriteSome>
void writeWhole(const void* bytes, DWORD count, WriteSome writeSome) {
    DWORD done = 0;
    do {
        const DWORD taken = writeSome(static_cast<const uint8_t*>(bytes) + done, count - done);
        if (taken == 0 && count > 0) throwSystemError(ERROR_WRITE_FAULT);
        done += taken;
    } while (done < count);
}

}  // namespace kova::win32::detail
