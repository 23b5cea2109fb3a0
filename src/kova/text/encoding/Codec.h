#pragma once

#include <kova/text/encoding/ICharEncoding.h>

#include <cstdint>
#include <cstring>

// The rules of the five encodings, in a form that a loop over a whole text can inline. Each has
//   unitSize, maxCharSize        the bytes of one unit, and of the longest character
//   decode(c, data, size, pos)   the offset after the valid character at `pos`, or -1
//   encodedSize(c)               the bytes that `c` takes; 0 if it cannot be held
//   encode(c, out)               writes a character that can be held, and returns the place after it
namespace kova::detail {

/// A caller's bytes need not be aligned.
template <class Unit>
Unit loadUnit(const uint8_t* bytes) {
    Unit unit;
    std::memcpy(&unit, bytes, sizeof unit);
    return unit;
}

template <class Unit>
uint8_t* storeUnit(CodePoint value, uint8_t* out) {
    const auto unit = static_cast<Unit>(value);
    std::memcpy(out, &unit, sizeof unit);
    return out + sizeof unit;
}

struct Utf8 {
    using Unit = uint8_t;
    static constexpr uint32_t id = UTF8EncodingId;
    static constexpr const char* name = "UTF-8";
    static constexpr int32_t unitSize = 1, maxCharSize = 4;

    static constexpr bool isContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

    /// Refuses overlong forms, but accepts surrogates.
    [[gnu::always_inline]] static int32_t decode(CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
        if (pos >= size) return -1;
        const uint8_t lead = data[pos];
        c = lead;
        if (lead < 0x80) return pos + 1;
        if (lead < 0xC0) return -1;
        if (lead < 0xE0) return decodeSequence<2>(c, data, size, pos);
        if (lead < 0xF0) return decodeSequence<3>(c, data, size, pos);
        return lead < 0xF8 ? decodeSequence<4>(c, data, size, pos) : -1;
    }

    template <int32_t length>
    [[gnu::always_inline]] static int32_t decodeSequence(CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
        if (size - pos < length) return -1;
        c = data[pos] & (0x7F >> length);
#pragma GCC unroll 3
        for (int32_t i = 1; i < length; ++i) {
            if (!isContinuation(data[pos + i])) return -1;
            c = c << 6 | (data[pos + i] & 0x3F);
        }
        return encodedSize(c) == length ? pos + length : -1;
    }

    static constexpr int32_t encodedSize(CodePoint c) {
        return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : c <= MaxCodePoint ? 4 : 0;
    }

    static uint8_t* encode(CodePoint c, uint8_t* out) {
        if (c < 0x80) return storeUnit<Unit>(c, out);
        const int32_t length = encodedSize(c);
        out = storeUnit<Unit>(0xFF00 >> length | c >> 6 * (length - 1), out);
        for (int32_t i = length - 2; i >= 0; --i) out = storeUnit<Unit>(0x80 | (c >> 6 * i & 0x3F), out);
        return out;
    }
};

struct Utf16 {
    using Unit = uint16_t;
    static constexpr uint32_t id = UTF16EncodingId;
    static constexpr const char* name = "UTF-16";
    static constexpr int32_t unitSize = 2, maxCharSize = 4;

    static int32_t decode(CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
        if (size - pos < 2) return -1;
        c = loadUnit<Unit>(data + pos);
        if (!isSurrogate(c)) return pos + 2;

        if (isLowSurrogate(c) || size - pos < 4) return -1;
        const CodePoint low = loadUnit<Unit>(data + pos + 2);
        c = 0x10000 + ((c & 0x3FF) << 10) + (low & 0x3FF);
        return isLowSurrogate(low) ? pos + 4 : -1;
    }

    static constexpr int32_t encodedSize(CodePoint c) {
        return isSurrogate(c) ? 0 : c < 0x10000 ? 2 : c <= MaxCodePoint ? 4 : 0;
    }

    static uint8_t* encode(CodePoint c, uint8_t* out) {
        if (c < 0x10000) return storeUnit<Unit>(c, out);
        out = storeUnit<Unit>(0xD800 | (c - 0x10000) >> 10, out);
        return storeUnit<Unit>(0xDC00 | (c & 0x3FF), out);
    }
};

/// Every unit is the character of its own value.
template <class U>
struct FixedWidth {
    using Unit = U;
    static constexpr int32_t unitSize = sizeof(Unit), maxCharSize = sizeof(Unit);

    static int32_t decode(CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
        if (size - pos < unitSize) return -1;
        c = loadUnit<Unit>(data + pos);
        return pos + unitSize;
    }

