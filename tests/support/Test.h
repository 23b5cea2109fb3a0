#pragma once

#include <kova/core/errors/CException.h>
#include <kova/text/string/String.h>

#include <string>

#include <doctest/doctest.h>

namespace kova::test {

/// The text in UTF-8. Comparing this keeps a test's verdict apart from `String`'s own comparison.
std::string utf8(const String& text);

/// The description of the `Error` that `work` throws, in UTF-8. Any other outcome fails the test.
template <class Error = CException, class Work>
std::string descriptionOf(Work work) {
    try {
        work();
    } catch (const Error& error) {
        return utf8(error.getDescription());
    }
    FAIL("nothing was thrown");
    return {};
}

/// `text`, `count` times over.
std::string repeated(std::string_view text, int count);

/// The number of references to an object.
int32_t referenceCount(const IBase* object);

/// `prefix` with an ending that no other test, run or call has: for keys, mutexes, services and recycled files.
std::wstring uniqueName(std::wstring_view prefix);

}  // namespace kova::test

template <>
struct doctest::StringMaker<kova::String> {
    static doctest::String convert(const kova::String& text) {
        return text->isNull() ? "null" : ('"' + kova::test::utf8(text) + '"').c_str();
    }
};

template <>
struct doctest::StringMaker<kova::StringPosition> {
    static doctest::String convert(kova::StringPosition position) {
        return ("(" + std::to_string(position.charIndex) + ", " + std::to_string(position.byteOffset) + ")").c_str();
    }
};

template <>
struct doctest::StringMaker<std::wstring> {
    static doctest::String convert(const std::wstring& text) {
        return StringMaker<kova::String>::convert(kova::makeWCharString(text));
    }
};
