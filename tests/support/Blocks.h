#pragma once

#include <kova/core/memory/IMemoryBlock.h>
#include <kova/core/object/P.h>

#include <string>

namespace kova::test {

/// The bytes of a memory block.
inline std::string contentOf(const P<IMemoryBlock>& block) {
    return {block->getData(), block->getData() + block->getSize()};
}

}  // namespace kova::test