    static constexpr int32_t encodedSize(CodePoint) { return unitSize; }
    static uint8_t* encode(CodePoint c, uint8_t* out) { return storeUnit<Unit>(c, out); }
};

struct Utf32 : FixedWidth<uint32_t> {
    static constexpr uint32_t id = UTF32EncodingId;
    static constexpr const char* name = "UTF-32";
};

struct Latin1 : FixedWidth<uint8_t> {
    static constexpr uint32_t id = Latin1EncodingId;
    static constexpr const char* name = "Latin-1";

    static uint8_t* encode(CodePoint c, uint8_t* out) { return storeUnit<Unit>(c <= 0xFF ? c : '?', out); }
};

/// The code page of the C runtime's default locale. It is fixed, because the host shares that runtime and may call
/// `setlocale`.
struct CodePage : FixedWidth<uint8_t> {
    static constexpr uint32_t id = CodePageEncodingId;
    static constexpr const char* name = "CodePage";

    static constexpr int32_t encodedSize(CodePoint c) { return c <= 0xFF ? 1 : 0; }
};

/// An encoding of the program's own, in the same form.
struct OtherEncoding {
    static constexpr int32_t unitSize = 0, maxCharSize = -1;

    int32_t encodedSize(CodePoint c) const { return encoding->getEncodedSize(c); }
    uint8_t* encode(CodePoint c, uint8_t* out) const { return out + encoding->encode(c, out, encodedSize(c), 0); }

    const ICharEncoding* encoding;
};

/// Reads the first valid character from `pos` on and returns the offset after it, or -1.
template <class Rules>
[[gnu::always_inline]] inline int32_t decodeNext(Rules, CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
    for (; size - pos >= Rules::unitSize; pos += Rules::unitSize) {
        if (const int32_t next = Rules::decode(c, data, size, pos); next >= 0) return next;
    }
    return -1;
}

inline int32_t decodeNext(OtherEncoding other, CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
    return other.encoding->decodeLenient(&c, data, size, pos);
}

/// Reads the nearest valid character that starts before `pos` and returns its offset, or -1.
template <class Rules>
int32_t decodePrevious(Rules, CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
    while ((pos -= Rules::unitSize) >= 0) {
        if (Rules::decode(c, data, size, pos) >= 0) return pos;
    }
    return -1;
}

inline int32_t decodePrevious(OtherEncoding other, CodePoint& c, const uint8_t* data, int32_t size, int32_t pos) {
    return other.encoding->decodeBackwardLenient(&c, data, size, pos);
}

/// Calls `use(c)` for each character from the offset `pos` on.
template <class Rules, class Use>
[[gnu::always_inline]] inline void forEachChar(Rules rules, const uint8_t* data, int32_t size, int32_t pos, Use use) {
    for (CodePoint c; (pos = decodeNext(rules, c, data, size, pos)) >= 0;) use(c);
}

/// The number of characters from the offset `pos` on.
template <class Rules>
int32_t countCharsFrom(Rules rules, const uint8_t* data, int32_t size, int32_t pos) {
    if constexpr (Rules::unitSize == Rules::maxCharSize) return (size - pos) / Rules::unitSize;
    int32_t count = 0;
    forEachChar(rules, data, size, pos, [&](CodePoint) { ++count; });
    return count;
}

/// The offset after `count` more characters, or -1 if there are fewer.
template <class Rules>
int32_t skipChars(Rules rules, const uint8_t* data, int32_t size, int32_t pos, int32_t count) {
    for (CodePoint c; count > 0 && pos >= 0; --count) pos = decodeNext(rules, c, data, size, pos);
    return pos;
}

/// One of the above, chosen at run time. It holds no reference to an encoding object.
class Codec {
public:
    /// The tag is enough for one of the five.
    explicit Codec(uint32_t id, const ICharEncoding* encoding = nullptr) : id_(id), encoding_(encoding) {
        unitSize_ = visit([](auto rules) { return rules.unitSize; });
    }
    explicit Codec(const ICharEncoding& encoding) : Codec(encoding.getId(), &encoding) {}

    uint32_t getId() const { return id_; }

    /// 0 for an encoding of the program's own.
    int32_t unitSize() const { return unitSize_; }

    /// Calls `work(rules)` with the rules of the encoding.
    template <class Work>
    auto visit(Work work) const -> decltype(work(Utf16{})) {
        switch (id_) {
        case Utf16::id: return work(Utf16{});
        case Utf8::id: return work(Utf8{});
        case Latin1::id: return work(Latin1{});
        case CodePage::id: return work(CodePage{});
        case Utf32::id: return work(Utf32{});
        default: return work(OtherEncoding{encoding_});
        }
    }

    /// The encoding object, if it is one of the program's own.
    const ICharEncoding* otherEncoding() const { return unitSize_ ? nullptr : encoding_; }

private:
    uint32_t id_;
    int32_t unitSize_ = 0;
    const ICharEncoding* encoding_;
};

}  // namespace kova::detail
