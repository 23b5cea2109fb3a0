#include <kova/text/encoding/ICharEncoding.h>
#include <kova/text/string/Messages.h>

namespace kova {

String concat(std::initializer_list<String> pieces) {
    String result = String::empty();
    for (const String& piece : pieces) result += piece;
    return result;
}

String fillIn(const String& text, const char* placeholder, const String& value) {
    return (text->hasEncodingId(Latin1EncodingId) ? toUTF8(text) : text).replace(placeholder, value);
}

}  // namespace kova
