#pragma once

#include <cstdint>

namespace kova {

/// What others may do with a file while a stream has it open.
enum ShareMode : int32_t {
    ShareNone = 0,
    ShareRead = 1,
    ShareReadWrite = 2,  ///< They may also delete it.
};

/// How a stream that writes comes by its file.
enum CreationMode : int32_t {
    OpenExisting = 1,  ///< A missing file is an error.
    CreateAlways = 2,  ///< An existing file is emptied.
    OpenAlways = 3,    ///< An existing file keeps its content, and a missing one is created.
};

}  // namespace kova
