/*
 * Times text operations against standard library and Windows functions; the last row instead sets
 * a long URI against a short one to show how parsing time grows. raceText builds the prose once
 * and passes it on as UTF-8, as a String and as a wide string, so that both sides of a row work on
 * the same content.
 */
#include <kova/text/uri/CURI.h>
#include <kova/win32/Api.h>
#include <kova/win32/WideText.h>

#include "Race.h"

#include <memory>
#include <random>
#include <string>

#include <shlwapi.h>

using namespace kova;

namespace bench {

namespace {

/// 1 MiB of UTF-8 prose, in which every tenth word is German, Russian or Japanese.
std::string makeProse() {
    const char* const english[] = {"The",   "and",    "of",      "settings", "folder", "were", "kept",    "in",
                                   "every", "window", "between", "a",        "River,", "it",   "stream.", "then"};
    const char* const others[] = {"Größe", "Übung", "schön", "Привет", "файл", "Москва", "日本語", "ファイル", "設定"};
    std::mt19937 dice;
    std::string prose;
    // The last word may carry the text a few bytes past 1 MiB.
    while (prose.size() < 1 << 20) {
        prose += dice() % 10 ? english[dice() % std::size(english)] : others[dice() % std::size(others)];
        prose += ' ';
    }
    return prose;
}

template <class Text>
Text fromLiteral() {
    const wchar_t* literal = L"twenty-four characters .";
    // Hides the pointer's origin from the compiler, which could otherwise work out the length in
    // advance.
    keep(literal);
    return literal;
}

void literal() {
    race("literal", repeat([] { return fromLiteral<String>(); }), repeat([] { return fromLiteral<std::wstring>(); }));
}

void transcode(const std::string& prose) {
    const String text = makeUTF8String(prose);
    const int size = text->getByteLength();
    race("transcode", repeat([&] { return toUTF16(text); }), repeat([&] {
             const int length = MultiByteToWideChar(CP_UTF8, 0, prose.data(), size, nullptr, 0);
             // The first call only measured the length. The buffer can stay uninitialized because
             // the second call fills all of it.
             auto wide = std::make_unique_for_overwrite<wchar_t[]>(length);
             MultiByteToWideChar(CP_UTF8, 0, prose.data(), size, wide.get(), length);
             return wide;
         }));
}

void find(const String& text, const std::wstring& units) {
    const wchar_t* absent = L"the settlers";
    require(text->find(absent).isNone(), "missing an absent text");
    race("find", repeat([&] { return text->find(absent); }), repeat([&] {
             keep(absent);
             return units.find(absent);
         }));
}

void lower(const String& text, const std::wstring& units) {
    race("lower", repeat([&] { return text->toLowerCase(); }), repeat([&] {
             // CharLowerBuffW works in place, so each call needs a fresh copy; otherwise later
             // calls would get text that is already lower case.
             std::wstring copy = units;
             CharLowerBuffW(copy.data(), static_cast<DWORD>(copy.size()));
             return copy;
         }));
}

void uri() {
    const wchar_t* text = L"http://user@example.org:8080/docs/my%20a/page.html?q=1&r#top";
    require(wcslen(text) == 60 && CURI::create(text)->getPort() == 8080, "parsing a URI");
    race("uri", repeat([&] { return CURI::create(text); }), repeat([&] {
             wchar_t canonical[128];
             // Holds the capacity going in and the length coming out, so it is set again for each
             // call.
             DWORD length = std::size(canonical);
             return UrlCanonicalizeW(text, canonical, &length, 0);
         }));
}

void growth() {
    const auto parse = [](int escapesAndDotSegments) {
        std::wstring text = L"s://host/";
        // Each piece holds two escapes and two dot segments, hence the step of 4: 10,000 gives
        // 2,500 pieces.
        for (int i = 0; i < escapesAndDotSegments; i += 4) text += L"a%20b/%41/./../";
        return repeat([string = makeWCharString(text)] { return CURI::create(string); });
    };
    // The long URI has 16 times the pieces. Linear parsing gives a ratio near 16, quadratic
    // parsing one near 256.
    race("growth", parse(160'000), parse(10'000));
}

}  // namespace

void raceText() {
    const std::string prose = makeProse();
    const String wide = toUTF16(makeUTF8String(prose));
    const std::wstring units(win32::WideText(wide).view());
    literal();
    transcode(prose);
    find(wide, units);
    lower(wide, units);
    uri();
    growth();
}

}  // namespace bench
