#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/storage/streams/StringStreams.h>

#include <cstring>

namespace kova {

namespace {

constexpr int32_t defaultInitialSize = 65'535;

}  // namespace

CStringInStream::CStringInStream(const char* text) {
    const auto length =
        static_cast<int32_t>(std::strlen(requireNotNull(text, "text", "CStringInStream::CStringInStream")));
    inner_ = CMemoryIOStream::newInstance(CMemoryBlock::newInstance(length, text).get());
}

CStringOutStream::CStringOutStream(int32_t initialSize)
    : inner_(CMemoryIOStream::newInstance(createMemoryBlock(initialSize ? initialSize : defaultInitialSize).get())) {}

String CStringOutStream::getString() const {
    return makeCPString(reinterpret_cast<const char*>(inner_->getMemoryBlock()->getData()),
                        static_cast<int32_t>(getSize()));
}

}  // namespace kova
