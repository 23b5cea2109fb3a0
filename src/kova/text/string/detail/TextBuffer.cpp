/*
 * Allocates the bytes of a new string together with its terminator, and hands them to a CString
 * that adopts them.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/CString.h>
#include <kova/text/string/detail/TextBuffer.h>

#include <algorithm>
#include <limits>

namespace kova::detail {

int32_t toByteLength(int64_t count, int32_t unitSize) {
    if (count == -1) return -1;
    requireArg(count >= 0, "length", "CString::CString");
    // The product is formed in 64 bits so that the limit can be checked before narrowing:
    // 1,500,000,000 units of 2 bytes make 3,000,000,000 and throw.
    const int64_t bytes = count * unitSize;
    if (bytes > std::numeric_limits<int32_t>::max()) throw COutOfmemoryException("The string is too long.", bytes);
    return static_cast<int32_t>(bytes);
}

TextBuffer::TextBuffer(int64_t byteLength, P<ICharEncoding> encoding)
    : byteLength_(toByteLength(byteLength)), encoding_(std::move(encoding)) {
    // Checked again with the terminator, which can push a text that just fits over the limit.
    const int32_t size = toByteLength(byteLength + encoding_->getEncodedSize(0));
    // After a text that ends inside a unit, a reader of whole units looks for the terminator a little further on.
    constexpr size_t slack = sizeof(CodePoint) - 1;
    bytes_ = std::make_unique_for_overwrite<uint8_t[]>(size + slack);
    std::fill_n(data() + size, slack, 0);
    encoding_->encode(0, data(), size, byteLength_);
}

void TextBuffer::endAt(const uint8_t* end) {
    byteLength_ = static_cast<int32_t>(end - data());
    // The terminator moves along with the new end.
    encoding_->encode(0, data(), byteLength_ + encoding_->getEncodedSize(0), byteLength_);
}

P<IString> TextBuffer::finish(int32_t charCount) {
    P<IString> string = CString::newInstance(data(), byteLength_, charCount, true, encoding_.get(), StringMode::Adopt);
    // Released only after newInstance has returned, so that bytes_ still owns the memory if it
    // throws.
    release();
    return string;
}

}  // namespace kova::detail
