#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/encoding/Encodings.h>
#include <kova/text/string/EncodedStrings.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/Api.h>

#include <support/GuardedBytes.h>
#include <support/Test.h>

#include <clocale>
#include <cwchar>
#include <functional>
#include <random>

using namespace kova;
using namespace kova::test;

TEST_CASE("a missing text is the null string of an encoding, which is not the empty string") {
    const struct {
        String string;
        uint32_t id;
    } cases[] = {
        {null, 0x38465455},
        {static_cast<const char*>(nullptr), UTF8EncodingId},
        {P<IString>(), UTF8EncodingId},
        {static_cast<char*>(nullptr), 0x47504443},
        {static_cast<const wchar_t*>(nullptr), 0x36314655},
        {static_cast<wchar_t*>(nullptr), UTF16EncodingId},
        {static_cast<const CodePoint*>(nullptr), 0x32334655},
        {makeLatin1String(nullptr), 0x3154414C},
        {toUTF16(null), UTF16EncodingId},
        {toCodePage(makeUTF32String(nullptr)), CodePageEncodingId},
    };
    for (const auto& [string, id] : cases) {
        CHECK(string->getEncodingId() == id);
        CHECK((string->isNull() && string->isEmpty() && string->isTerminated()));
    }
    for (const String& empty : {String::empty(), String().substring(0), String() + "", utf8ToWCharString(nullptr),
                                makeWCharString(std::wstring_view())}) {
        CHECK((!empty->isNull() && empty->isEmpty()));
    }
}

TEST_CASE("constant characters are borrowed, buffers are copied, and adopted ones are kept") {
    wchar_t wide[] = L"a\U0001F600b";
    char narrow[] = "caf\xE9";
    CHECK(String(static_cast<const wchar_t*>(wide))->getData() == wide);
    CHECK(String(static_cast<const char*>(narrow))->getData() == narrow);

    const String borrowed = borrowWCharString(wide, 3);
    CHECK(borrowed->getData() == wide);
    CHECK(borrowed->getLength() == 2);
    CHECK(!borrowed->isTerminated());

    const String wideCopy = wide, narrowCopy = narrow;
    wide[0] = narrow[0] = 'X';
    CHECK(utf8(wideCopy) == "a\U0001F600b");
    CHECK(utf8(narrowCopy) == "café");

    auto* buffer = new wchar_t[]{L'o', L'k', 0};
    CHECK(adoptWCharString(buffer)->getData() == buffer);
    CHECK(utf8(adoptCPString(new char[]{'o', 'k', 0})) == "ok");
}

TEST_CASE("handles share one object, and an edit leaves it alone") {
    String text = L"abc";
    const String same = text;
    CHECK(same.get() == text.get());
    CHECK(toUTF16(text).get() == text.get());

    text += "\xE9";
    CHECK(utf8("<" + text + L">") == "<abcé>");
    CHECK(utf8(same) == "abc");
    CHECK((same + "").get() != same.get());

    const String taken = std::move(text);
    CHECK(String(text)->isNull());
}

