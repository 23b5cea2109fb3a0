/*
 * Builds an edited string in two passes: the first adds up the size of the result, the second
 * fills a buffer of that size. Untouched stretches are copied as bytes, and the new text is
 * encoded once for each stretch it replaces. All calls of measure have to come before the first
 * replace, which allocates by the totals, and finish needs at least one replace before it.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/detail/Editing.h>

#include <algorithm>

namespace kova::detail {

Splicer::Splicer(const CString& source, const StringCursor& text)
    : string_(source),
      source_(source.cursor()),
      text_(text),
      textSize_(measureText(text, source_.codec())),
      bytes_(source_.wholeUnits(source_.byteLength())),
      chars_(source_.length()) {}

bool Splicer::needsUTF8() const { return !textSize_.complete && !string_.hasEncodingId(UTF8EncodingId); }

void Splicer::measure(StringPosition start, StringPosition end) {
    // The totals start as those of the whole source: if 2 of 10 bytes give way to a text of 5,
    // bytes_ becomes 10 + 5 - 2 = 13.
    bytes_ += textSize_.bytes - (source_.wholeUnits(end.byteOffset) - source_.wholeUnits(start.byteOffset));
    chars_ += textSize_.chars - (end.charIndex - start.charIndex);
}

void Splicer::replace(StringPosition start, StringPosition end) {
    if (!buffer_) out_ = buffer_.emplace(bytes_, string_.getEncoding()).data();
    copyUpTo(start.byteOffset);
    out_ = encodeText(text_, source_.codec(), out_);
    // Moving past the removed stretch is what leaves it out of the next copy, so stretches must
    // come in ascending order and not overlap.
    copied_ = source_.wholeUnits(end.byteOffset);
}

P<IString> Splicer::finish() {
    copyUpTo(source_.byteLength());
    // Invalid bytes from the two sides of a removal may have joined into a character.
    return buffer_->finish(source_.isUniform() ? static_cast<int32_t>(chars_) : -1);
}

void Splicer::copyUpTo(int32_t offset) {
    out_ = std::copy(source_.data() + copied_, source_.data() + source_.wholeUnits(offset), out_);
}

P<IString> splice(const CString& string, StringPosition at, int32_t removeCount, const StringCursor& text) {
    requireArg(!at.isNone(), "at", "IString::replaceRange");
    StringCursor cursor = string.cursor(at);
    const StringPosition start = cursor.currentPosition();
    cursor.skip(removeCount == -1 ? cursor.rangeLength() : removeCount);

    Splicer splicer(string, text);
    if (splicer.needsUTF8()) {
        // Byte offsets differ in the copy, so the place is looked up again by its character index.
        // removeCount counts characters and stays valid.
        const P<CString> copy = string.makeUTF8Copy();
        return splice(*copy, copy->positionOf(start.charIndex), removeCount, text);
    }
    splicer.measure(start, cursor.currentPosition());
    splicer.replace(start, cursor.currentPosition());
    return splicer.finish();
}

}  // namespace kova::detail
