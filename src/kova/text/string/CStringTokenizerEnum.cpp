/*
 * Keeps the unread text as a view and cuts one field off its front per call.
 */
#include <kova/text/string/CStringTokenizerEnum.h>

#include <algorithm>

namespace kova {

CStringTokenizerEnum::CStringTokenizerEnum(const String& source, wchar_t separator)
    : separator_(separator), copy_(static_cast<const wchar_t*>(toUTF16(source)->getData())) {}

P<IString> CStringTokenizerEnum::next() {
    const std::wstring_view field = rest_.substr(0, rest_.find(separator_));
    // The last field has no separator to skip: with "b" left, 2 is capped to 1.
    rest_.remove_prefix(std::min(field.size() + 1, rest_.size()));
    if (field.empty()) return nullptr;
    return borrowWCharString(field.data(), static_cast<int32_t>(field.size())).get();
}

}  // namespace kova
