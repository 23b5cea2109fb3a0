/*
 * Drives the tokenizer through hasNext and next, first over a table of texts and then over a
 * buffer that is overwritten after construction. The table writes a field as [x] and a null field
 * as -, so that one string shows the number, order and kind of the fields.
 */
#include <kova/text/string/CStringTokenizerEnum.h>

#include <support/Test.h>

using namespace kova;
using namespace kova::test;

// A separator at the very end opens no further field: "a,b," gives two, and "a,b,," gives three
// with the last null. A zero character ends the text.
TEST_CASE("a text is split at each separator, and an empty field is null") {
    const struct {
        String text;
        wchar_t separator;
        const char* fields;
    } cases[] = {{"a,bc", L',', "[a][bc]"},
                 {"a,,b", L',', "[a]-[b]"},
                 {",a", L',', "-[a]"},
                 {"a,b,", L',', "[a][b]"},
                 {"a,b,,", L',', "[a][b]-"},
                 {",", L',', "-"},
                 {"", L',', ""},
                 {null, L',', ""},
                 {"a,b", L'\0', "[a,b]"},
                 {makeWCharString(L"a,b\0,c", 6), L',', "[a][b]"},
                 {String(L"a,b,c").substring(0, 3), L',', "[a][b]"},
                 {makeUTF8String("\U0001F600\u20AC\u00E4"), L'\u20AC', "[\U0001F600][\u00E4]"}};
    for (const auto& [text, separator, expected] : cases) {
        CStringTokenizerEnum tokenizer(text, separator);
        std::string fields;
        // A null field is not the end, so only hasNext can stop the loop.
        while (tokenizer.hasNext()) {
            const P<IString> field = tokenizer.next();
            fields += field ? "[" + utf8(field) + "]" : "-";
        }
        CHECK(fields == expected);
        CHECK_FALSE(tokenizer.next());
    }
}

TEST_CASE("the fields share the enumerator's own copy of the text") {
    wchar_t buffer[] = L"ab/cd";
    CStringTokenizerEnum tokenizer(static_cast<const wchar_t*>(buffer), L'/');
    buffer[0] = buffer[3] = L'x';

    const String first = tokenizer.next();
    const String second = tokenizer.next();
    CHECK(utf8(first + second) == "abcd");
    // Three units on lies just past a, b and the separator, so both fields are slices of one
    // buffer.
    CHECK(second->getData() == static_cast<const wchar_t*>(first->getData()) + 3);
}
