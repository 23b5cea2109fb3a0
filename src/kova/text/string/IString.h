#pragma once

#include <kova/core/object/IComparable.h>
#include <kova/core/object/P.h>
#include <kova/text/string/CharSet.h>
#include <kova/text/string/StringPosition.h>
#include <kova/text/unicode/CodePoint.h>

#include <cstdint>

namespace kova {

class ICharEncoding;

/// A text that never changes, so any number of threads may read it. It is usually held in a `String`.
///
/// - Operations work on code points, whatever the encodings on either side, and pass over invalid bytes.
/// - A `wchar_t` argument is UTF-16 and a `char` argument Latin-1. Both end at a 0 unit.
/// - A place is a position or a character index. The none position and the index -1 mean the end, but are outside the
///   string as the place of a character, the start of a slice or the place of an edit.
/// - An `IgnoreCase` twin compares the simple lower-case mappings, and is otherwise the same.
/// - `which`, if given, receives the index of the list item or set member that matched, or -1.
/// - An edit keeps this string's encoding, or gives UTF-8 if that cannot hold the new text. Latin-1 writes '?'.
/// - A null argument or a place outside the string throws CInvalidArgError, and a result of 2 GiB or more throws
///   COutOfmemoryException.
class IString : public virtual IComparable {
public:
    /// The position of a character: none for -1, the end for the length, and beyond that one with the byte offset -1.
    virtual StringPosition positionOf(int32_t index) const = 0;

    /// The position `count` characters further on, or back if that is negative.
    virtual StringPosition advance(StringPosition position, int32_t count) const = 0;

    /// Whether `previousChar` works. It does in every encoding but the code page.
    virtual bool canIterateBackward() const = 0;

    /// Returns the character at `position` and moves past it; 0 at the end.
    virtual CodePoint nextChar(StringPosition& position) const = 0;

    /// Moves back by one character and returns it; 0 at the start. Throws CMethodNotImplementedError where it cannot.
    virtual CodePoint previousChar(StringPosition& position) const = 0;

    /// The character at a place; 0 at the end.
    virtual CodePoint getChar(int32_t index) const = 0;
    virtual CodePoint getChar(StringPosition position) const = 0;

    /// The character at a place; 0 anywhere outside the string.
    virtual CodePoint getCharChecked(int32_t index) const = 0;
    virtual CodePoint getCharChecked(StringPosition position) const = 0;

    /// A hash of the code points, so the same in every encoding. It is below 2^31.
    virtual uint32_t hashCode() const = 0;