TEST_CASE("a slice shares the bytes of their owner, however many slices lie between") {
    String slice = makeUTF8String(std::string(100'000, 'x') + "end");
    const auto* bytes = static_cast<const char*>(slice->getData());
    for (int i = 0; i < 100'000; ++i) slice = slice.substring(1);
    CHECK(slice->getData() == bytes + 100'000);
    CHECK(!slice->isTerminated());
    CHECK(utf8(slice) == "end");
}

TEST_CASE("a set or a list without a count gets one on first use") {
    const CharSet set(L",\U0001F600;");
    const char* const items[] = {"b", "a", nullptr};
    const StringList list(items);
    CHECK(String("a;b")->findFirstOf(set).charIndex == 1);
    CHECK(String("a;b")->countAny(list) == 2);
    CHECK(set.count == 4);
    CHECK(list.count == 2);
    CHECK(String("a;b")->findFirstOf(CharSet(",;", 1)).isNone());
}

TEST_CASE("a set with a count is only read, so that threads may share it") {
    const GuardedBytes page(std::string(sizeof(CharSet<char>), 0));
    const auto* set = new (page.data()) CharSet(",;", 2);
    DWORD before;
    REQUIRE(VirtualProtect(page.data(), page.size(), PAGE_READONLY, &before));
    CHECK(String("a;b")->findFirstOf(*set).charIndex == 1);
}

TEST_CASE("a copy of a text that ends inside a unit is terminated for a reader of whole units") {
    const std::wstring units(80, L'a');
    for (int32_t bytes = 1; bytes < 160; bytes += 2) {
        const String cut = CWCharString::newInstance(units.data(), bytes);
        CHECK(cut->getByteLength() == bytes);
        CHECK(std::wcslen(static_cast<const wchar_t*>(cut->getData())) == (bytes + 1u) / 2);
    }
}

TEST_CASE("arguments outside the string are refused") {
    for (const String& s : {String("abc"), makeUTF8String("aéc")}) {
        const char* const nothing = nullptr;
        const std::function<void()> calls[] = {
            [&] { s->getChar(4); },
            [&] { s->getChar(-1); },
            [&] { s->positionOf(-2); },
            [&] { s->advance(StringPosition::start, 4); },
            [&] { s->advance(s->positionOf(1), INT32_MAX); },
            [&] { s->advance(s->positionOf(1), INT32_MIN); },
            [&] { s->advance(s->positionOf(1), -2); },
            [&] { s->substring(2, 1); },
            [&] { s->substring(-1); },
            [&] { s->substring(0, 4); },
            [&] { s->compare("a", 4); },
            [&] {
                s->find("a", StringPosition{1, 9});
            },
            [&] { s->findLast("a", 4); },
            [&] { s->replaceRange(1, 3, "x"); },
            [&] { s->replaceRange(1, -2, "x"); },
            [&] { s->replaceRange(s->find("absent"), 0, "x"); },
            [&] { s->append(nothing); },
            [&] { s->collate(nothing); },
            [&] { s->findFirstOf(CharSet(nothing)); },
            [&] { s->findAny(StringList(&nothing, 1)); },
            [&] { makeUTF8String("a", -2); },
        };
        for (const auto& call : calls) {
            CAPTURE(&call - calls);
            CHECK_THROWS_AS(call(), CInvalidArgError);
        }
        CHECK(s->positionOf(4) == StringPosition{4, -1});
        CHECK(s->getCharChecked(4) + s->getCharChecked(-7) == 0);
    }
    StringPosition end{3, 3};
    CHECK_THROWS_AS(String("abc")->previousChar(end), CMethodNotImplementedError);
}

TEST_CASE("made-up positions give an error or some result, but never lead outside the bytes") {
    const GuardedBytes bytes(std::string_view("a\0\xC3\xA9\x00\xD8\x00\xDC"
                                              "b\0\0\0\xE2",
                                              13));
    std::mt19937 dice(1);
    const auto anywhere = [&] { return StringPosition{int(dice() % 12) - 2, int(dice() % 18) - 2}; };
    int accepted = 0;
    for (ICharEncoding* encoding : std::initializer_list<ICharEncoding*>{
             getUTF8Encoding().get(), getUTF16Encoding().get(), getUTF32Encoding().get()}) {
        const String whole = CString::newInstance(bytes.data(), bytes.size(), -1, false, encoding, StringMode::Borrow);
        for (int round = 0; round < 3000; ++round) {
            try {
                const String slice = whole.substring(anywhere(), round % 2 ? anywhere() : StringPosition::none);
                CHECK(slice->getByteLength() <= bytes.size());
                ++accepted;
                slice->toUpperCase()->replace("B", "xyz")->trimEnd(CharSet("z"));
                toUTF16(slice->replace('b', 0x20AC));
                slice->findLast("b\xE9");
                slice->replaceRange(anywhere(), -1, L"x");
            } catch (const CInvalidArgError&) {
            }
        }
    }
    CHECK(accepted > 100);
}

TEST_CASE("a result too large for 32 bits is refused before it is allocated") {
    const String large = makeUTF8String(std::string(66'000, 'a'));
    CHECK_THROWS_AS(large.replace("a", large), COutOfmemoryException);
    CHECK_THROWS_AS(makeWCharString(L"a", 0x40000000), COutOfmemoryException);
    CHECK_THROWS_AS(makeLatin1String("a", INT32_MAX), COutOfmemoryException);

    // Only the lengths of this one are ever looked at.
    const String huge = CLatin1String::newInstance("a", INT32_MAX - 2, StringMode::Borrow);
    CHECK_THROWS_AS(huge + "abc", COutOfmemoryException);
}

TEST_CASE("of all ASCII, case mapping changes the letters alone, in units of every size") {
    std::u32string ascii, lower, upper;
    for (char32_t c = 1; c < 0x80; ++c) {
        ascii += c;
        lower += c >= 'A' && c <= 'Z' ? c + 32 : c;
        upper += c >= 'a' && c <= 'z' ? c - 32 : c;
    }
    const auto make = [](const std::u32string& text) {
        return String(reinterpret_cast<const CodePoint*>(text.c_str()));
    };
    for (const String& text : {make(ascii), toUTF16(make(ascii)), toUTF8(make(ascii))}) {
        CHECK(utf8(text->toLowerCase()) == utf8(make(lower)));
        CHECK(utf8(text->toUpperCase()) == utf8(make(upper)));
    }
}

TEST_CASE("collation ignores case, and strings sort among other objects") {
    CHECK(String("abc")->collate(L"ABC") == 0);
    CHECK(String("abc")->collate("ABD") < 0);
    CHECK(String(L"Ж")->collateIgnoreCase(makeUTF8String("ж")) == 0);

    CHECK(String("abd")->compareTo(String(L"abc").get()) == 1);
    CHECK(std::abs(String("abc")->compareTo(getUTF8Encoding().get())) == 1);
    CHECK_THROWS_AS(String("abc")->compareTo(nullptr), std::bad_typeid);
}

TEST_CASE("the code page does not follow the host's locale") {
    REQUIRE(std::setlocale(LC_ALL, "Russian_Russia.1251"));
    CHECK(utf8("\xE9") == "é");
    CHECK(toCodePage(L"Ж")->isEmpty());
    std::setlocale(LC_ALL, "C");
}

TEST_CASE("messages lose no character to a Latin-1 piece") {
    CHECK(utf8(concat({makeLatin1String("\xE9 "), L"€"})) == "é €");
    CHECK(utf8(fillIn(makeLatin1String("<%FILE%>"), "%FILE%", L"€")) == "<€>");
}
