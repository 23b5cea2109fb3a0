#pragma once

#include <cstdint>

namespace kova {

/// What a file or a value store is opened for. The flags combine with `|`.
enum Access : uint32_t {
    AccessRead = 1,
    AccessWrite = 2,
};

}  // namespace kova