    /// -1, 0 or 1 as this string, from `from` on, sorts before, with or after `text`, code point by code point.
    /// At most `maxCount` characters of each take part; -1 is no limit.
    virtual int32_t compare(const wchar_t* text, StringPosition from = StringPosition::start,
                            int32_t maxCount = -1) const = 0;
    virtual int32_t compare(const wchar_t* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual int32_t compare(const char* text, StringPosition from = StringPosition::start,
                            int32_t maxCount = -1) const = 0;
    virtual int32_t compare(const char* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual int32_t compare(const String& text, StringPosition from = StringPosition::start,
                            int32_t maxCount = -1) const = 0;
    virtual int32_t compare(const String& text, int32_t from, int32_t maxCount = -1) const = 0;

    virtual int32_t compareIgnoreCase(const wchar_t* text, StringPosition from = StringPosition::start,
                                      int32_t maxCount = -1) const = 0;
    virtual int32_t compareIgnoreCase(const wchar_t* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual int32_t compareIgnoreCase(const char* text, StringPosition from = StringPosition::start,
                                      int32_t maxCount = -1) const = 0;
    virtual int32_t compareIgnoreCase(const char* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual int32_t compareIgnoreCase(const String& text, StringPosition from = StringPosition::start,
                                      int32_t maxCount = -1) const = 0;
    virtual int32_t compareIgnoreCase(const String& text, int32_t from, int32_t maxCount = -1) const = 0;

    /// Below 0, 0 or above 0 in the order of the C runtime's locale. Both forms ignore case.
    virtual int32_t collate(const wchar_t* text) const = 0;
    virtual int32_t collate(const char* text) const = 0;
    virtual int32_t collate(const String& text) const = 0;

    virtual int32_t collateIgnoreCase(const wchar_t* text) const = 0;
    virtual int32_t collateIgnoreCase(const char* text) const = 0;
    virtual int32_t collateIgnoreCase(const String& text) const = 0;

    /// Whether `compare` gives 0.
    virtual bool equals(const wchar_t* text, StringPosition from = StringPosition::start,
                        int32_t maxCount = -1) const = 0;
    virtual bool equals(const wchar_t* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual bool equals(const char* text, StringPosition from = StringPosition::start, int32_t maxCount = -1) const = 0;
    virtual bool equals(const char* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual bool equals(const String& text, StringPosition from = StringPosition::start,
                        int32_t maxCount = -1) const = 0;
    virtual bool equals(const String& text, int32_t from, int32_t maxCount = -1) const = 0;

    virtual bool equalsIgnoreCase(const wchar_t* text, StringPosition from = StringPosition::start,
                                  int32_t maxCount = -1) const = 0;
    virtual bool equalsIgnoreCase(const wchar_t* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual bool equalsIgnoreCase(const char* text, StringPosition from = StringPosition::start,
                                  int32_t maxCount = -1) const = 0;
    virtual bool equalsIgnoreCase(const char* text, int32_t from, int32_t maxCount = -1) const = 0;
    virtual bool equalsIgnoreCase(const String& text, StringPosition from = StringPosition::start,
                                  int32_t maxCount = -1) const = 0;
    virtual bool equalsIgnoreCase(const String& text, int32_t from, int32_t maxCount = -1) const = 0;

    /// Whether `text` stands at `at`. An empty text stands everywhere.
    virtual bool startsWith(const wchar_t* text, StringPosition at = StringPosition::start) const = 0;
    virtual bool startsWith(const wchar_t* text, int32_t at) const = 0;
    virtual bool startsWith(const char* text, StringPosition at = StringPosition::start) const = 0;
    virtual bool startsWith(const char* text, int32_t at) const = 0;
    virtual bool startsWith(const String& text, StringPosition at = StringPosition::start) const = 0;
    virtual bool startsWith(const String& text, int32_t at) const = 0;

    virtual bool startsWithIgnoreCase(const wchar_t* text, StringPosition at = StringPosition::start) const = 0;
    virtual bool startsWithIgnoreCase(const wchar_t* text, int32_t at) const = 0;
    virtual bool startsWithIgnoreCase(const char* text, StringPosition at = StringPosition::start) const = 0;
    virtual bool startsWithIgnoreCase(const char* text, int32_t at) const = 0;
    virtual bool startsWithIgnoreCase(const String& text, StringPosition at = StringPosition::start) const = 0;
    virtual bool startsWithIgnoreCase(const String& text, int32_t at) const = 0;

    virtual bool endsWith(const wchar_t* text) const = 0;
    virtual bool endsWith(const char* text) const = 0;
    virtual bool endsWith(const String& text) const = 0;

    virtual bool endsWithIgnoreCase(const wchar_t* text) const = 0;
    virtual bool endsWithIgnoreCase(const char* text) const = 0;
    virtual bool endsWithIgnoreCase(const String& text) const = 0;

    /// The first occurrence at or after `from`, or none. An empty text is found at `from`.
    virtual StringPosition find(CodePoint c, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition find(CodePoint c, int32_t from) const = 0;
    virtual StringPosition find(const wchar_t* text, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition find(const wchar_t* text, int32_t from) const = 0;
    virtual StringPosition find(const char* text, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition find(const char* text, int32_t from) const = 0;
    virtual StringPosition find(const String& text, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition find(const String& text, int32_t from) const = 0;

    virtual StringPosition findIgnoreCase(CodePoint c, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition findIgnoreCase(CodePoint c, int32_t from) const = 0;
    virtual StringPosition findIgnoreCase(const wchar_t* text, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition findIgnoreCase(const wchar_t* text, int32_t from) const = 0;
    virtual StringPosition findIgnoreCase(const char* text, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition findIgnoreCase(const char* text, int32_t from) const = 0;
    virtual StringPosition findIgnoreCase(const String& text, StringPosition from = StringPosition::start) const = 0;
    virtual StringPosition findIgnoreCase(const String& text, int32_t from) const = 0;

    /// The first occurrence of any item; of several at one place, the earlier item.
    virtual StringPosition findAny(const StringList<wchar_t>& list, StringPosition from = StringPosition::start,
                                   int32_t* which = nullptr) const = 0;
    virtual StringPosition findAny(const StringList<wchar_t>& list, int32_t from, int32_t* which = nullptr) const = 0;
    virtual StringPosition findAny(const StringList<char>& list, StringPosition from = StringPosition::start,
                                   int32_t* which = nullptr) const = 0;
    virtual StringPosition findAny(const StringList<char>& list, int32_t from, int32_t* which = nullptr) const = 0;
    virtual StringPosition findAny(const StringList<IString>& list, StringPosition from = StringPosition::start,
                                   int32_t* which = nullptr) const = 0;
    virtual StringPosition findAny(const StringList<IString>& list, int32_t from, int32_t* which = nullptr) const = 0;

    /// The first character that is a member.
    virtual StringPosition findFirstOf(const CharSet<wchar_t>& set, StringPosition from = StringPosition::start,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOf(const CharSet<wchar_t>& set, int32_t from, int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOf(const CharSet<char>& set, StringPosition from = StringPosition::start,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOf(const CharSet<char>& set, int32_t from, int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOf(const CharSet<CodePoint>& set, StringPosition from = StringPosition::start,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOf(const CharSet<CodePoint>& set, int32_t from, int32_t* which = nullptr) const = 0;

    virtual StringPosition findAnyIgnoreCase(const StringList<wchar_t>& list,
                                             StringPosition from = StringPosition::start,
                                             int32_t* which = nullptr) const = 0;
    virtual StringPosition findAnyIgnoreCase(const StringList<wchar_t>& list, int32_t from,
                                             int32_t* which = nullptr) const = 0;
    virtual StringPosition findAnyIgnoreCase(const StringList<char>& list, StringPosition from = StringPosition::start,
                                             int32_t* which = nullptr) const = 0;
    virtual StringPosition findAnyIgnoreCase(const StringList<char>& list, int32_t from,
                                             int32_t* which = nullptr) const = 0;
    virtual StringPosition findAnyIgnoreCase(const StringList<IString>& list,
                                             StringPosition from = StringPosition::start,
                                             int32_t* which = nullptr) const = 0;
    virtual StringPosition findAnyIgnoreCase(const StringList<IString>& list, int32_t from,
                                             int32_t* which = nullptr) const = 0;

    virtual StringPosition findFirstOfIgnoreCase(const CharSet<wchar_t>& set,
                                                 StringPosition from = StringPosition::start,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOfIgnoreCase(const CharSet<wchar_t>& set, int32_t from,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOfIgnoreCase(const CharSet<char>& set, StringPosition from = StringPosition::start,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOfIgnoreCase(const CharSet<char>& set, int32_t from,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOfIgnoreCase(const CharSet<CodePoint>& set,
                                                 StringPosition from = StringPosition::start,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findFirstOfIgnoreCase(const CharSet<CodePoint>& set, int32_t from,
                                                 int32_t* which = nullptr) const = 0;

    /// The last occurrence that starts at or before `upTo`, or none.
    virtual StringPosition findLast(const wchar_t* text, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLast(const wchar_t* text, int32_t upTo) const = 0;
    virtual StringPosition findLast(const char* text, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLast(const char* text, int32_t upTo) const = 0;
    virtual StringPosition findLast(const String& text, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLast(const String& text, int32_t upTo) const = 0;
    virtual StringPosition findLast(CodePoint c, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLast(CodePoint c, int32_t upTo) const = 0;

    virtual StringPosition findLastIgnoreCase(const wchar_t* text,
                                              StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLastIgnoreCase(const wchar_t* text, int32_t upTo) const = 0;
    virtual StringPosition findLastIgnoreCase(const char* text, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLastIgnoreCase(const char* text, int32_t upTo) const = 0;
    virtual StringPosition findLastIgnoreCase(const String& text, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLastIgnoreCase(const String& text, int32_t upTo) const = 0;
    virtual StringPosition findLastIgnoreCase(CodePoint c, StringPosition upTo = StringPosition::none) const = 0;
    virtual StringPosition findLastIgnoreCase(CodePoint c, int32_t upTo) const = 0;

    /// The last occurrence of any item; of several at one place, the earlier item.
    virtual StringPosition findLastAny(const StringList<wchar_t>& list, StringPosition upTo = StringPosition::none,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAny(const StringList<wchar_t>& list, int32_t upTo,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAny(const StringList<char>& list, StringPosition upTo = StringPosition::none,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAny(const StringList<char>& list, int32_t upTo, int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAny(const StringList<IString>& list, StringPosition upTo = StringPosition::none,
                                       int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAny(const StringList<IString>& list, int32_t upTo,
                                       int32_t* which = nullptr) const = 0;

    /// The last character that is a member.
    virtual StringPosition findLastOf(const CharSet<wchar_t>& set, StringPosition upTo = StringPosition::none,
                                      int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOf(const CharSet<wchar_t>& set, int32_t upTo, int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOf(const CharSet<char>& set, StringPosition upTo = StringPosition::none,
                                      int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOf(const CharSet<char>& set, int32_t upTo, int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOf(const CharSet<CodePoint>& set, StringPosition upTo = StringPosition::none,
                                      int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOf(const CharSet<CodePoint>& set, int32_t upTo, int32_t* which = nullptr) const = 0;

    virtual StringPosition findLastAnyIgnoreCase(const StringList<wchar_t>& list,
                                                 StringPosition upTo = StringPosition::none,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAnyIgnoreCase(const StringList<wchar_t>& list, int32_t upTo,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAnyIgnoreCase(const StringList<char>& list,
                                                 StringPosition upTo = StringPosition::none,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAnyIgnoreCase(const StringList<char>& list, int32_t upTo,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAnyIgnoreCase(const StringList<IString>& list,
                                                 StringPosition upTo = StringPosition::none,
                                                 int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastAnyIgnoreCase(const StringList<IString>& list, int32_t upTo,
                                                 int32_t* which = nullptr) const = 0;

    virtual StringPosition findLastOfIgnoreCase(const CharSet<wchar_t>& set, StringPosition upTo = StringPosition::none,
                                                int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOfIgnoreCase(const CharSet<wchar_t>& set, int32_t upTo,
                                                int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOfIgnoreCase(const CharSet<char>& set, StringPosition upTo = StringPosition::none,
                                                int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOfIgnoreCase(const CharSet<char>& set, int32_t upTo,
                                                int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOfIgnoreCase(const CharSet<CodePoint>& set,
                                                StringPosition upTo = StringPosition::none,
                                                int32_t* which = nullptr) const = 0;
    virtual StringPosition findLastOfIgnoreCase(const CharSet<CodePoint>& set, int32_t upTo,
                                                int32_t* which = nullptr) const = 0;

    /// The characters from `from` up to, but without, `to`: a slice, which shares this string's bytes and keeps them
    /// alive. It is not terminated.
    virtual P<IString> substring(StringPosition from, StringPosition to = StringPosition::none) const = 0;
    virtual P<IString> substring(int32_t from, int32_t to = -1) const = 0;

    /// A new string with `text` at its end.
    virtual P<IString> append(const wchar_t* text) const = 0;
    virtual P<IString> append(const char* text) const = 0;
    virtual P<IString> append(const String& text) const = 0;

    /// A new string with `text` at its start.
    virtual P<IString> prepend(const wchar_t* text) const = 0;
    virtual P<IString> prepend(const char* text) const = 0;
    virtual P<IString> prepend(const String& text) const = 0;

    /// A new string with `text` in place of `removeCount` characters at `at`; -1 removes to the end.
    virtual P<IString> replaceRange(StringPosition at, int32_t removeCount, const wchar_t* text) const = 0;
    virtual P<IString> replaceRange(int32_t at, int32_t removeCount, const wchar_t* text) const = 0;
    virtual P<IString> replaceRange(StringPosition at, int32_t removeCount, const char* text) const = 0;
    virtual P<IString> replaceRange(int32_t at, int32_t removeCount, const char* text) const = 0;
    virtual P<IString> replaceRange(StringPosition at, int32_t removeCount, const String& text) const = 0;
    virtual P<IString> replaceRange(int32_t at, int32_t removeCount, const String& text) const = 0;

    /// The slice from `position` up to the next delimiter, past which `position` then moves. The last token runs to
    /// the end and leaves the none position, which gives null. An empty delimiter delimits nothing.
    virtual P<IString> nextToken(StringPosition& position, const wchar_t* delimiter) const = 0;
    virtual P<IString> nextToken(StringPosition& position, const char* delimiter) const = 0;
    virtual P<IString> nextToken(StringPosition& position, const String& delimiter) const = 0;
    virtual P<IString> nextToken(StringPosition& position, CodePoint delimiter) const = 0;

    virtual P<IString> nextTokenIgnoreCase(StringPosition& position, const wchar_t* delimiter) const = 0;
    virtual P<IString> nextTokenIgnoreCase(StringPosition& position, const char* delimiter) const = 0;
    virtual P<IString> nextTokenIgnoreCase(StringPosition& position, const String& delimiter) const = 0;
    virtual P<IString> nextTokenIgnoreCase(StringPosition& position, CodePoint delimiter) const = 0;

    /// As `nextToken`, with any item or any member as the delimiter.
    virtual P<IString> nextTokenAny(StringPosition& position, const StringList<wchar_t>& list,
                                    int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenAny(StringPosition& position, const StringList<char>& list,
                                    int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenAny(StringPosition& position, const StringList<IString>& list,
                                    int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenOf(StringPosition& position, const CharSet<wchar_t>& set,
                                   int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenOf(StringPosition& position, const CharSet<char>& set,
                                   int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenOf(StringPosition& position, const CharSet<CodePoint>& set,
                                   int32_t* which = nullptr) const = 0;

    virtual P<IString> nextTokenAnyIgnoreCase(StringPosition& position, const StringList<wchar_t>& list,
                                              int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyIgnoreCase(StringPosition& position, const StringList<char>& list,
                                              int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenAnyIgnoreCase(StringPosition& position, const StringList<IString>& list,
                                              int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenOfIgnoreCase(StringPosition& position, const CharSet<wchar_t>& set,
                                             int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenOfIgnoreCase(StringPosition& position, const CharSet<char>& set,
                                             int32_t* which = nullptr) const = 0;
    virtual P<IString> nextTokenOfIgnoreCase(StringPosition& position, const CharSet<CodePoint>& set,
                                             int32_t* which = nullptr) const = 0;

    /// The number of occurrences that do not overlap. An empty text has none.
    virtual int32_t count(const wchar_t* text) const = 0;
    virtual int32_t count(const char* text) const = 0;
    virtual int32_t count(const String& text) const = 0;
    virtual int32_t count(CodePoint c) const = 0;

    virtual int32_t countIgnoreCase(const wchar_t* text) const = 0;
    virtual int32_t countIgnoreCase(const char* text) const = 0;
    virtual int32_t countIgnoreCase(const String& text) const = 0;
    virtual int32_t countIgnoreCase(CodePoint c) const = 0;

    /// As `count`, for any item or any member.
    virtual int32_t countAny(const StringList<wchar_t>& list) const = 0;
    virtual int32_t countAny(const StringList<char>& list) const = 0;
    virtual int32_t countAny(const StringList<IString>& list) const = 0;
    virtual int32_t countOf(const CharSet<wchar_t>& set) const = 0;
    virtual int32_t countOf(const CharSet<char>& set) const = 0;
    virtual int32_t countOf(const CharSet<CodePoint>& set) const = 0;

    virtual int32_t countAnyIgnoreCase(const StringList<wchar_t>& list) const = 0;
    virtual int32_t countAnyIgnoreCase(const StringList<char>& list) const = 0;
    virtual int32_t countAnyIgnoreCase(const StringList<IString>& list) const = 0;
    virtual int32_t countOfIgnoreCase(const CharSet<wchar_t>& set) const = 0;
    virtual int32_t countOfIgnoreCase(const CharSet<char>& set) const = 0;
    virtual int32_t countOfIgnoreCase(const CharSet<CodePoint>& set) const = 0;

    /// A slice without `c`, or without the members, at both ends, at the start or at the end.
    virtual P<IString> trim(CodePoint c) const = 0;
    virtual P<IString> trimIgnoreCase(CodePoint c) const = 0;
    virtual P<IString> trimStart(CodePoint c) const = 0;
    virtual P<IString> trimStartIgnoreCase(CodePoint c) const = 0;
    virtual P<IString> trimEnd(CodePoint c) const = 0;
    virtual P<IString> trimEndIgnoreCase(CodePoint c) const = 0;

    virtual P<IString> trim(const CharSet<wchar_t>& set) const = 0;
    virtual P<IString> trim(const CharSet<char>& set) const = 0;
    virtual P<IString> trim(const CharSet<CodePoint>& set) const = 0;
    virtual P<IString> trimIgnoreCase(const CharSet<wchar_t>& set) const = 0;
    virtual P<IString> trimIgnoreCase(const CharSet<char>& set) const = 0;
    virtual P<IString> trimIgnoreCase(const CharSet<CodePoint>& set) const = 0;
    virtual P<IString> trimStart(const CharSet<wchar_t>& set) const = 0;
    virtual P<IString> trimStart(const CharSet<char>& set) const = 0;
    virtual P<IString> trimStart(const CharSet<CodePoint>& set) const = 0;
    virtual P<IString> trimStartIgnoreCase(const CharSet<wchar_t>& set) const = 0;
    virtual P<IString> trimStartIgnoreCase(const CharSet<char>& set) const = 0;
    virtual P<IString> trimStartIgnoreCase(const CharSet<CodePoint>& set) const = 0;
    virtual P<IString> trimEnd(const CharSet<wchar_t>& set) const = 0;
    virtual P<IString> trimEnd(const CharSet<char>& set) const = 0;
    virtual P<IString> trimEnd(const CharSet<CodePoint>& set) const = 0;
    virtual P<IString> trimEndIgnoreCase(const CharSet<wchar_t>& set) const = 0;
    virtual P<IString> trimEndIgnoreCase(const CharSet<char>& set) const = 0;
    virtual P<IString> trimEndIgnoreCase(const CharSet<CodePoint>& set) const = 0;

    /// A new string with `with` in place of every occurrence; this string itself if there is none.
    /// An empty text replaces nothing.
    virtual P<IString> replace(const wchar_t* what, const wchar_t* with) const = 0;
    virtual P<IString> replace(const char* what, const char* with) const = 0;
    virtual P<IString> replace(const String& what, const String& with) const = 0;
    virtual P<IString> replace(CodePoint what, CodePoint with) const = 0;

    virtual P<IString> replaceIgnoreCase(const wchar_t* what, const wchar_t* with) const = 0;
    virtual P<IString> replaceIgnoreCase(const char* what, const char* with) const = 0;
    virtual P<IString> replaceIgnoreCase(const String& what, const String& with) const = 0;
    virtual P<IString> replaceIgnoreCase(CodePoint what, CodePoint with) const = 0;

    /// As `replace`, for any item or any member.
    virtual P<IString> replaceAny(const StringList<wchar_t>& list, const wchar_t* with) const = 0;
    virtual P<IString> replaceAny(const StringList<char>& list, const char* with) const = 0;
    virtual P<IString> replaceAny(const StringList<IString>& list, const String& with) const = 0;
    virtual P<IString> replaceAnyOf(const CharSet<wchar_t>& set, const String& with) const = 0;
    virtual P<IString> replaceAnyOf(const CharSet<char>& set, const String& with) const = 0;
    virtual P<IString> replaceAnyOf(const CharSet<CodePoint>& set, const String& with) const = 0;
    virtual P<IString> replaceAnyOf(const CharSet<wchar_t>& set, CodePoint with) const = 0;
    virtual P<IString> replaceAnyOf(const CharSet<char>& set, CodePoint with) const = 0;
    virtual P<IString> replaceAnyOf(const CharSet<CodePoint>& set, CodePoint with) const = 0;

    virtual P<IString> replaceAnyIgnoreCase(const StringList<wchar_t>& list, const wchar_t* with) const = 0;
    virtual P<IString> replaceAnyIgnoreCase(const StringList<char>& list, const char* with) const = 0;
    virtual P<IString> replaceAnyIgnoreCase(const StringList<IString>& list, const String& with) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(const CharSet<wchar_t>& set, const String& with) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(const CharSet<char>& set, const String& with) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(const CharSet<CodePoint>& set, const String& with) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(const CharSet<wchar_t>& set, CodePoint with) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(const CharSet<char>& set, CodePoint with) const = 0;
    virtual P<IString> replaceAnyOfIgnoreCase(const CharSet<CodePoint>& set, CodePoint with) const = 0;

    /// Each character's simple mapping, in the same encoding; this string itself if none changes.
    virtual P<IString> toLowerCase() const = 0;
    virtual P<IString> toUpperCase() const = 0;

    /// True only for the five null strings, which stand for a missing text and are empty too.
    virtual bool isNull() const = 0;

    /// The encoding, and its tag: `UTF16EncodingId` or one of its relatives.
    virtual uint32_t getEncodingId() const = 0;
    virtual bool hasEncodingId(uint32_t id) const = 0;
    virtual P<ICharEncoding> getEncoding() const = 0;

    /// The number of characters.
    virtual int32_t getLength() const = 0;
    virtual bool isEmpty() const = 0;

    /// Whether an encoded 0 follows the bytes.
    virtual bool isTerminated() const = 0;

    /// This string if it is terminated, else a copy that is.
    virtual P<IString> toTerminated() const = 0;

    /// The encoded bytes, valid as long as the string, and their number without the terminator.
    virtual const void* getData() const = 0;
    virtual int32_t getByteLength() const = 0;
};

}  // namespace kova
