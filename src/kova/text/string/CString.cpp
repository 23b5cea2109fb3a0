// A string's bytes and positions. Its other operations are in CStringOperations.cpp.
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/text/encoding/Encodings.h>
#include <kova/text/string/CString.h>
#include <kova/text/string/detail/TextBuffer.h>
#include <kova/text/string/detail/Transcoding.h>

#include <algorithm>

namespace kova {

namespace {

constexpr const char* constructing = "CString::CString";
// Aligned and sized as one CodePoint, so data_ has an address to hold when there are no bytes.
// Being static, it can be borrowed for good, and must not reach delete[].
alignas(CodePoint) constexpr uint8_t noText[sizeof(CodePoint)] = {};

}  // namespace

// If a check in the body throws, the destructor does not run, so bytes offered for adoption still
// belong to the caller.
CString::CString(const void* data, int32_t byteLength, int32_t charCount, bool terminated, ICharEncoding* encoding,
                 StringMode mode)
    : data_(data ? static_cast<const uint8_t*>(data) : noText),
      byteLength_(byteLength),
      charCount_(charCount),
      encoding_(requireNotNull(encoding, "encoding", constructing), true),
      codec_(*encoding) {
    requireArg(data || byteLength == 0, "data", constructing);
    requireArg(byteLength >= -1 && charCount >= -1, "length", constructing);
    // Settled before the copy below, which needs the real size. Null data does not get here with
    // -1.
    if (byteLength == -1) byteLength_ = encoding->getTerminatedSize(data_);

    if (mode == StringMode::Adopt || mode == StringMode::Borrow) {
        terminated_ = terminated;
        // Null data left data_ at the static noText, which must not be freed even in Adopt mode.
        ownsBuffer_ = data && mode == StringMode::Adopt;
    } else {
        // terminated_ and ownsBuffer_ keep their default of true on this branch.
        detail::TextBuffer buffer(byteLength_, encoding);
        std::copy_n(data_, byteLength_, buffer.data());
        data_ = buffer.release();
    }
    if (charCount == -1) charCount_ = encoding->countChars(data_, byteLength_);
}

// One Latin-1 character is one byte, so `length` serves as both counts: 5 gives 5 bytes and 5
// characters, while -1 has both worked out.
CString::CString(const char* data, int32_t length, StringMode mode)
    : CString(data, length, length, length == -1, getLatin1Encoding().get(), mode) {}

CString::CString(const IString* source, ICharEncoding* target)
    : encoding_(requireNotNull(target, "target", constructing), true), codec_(*target) {
    const StringCursor text(source);
    // One pass measures and a second writes, both with the same codec, so the buffer is made once.
    // Characters that the target cannot hold leave `size.chars` below the length of the source.
    const detail::EncodedSize size = measureText(text, codec_);
    detail::TextBuffer buffer(size.bytes, target);
    encodeText(text, codec_, buffer.data());
    byteLength_ = buffer.byteLength();
    charCount_ = size.chars;
    data_ = buffer.release();
}

CString::CString(const CString& other)
    : CString(other.data_, other.byteLength_, other.charCount_, true, other.encoding_.get(), StringMode::Copy) {}

CString::~CString() {
    // An adopted buffer may have been made as an array of any unit.
    if (ownsBuffer_) ::operator delete[](const_cast<uint8_t*>(data_));
}

StringCursor CString::cursor(StringPosition at) const {
    StringCursor result = cursor();
    if (at != StringPosition::start) result.seek(at);
    return result;
}

P<IString> CString::makeEmpty() const { return newInstance(noText, 0, 0, false, encoding_.get(), StringMode::Borrow); }

P<CString> CString::makeUTF8Copy() const { return newInstance(this, getUTF8Encoding().get()); }

P<IString> CString::toTerminated() const {
    if (terminated_) return share();
    // The copy constructor gives the bytes a buffer of their own, so a slice's result no longer
    // depends on the slice's owner.
    return newInstance(*this);
}

int32_t CString::compareTo(const IBase* other) const {
    if (const IString* text = dynamicCast<IString>(other)) return compare(String(text), StringPosition::start, -1);
    // This is never 0: an object that failed the cast cannot have this string's type, so one of
    // the two sorts first.
    return typeid(*this).before(typeid(*other)) ? -1 : 1;
}

StringPosition CString::positionOf(int32_t index) const {
    return index == -1 ? StringPosition::none : cursor().positionAhead(index);
}

StringPosition CString::advance(StringPosition position, int32_t count) const {
    if (count == 0) return position;
    StringCursor at = cursor(position);
    if (count < 0) {
        // Going back means counting again from the start: index 7 and a count of -3 lead ahead to
        // index 4.
        const int32_t index = at.currentPosition().charIndex + count;
        // Index 2 and a count of -3 give -1, which positionOf would otherwise turn into `none`.
        requireArg(index >= 0, "count", "IString::advance");
        return positionOf(index);
    }
    at.skip(count);
    return at.currentPosition();
}

bool CString::canIterateBackward() const { return encoding_->canDecodeBackward(); }

CodePoint CString::nextChar(StringPosition& position) const {
    requireArg(!position.isNone(), "position", "IString::nextChar");
    if (position.charIndex >= charCount_) return 0;
    StringCursor at = cursor(position);
    CodePoint c;
    if (!at.read(c)) return 0;
    position = at.currentPosition();
    return c;
}

CodePoint CString::previousChar(StringPosition& position) const {
    requireArg(!position.isNone(), "position", "IString::previousChar");
    // Tested before the encoding is, so at the start of the text there is a 0 rather than an
    // exception.
    if (position.charIndex == 0) return 0;
    if (!canIterateBackward()) throw CMethodNotImplementedError();
    StringCursor at = cursor(position);
    CodePoint c;
    const bool found = at.readBack(c);
    // Unlike nextChar, this stores the cursor's position even when nothing was read.
    position = at.currentPosition();
    return found ? c : 0;
}

CodePoint CString::getChar(int32_t index) const { return getChar(positionOf(index)); }

CodePoint CString::getChar(StringPosition position) const {
    requireArg(!position.isNone(), "position", "IString::getChar");
    CodePoint c;
    return cursor(position).read(c) ? c : 0;
}

CodePoint CString::getCharChecked(int32_t index) const { return index < 0 ? 0 : getCharChecked(positionOf(index)); }

CodePoint CString::getCharChecked(StringPosition position) const {
    // With 3 characters, indexes 0 to 2 reach getChar, and 3 or -1 gives 0.
    return position.charIndex >= 0 && position.charIndex < charCount_ ? getChar(position) : 0;
}

P<IString> CString::substring(StringPosition from, StringPosition to) const {
    requireArg(!from.isNone(), "from", "IString::substring");
    from = cursor(from).currentPosition();
    to = cursor(to).currentPosition();
    // Invalid bytes give one character several positions, and any two of them mark an empty stretch.
    if (from.charIndex == to.charIndex) to.byteOffset = std::max(from.byteOffset, to.byteOffset);
    // The slice's two lengths are differences of these fields, so neither may come out negative.
    requireArg(from.charIndex <= to.charIndex && from.byteOffset <= to.byteOffset, "to", "IString::substring");
    return P<CStringSlice>::adopt(new CStringSlice(*this, from, to));
}

// It holds the parent's owner rather than the parent, so `data` must lie in bytes which that owner
// keeps alive.
CStringSlice::CStringSlice(const void* data, int32_t byteLength, int32_t charCount, ICharEncoding* encoding,
                           const CString* parent)
    : TObject(data, byteLength, charCount, false, encoding, StringMode::Borrow),
      parent_(requireNotNull(parent, "parent", "CStringSlice::CStringSlice")->getOwner()) {}

}  // namespace kova
