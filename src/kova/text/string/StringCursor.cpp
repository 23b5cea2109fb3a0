#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/StringCursor.h>

#include <limits>

namespace kova {

using namespace detail;

namespace {

constexpr const char* opening = "StringCursor::StringCursor";

template <class Rules, class Unit>
StringCursor openUnits(const CharSet<Unit>& units) {
    requireArg(units.chars || units.count == 0, "text", opening);
    const auto size = static_cast<int64_t>(resolveCount(units.chars, units.count).size()) * Rules::unitSize;
    requireArg(size <= std::numeric_limits<int32_t>::max(), "count", opening);
    const int32_t length = Rules::unitSize == Rules::maxCharSize ? units.count : -1;
    return {units.chars, static_cast<int32_t>(size), length, Codec(Rules::id)};
}

StringCursor openString(const IString& text) {
    Codec codec(text.getEncodingId());
    // Only an encoding of the program's own is needed as an object, and the string keeps that alive.
    if (!codec.unitSize()) codec = Codec(*text.getEncoding());
    return {text.getData(), text.getByteLength(), text.getLength(), codec};
}

}  // namespace

StringCursor::StringCursor(const String& text) : StringCursor(text.get()) {}

StringCursor::StringCursor(const IString* text) : StringCursor(openString(*requireNotNull(text, "text", opening))) {}

StringCursor::StringCursor(const wchar_t* text) : StringCursor(CharSet(text)) {}

StringCursor::StringCursor(const char* latin1Text) : StringCursor(CharSet(latin1Text)) {}

StringCursor::StringCursor(const CharSet<wchar_t>& set) : StringCursor(openUnits<Utf16>(set)) {}

StringCursor::StringCursor(const CharSet<char>& set) : StringCursor(openUnits<Latin1>(set)) {}

StringCursor::StringCursor(const CharSet<CodePoint>& set) : StringCursor(openUnits<Utf32>(set)) {}

StringCursor::StringCursor(const CodePoint* characters, int32_t count) : StringCursor(CharSet(characters, count)) {}

bool StringCursor::read(CodePoint& c) {
    const int32_t next =
        codec_.visit([&](auto rules) { return decodeNext(rules, c, data_, byteLength_, position_.byteOffset); });
    if (next < 0) return false;
    position_ = {position_.charIndex + 1, next};
    return true;
}

bool StringCursor::readBack(CodePoint& c) {
    if (position_.charIndex == 0) return false;
    const int32_t index = position_.charIndex - 1;

    if (const ICharEncoding* other = codec_.otherEncoding(); other && !other->canDecodeBackward()) {
        position_ = StringPosition::start;
        skip(index);
        return StringCursor(*this).read(c);
    }

    const int32_t end = wholeUnits(position_.byteOffset);
    const int32_t start = codec_.visit([&](auto rules) { return decodePrevious(rules, c, data_, byteLength_, end); });
    position_ = start < 0 ? StringPosition::start : StringPosition{index, start};
    return start >= 0;
}

void StringCursor::seek(StringPosition position) {
    if (position.isNone()) position = {length(), byteLength_};
    const auto [index, offset] = position;
    const bool inside = index >= 0 && index <= length() && offset >= 0 && offset <= byteLength_;
    requireArg(inside && (!isUniform() || offset == index * codec_.unitSize()), "position", "StringCursor::seek");
    position_ = position;
}

StringPosition StringCursor::positionAhead(int32_t count) const {
    const int32_t index = position_.charIndex, offset = position_.byteOffset;
    requireArg(count >= 0 && count <= std::numeric_limits<int32_t>::max() - index, "index", "StringCursor::skip");
    if (count > rangeLength()) return {index + count, -1};
    if (isUniform()) return {index + count, offset + count * codec_.unitSize()};
    return {index + count,
            codec_.visit([&](auto rules) { return skipChars(rules, data_, byteLength_, offset, count); })};
}

int32_t StringCursor::count() const {
    return length_ = codec_.visit([&](auto rules) { return countCharsFrom(rules, data_, byteLength_, 0); });
}

}  // namespace kova
