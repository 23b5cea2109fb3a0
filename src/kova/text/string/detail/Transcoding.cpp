#include <kova/text/string/detail/Transcoding.h>

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

namespace kova::detail {

namespace {

bool canCopyBytes(const StringCursor& text, Codec target) {
    return text.codec().getId() == target.getId() && text.isUniform();
}

/// The end of the run of ASCII that starts at `pos`, looked for a word at a time. The last few bytes are left out.
int32_t skipAscii(const uint8_t* data, int32_t size, int32_t pos) {
    for (; size - pos >= 8; pos += 8) {
        const uint64_t highBits = loadUnit<uint64_t>(data + pos) & 0x8080808080808080;
        if (highBits) return pos + std::countr_zero(highBits) / 8;
    }
    return pos;
}

/// Calls `use(c)` for each character of a text. Runs of ASCII in UTF-8, which most texts are made of, go to
/// `useAscii(bytes, count)` instead, unless the target is an encoding of which nothing is known.
template <class Source, class Target, class Use, class UseAscii>
[[gnu::always_inline]] inline void readText(Source source, const StringCursor& text, Target, Use use,
                                            UseAscii useAscii) {
    const uint8_t* const data = text.data();
    const int32_t size = text.byteLength();
    for (int32_t pos = 0;;) {
        if constexpr (std::is_same_v<Source, Utf8> && Target::unitSize > 0) {
            if (pos < size && data[pos] < 0x80) {
                const int32_t start = std::exchange(pos, skipAscii(data, size, pos));
                useAscii(data + start, pos - start);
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
    readText(source, text, target, add, [&](const uint8_t*, int32_t count) {
        size.bytes += int64_t{count} * Target::unitSize;
        size.chars += count;
    });
    return size;
}

template <class Source, class Target>
uint8_t* encode(Source source, const StringCursor& text, Target target, uint8_t* out) {
    const auto write = [&](CodePoint c) {
        if (target.encodedSize(c) > 0) out = target.encode(c, out);
    };
    readText(source, text, target, write, [&](const uint8_t* ascii, int32_t count) {
#pragma GCC unroll 4
        for (int32_t i = 0; i < count; ++i) out = target.encode(ascii[i] & 0x7F, out);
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
