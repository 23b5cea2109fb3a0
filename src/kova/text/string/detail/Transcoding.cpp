#include <kova/text/string/detail/Transcoding.h>

#include <algorithm>
#include <type_traits>

namespace kova::detail {

namespace {

bool canCopyBytes(const StringCursor& text, Codec target) {
    return text.codec().getId() == target.getId() && text.isUniform();
}

/// Calls `use(c)` for each character of a text. Runs of ASCII in UTF-8, which most texts are made of, go to
/// `useAscii(bytes)` instead, `asciiRun` bytes at a time.
constexpr int32_t asciiRun = sizeof(uint64_t);

template <class Source, class Use, class UseAscii>
[[gnu::always_inline]] inline void readText(Source source, const StringCursor& text, Use use, UseAscii useAscii) {
    const uint8_t* const data = text.data();
    const int32_t size = text.byteLength();
    for (int32_t pos = 0;;) {
        if constexpr (std::is_same_v<Source, Utf8>) {
            for (; size - pos >= asciiRun && !(loadUnit<uint64_t>(data + pos) & 0x8080808080808080); pos += asciiRun) {
                useAscii(data + pos);
            }
        }
        CodePoint c;
        if ((pos = decodeNext(source, c, data, size, pos)) < 0) return;
        use(c);
    }
}

template <class Source, class Target>
EncodedSize measure(Source source, const StringCursor& text, Target target) {
    EncodedSize size;
    const auto add = [&](CodePoint c) {
        const int32_t bytes = target.encodedSize(c);
        size.bytes += bytes;
        size.chars += bytes > 0;
        size.complete &= bytes > 0;
    };
    readText(source, text, add, [&](const uint8_t* ascii) {
#pragma GCC unroll asciiRun
        for (int32_t i = 0; i < asciiRun; ++i) add(ascii[i] & 0x7F);
    });
    return size;
}

template <class Source, class Target>
uint8_t* encode(Source source, const StringCursor& text, Target target, uint8_t* out) {
    const auto write = [&](CodePoint c) {
        if (target.encodedSize(c) > 0) out = target.encode(c, out);
    };
    readText(source, text, write, [&](const uint8_t* ascii) {
#pragma GCC unroll asciiRun
        for (int32_t i = 0; i < asciiRun; ++i) write(ascii[i] & 0x7F);
    });
    return out;
}

}  // namespace

EncodedSize measureText(const StringCursor& text, Codec target) {
    if (canCopyBytes(text, target)) return {text.byteLength(), text.length()};
    return text.codec().visit(
        [&](auto from) { return target.visit([&](auto to) { return measure(from, text, to); }); });
}

uint8_t* encodeText(const StringCursor& text, Codec target, uint8_t* out) {
    if (canCopyBytes(text, target)) return std::copy_n(text.data(), text.byteLength(), out);
    return text.codec().visit(
        [&](auto from) { return target.visit([&](auto to) { return encode(from, text, to, out); }); });
}

}  // namespace kova::detail
