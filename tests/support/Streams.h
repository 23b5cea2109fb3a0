#pragma once

#include <string>
#include <string_view>

namespace kova::test {

/// Each takes a stream with that operation, by pointer or by `P`.
void writeText(const auto& stream, std::string_view text) {
    stream->write(text.data(), static_cast<int32_t>(text.size()));
}

/// What one read of up to `count` bytes gives.
std::string readText(const auto& stream, int32_t count = 1000) {
    std::string text(count, '\0');
    text.resize(stream->read(text.data(), count));
    return text;
}

}  // namespace kova::test
