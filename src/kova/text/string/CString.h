/*
 * Implements a reference-counted string as a range of bytes, a character count and an encoding.
 * The constructors fill these by copying, adopting, borrowing or re-encoding, and work out lengths
 * given as -1. Reading goes through a cursor made from the same fields, and a position pairs a
 * character index with a byte offset. Taking a substring by positions copies no bytes: it makes a
 * slice that points into the existing buffer and holds a reference to the string that owns it.
 * Bytes, counts and encoding must agree from the start, since the counts are not checked against
 * the bytes.
 */
#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/encoding/ICharEncoding.h>
#include <kova/text/string/String.h>
#include <kova/text/string/StringCursor.h>

namespace kova {

/// How a new string comes by its bytes.
enum class StringMode : int32_t {
    // The constructor's `terminated` argument has no effect in this mode.
    Copy = 0,    ///< It copies them, and adds a terminator.
    // Null data leaves nothing to free. In this mode and in Borrow, the constructor records the
    // caller's `terminated` as given, and toTerminated relies on it.
    Adopt = 1,   ///< It takes them over, and frees them with array delete.
    // `makeEmpty` uses this on static bytes, and the public slice constructor on bytes that the
    // slice's owner keeps alive.
    Borrow = 2,  ///< It refers to them. They must outlive it.
};

/// The one implementation of `IString`: some bytes and the encoding that reads them.
/// Its operations only open cursors and patterns; the algorithms are in detail/.
class CString : public TObject<CString>, public virtual IString {
public:
    /// A `byteLength` of -1 runs to the terminator, and a `charCount` of -1 has the characters counted.
    CString(const void* data, int32_t byteLength, int32_t charCount, bool terminated, ICharEncoding* encoding,
            StringMode mode);

    /// Latin-1 text; a `length` of -1 runs to the terminator.
    CString(const char* data, int32_t length, StringMode mode);

    /// The characters of `source` in another encoding, without those which that cannot hold.
    CString(const IString* source, ICharEncoding* target);

    /// Copies the bytes, and adds a terminator.
    CString(const CString& other);

    // Slices and cursors refer to a string's bytes, so giving a live string new ones could leave
    // them with freed memory.
    CString& operator=(const CString&) = delete;
    // Frees the bytes only if this string made or adopted them. A slice frees no bytes itself; it
    // lets go of their owner.
    ~CString() override;

    /// A cursor over this string.
    StringCursor cursor() const { return {data_, byteLength_, charCount_, codec_}; }
    // A new cursor is at the start already, so `start` needs no seek. `advance` and `substring`
    // then go by the position that the cursor reports, not by the one they were given.
    StringCursor cursor(StringPosition at) const;

    /// One more reference to this string.
    P<IString> share() const { return const_cast<CString*>(this); }

    /// A new empty string in this string's encoding.
    P<IString> makeEmpty() const;

    /// A new string with this string's characters in UTF-8.
    P<CString> makeUTF8Copy() const;

    /// Compares as `compare` does. Objects that are no strings sort by their types; null throws std::bad_typeid.
    int32_t compareTo(const IBase* other) const final;

    // Gives `none` for -1, and otherwise looks ahead from the start of the string. A position kept
    // from an earlier call can be passed to the StringPosition overloads of getChar and
    // `substring` without this step.
    StringPosition positionOf(int32_t index) const final;
    // A count of 0 returns `position` as it is, unchecked. A positive count moves a cursor on from
    // there. A negative one does not need canIterateBackward to be true, but fails the argument
    // check if it leads to before the start.
    StringPosition advance(StringPosition position, int32_t count) const final;
    // Depends on the encoding alone. When it is false, previousChar throws
    // CMethodNotImplementedError unless the position is at index 0.
    bool canIterateBackward() const final;
    // Returns 0 at the end and leaves `position` there; it is updated only when a character was
    // read. A zero character in the text would return 0 as well, so a loop that must tell the two
    // apart can compare `position.charIndex` with getLength().
    CodePoint nextChar(StringPosition& position) const final;
    // Reads the character before `position` and moves `position` back over it: from index 3 it
    // gives the character at index 2.
    CodePoint previousChar(StringPosition& position) const final;
    // Turns the index into a position on each call. An index of -1 becomes `none` and fails the
    // argument check. To go through a whole string, nextChar keeps its place between calls
    // instead.
    CodePoint getChar(int32_t index) const final;
    // Rejects `none`, and gives 0 if the cursor finds nothing to read.
    CodePoint getChar(StringPosition position) const final;
    // Gives 0 for negative indexes, where getChar would fail on -1.
    CodePoint getCharChecked(int32_t index) const final;
    // Tests the character index against the string's length before getChar sees the position, so a
    // place at or past the end gives 0.
    CodePoint getCharChecked(StringPosition position) const final;
    uint32_t hashCode() const final;

    // These overloads differ in how they name a place, by StringPosition or by character index,
    // and in the kind of text. A literal matches a pointer overload exactly, so overload
    // resolution prefers that to a conversion to String. They are `final`, which compiles only on
    // a virtual function: a signature that drifts from the inherited one is an error, not one more
    // overload.
    int32_t compare(const wchar_t* text, StringPosition from, int32_t maxCount) const final;
    int32_t compare(const wchar_t* text, int32_t from, int32_t maxCount) const final;
    int32_t compare(const char* text, StringPosition from, int32_t maxCount) const final;
    int32_t compare(const char* text, int32_t from, int32_t maxCount) const final;
    // `compareTo` calls this overload with `start` and a `maxCount` of -1 and returns the result
    // as the order of two strings, so that pair has to cover the whole text.
    int32_t compare(const String& text, StringPosition from, int32_t maxCount) const final;
    int32_t compare(const String& text, int32_t from, int32_t maxCount) const final;

    // The IgnoreCase families mirror the plain ones signature for signature. An overload added to
    // one needs its twin in the other to keep it so.
    int32_t compareIgnoreCase(const wchar_t* text, StringPosition from, int32_t maxCount) const final;
    int32_t compareIgnoreCase(const wchar_t* text, int32_t from, int32_t maxCount) const final;
    int32_t compareIgnoreCase(const char* text, StringPosition from, int32_t maxCount) const final;
    int32_t compareIgnoreCase(const char* text, int32_t from, int32_t maxCount) const final;
    int32_t compareIgnoreCase(const String& text, StringPosition from, int32_t maxCount) const final;
    int32_t compareIgnoreCase(const String& text, int32_t from, int32_t maxCount) const final;

    // Collation takes no start and no count. To collate a part of a string, call it on a
    // `substring` of that part.
    int32_t collate(const wchar_t* text) const final;
    int32_t collate(const char* text) const final;
    int32_t collate(const String& text) const final;

    int32_t collateIgnoreCase(const wchar_t* text) const final;
    int32_t collateIgnoreCase(const char* text) const final;
    int32_t collateIgnoreCase(const String& text) const final;

    bool equals(const wchar_t* text, StringPosition from, int32_t maxCount) const final;
    bool equals(const wchar_t* text, int32_t from, int32_t maxCount) const final;
    bool equals(const char* text, StringPosition from, int32_t maxCount) const final;
    bool equals(const char* text, int32_t from, int32_t maxCount) const final;
    bool equals(const String& text, StringPosition from, int32_t maxCount) const final;
    bool equals(const String& text, int32_t from, int32_t maxCount) const final;

    bool equalsIgnoreCase(const wchar_t* text, StringPosition from, int32_t maxCount) const final;
    bool equalsIgnoreCase(const wchar_t* text, int32_t from, int32_t maxCount) const final;
    bool equalsIgnoreCase(const char* text, StringPosition from, int32_t maxCount) const final;
    bool equalsIgnoreCase(const char* text, int32_t from, int32_t maxCount) const final;
    bool equalsIgnoreCase(const String& text, StringPosition from, int32_t maxCount) const final;
    bool equalsIgnoreCase(const String& text, int32_t from, int32_t maxCount) const final;

    // `at` is a place in this string, so a prefix can be tested further on without making a slice.
    bool startsWith(const wchar_t* text, StringPosition at) const final;
    bool startsWith(const wchar_t* text, int32_t at) const final;
    bool startsWith(const char* text, StringPosition at) const final;
    bool startsWith(const char* text, int32_t at) const final;
    bool startsWith(const String& text, StringPosition at) const final;
    bool startsWith(const String& text, int32_t at) const final;

    bool startsWithIgnoreCase(const wchar_t* text, StringPosition at) const final;
    bool startsWithIgnoreCase(const wchar_t* text, int32_t at) const final;
    bool startsWithIgnoreCase(const char* text, StringPosition at) const final;
    bool startsWithIgnoreCase(const char* text, int32_t at) const final;
    bool startsWithIgnoreCase(const String& text, StringPosition at) const final;
    bool startsWithIgnoreCase(const String& text, int32_t at) const final;

    // There is no position to pass, as the end is that of the string itself. A slice has its own
    // end, so calling this on one tests an earlier place.
    bool endsWith(const wchar_t* text) const final;
    bool endsWith(const char* text) const final;
    bool endsWith(const String& text) const final;

    bool endsWithIgnoreCase(const wchar_t* text) const final;
    bool endsWithIgnoreCase(const char* text) const final;
    bool endsWithIgnoreCase(const String& text) const final;

    // The result is a StringPosition even if the search began from an index, so it can go on to
    // `substring` or nextChar with its byte offset. Both of those reject `none` as a starting
    // place, so test the result first.
    StringPosition find(CodePoint c, StringPosition from) const final;
    StringPosition find(CodePoint c, int32_t from) const final;
    StringPosition find(const wchar_t* text, StringPosition from) const final;
    StringPosition find(const wchar_t* text, int32_t from) const final;
    StringPosition find(const char* text, StringPosition from) const final;
    StringPosition find(const char* text, int32_t from) const final;
    StringPosition find(const String& text, StringPosition from) const final;
    StringPosition find(const String& text, int32_t from) const final;

    StringPosition findIgnoreCase(CodePoint c, StringPosition from) const final;
    StringPosition findIgnoreCase(CodePoint c, int32_t from) const final;
    StringPosition findIgnoreCase(const wchar_t* text, StringPosition from) const final;
    StringPosition findIgnoreCase(const wchar_t* text, int32_t from) const final;
    StringPosition findIgnoreCase(const char* text, StringPosition from) const final;
    StringPosition findIgnoreCase(const char* text, int32_t from) const final;
    StringPosition findIgnoreCase(const String& text, StringPosition from) const final;
    StringPosition findIgnoreCase(const String& text, int32_t from) const final;

    // One call takes entries of one kind: wide, narrow or IString. `which` is a second result
    // beside the position.
    StringPosition findAny(const StringList<wchar_t>& list, StringPosition from, int32_t* which) const final;
    StringPosition findAny(const StringList<wchar_t>& list, int32_t from, int32_t* which) const final;
    StringPosition findAny(const StringList<char>& list, StringPosition from, int32_t* which) const final;
    StringPosition findAny(const StringList<char>& list, int32_t from, int32_t* which) const final;
    StringPosition findAny(const StringList<IString>& list, StringPosition from, int32_t* which) const final;
    StringPosition findAny(const StringList<IString>& list, int32_t from, int32_t* which) const final;
    // Takes single characters where findAny takes whole strings. A character such as U+1F600 does
    // not fit in a char, nor in a wchar_t of 16 bits, so it needs the CodePoint set.
    StringPosition findFirstOf(const CharSet<wchar_t>& set, StringPosition from, int32_t* which) const final;
    StringPosition findFirstOf(const CharSet<wchar_t>& set, int32_t from, int32_t* which) const final;
    StringPosition findFirstOf(const CharSet<char>& set, StringPosition from, int32_t* which) const final;
    StringPosition findFirstOf(const CharSet<char>& set, int32_t from, int32_t* which) const final;
    StringPosition findFirstOf(const CharSet<CodePoint>& set, StringPosition from, int32_t* which) const final;
    StringPosition findFirstOf(const CharSet<CodePoint>& set, int32_t from, int32_t* which) const final;

    StringPosition findAnyIgnoreCase(const StringList<wchar_t>& list, StringPosition from, int32_t* which) const final;
    StringPosition findAnyIgnoreCase(const StringList<wchar_t>& list, int32_t from, int32_t* which) const final;
    StringPosition findAnyIgnoreCase(const StringList<char>& list, StringPosition from, int32_t* which) const final;
    StringPosition findAnyIgnoreCase(const StringList<char>& list, int32_t from, int32_t* which) const final;
    StringPosition findAnyIgnoreCase(const StringList<IString>& list, StringPosition from, int32_t* which) const final;
    StringPosition findAnyIgnoreCase(const StringList<IString>& list, int32_t from, int32_t* which) const final;

    StringPosition findFirstOfIgnoreCase(const CharSet<wchar_t>& set, StringPosition from, int32_t* which) const final;
    StringPosition findFirstOfIgnoreCase(const CharSet<wchar_t>& set, int32_t from, int32_t* which) const final;
    StringPosition findFirstOfIgnoreCase(const CharSet<char>& set, StringPosition from, int32_t* which) const final;
    StringPosition findFirstOfIgnoreCase(const CharSet<char>& set, int32_t from, int32_t* which) const final;
    StringPosition findFirstOfIgnoreCase(const CharSet<CodePoint>& set, StringPosition from,
                                         int32_t* which) const final;
    StringPosition findFirstOfIgnoreCase(const CharSet<CodePoint>& set, int32_t from, int32_t* which) const final;

    // `upTo` must be a position in this string, not one taken from another. The same index can lie
    // at different bytes: in UTF-8, index 1 is byte 1 of "ab" but byte 2 of "éb".
    StringPosition findLast(const wchar_t* text, StringPosition upTo) const final;
    StringPosition findLast(const wchar_t* text, int32_t upTo) const final;
    StringPosition findLast(const char* text, StringPosition upTo) const final;
    StringPosition findLast(const char* text, int32_t upTo) const final;
    StringPosition findLast(const String& text, StringPosition upTo) const final;
    StringPosition findLast(const String& text, int32_t upTo) const final;
    StringPosition findLast(CodePoint c, StringPosition upTo) const final;
    StringPosition findLast(CodePoint c, int32_t upTo) const final;

    StringPosition findLastIgnoreCase(const wchar_t* text, StringPosition upTo) const final;
    StringPosition findLastIgnoreCase(const wchar_t* text, int32_t upTo) const final;
    StringPosition findLastIgnoreCase(const char* text, StringPosition upTo) const final;
    StringPosition findLastIgnoreCase(const char* text, int32_t upTo) const final;
    StringPosition findLastIgnoreCase(const String& text, StringPosition upTo) const final;
    StringPosition findLastIgnoreCase(const String& text, int32_t upTo) const final;
    StringPosition findLastIgnoreCase(CodePoint c, StringPosition upTo) const final;
    StringPosition findLastIgnoreCase(CodePoint c, int32_t upTo) const final;

    StringPosition findLastAny(const StringList<wchar_t>& list, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastAny(const StringList<wchar_t>& list, int32_t upTo, int32_t* which) const final;
    StringPosition findLastAny(const StringList<char>& list, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastAny(const StringList<char>& list, int32_t upTo, int32_t* which) const final;
    StringPosition findLastAny(const StringList<IString>& list, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastAny(const StringList<IString>& list, int32_t upTo, int32_t* which) const final;
    StringPosition findLastOf(const CharSet<wchar_t>& set, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastOf(const CharSet<wchar_t>& set, int32_t upTo, int32_t* which) const final;
    StringPosition findLastOf(const CharSet<char>& set, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastOf(const CharSet<char>& set, int32_t upTo, int32_t* which) const final;
    StringPosition findLastOf(const CharSet<CodePoint>& set, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastOf(const CharSet<CodePoint>& set, int32_t upTo, int32_t* which) const final;

    StringPosition findLastAnyIgnoreCase(const StringList<wchar_t>& list, StringPosition upTo,
                                         int32_t* which) const final;
    StringPosition findLastAnyIgnoreCase(const StringList<wchar_t>& list, int32_t upTo, int32_t* which) const final;
    StringPosition findLastAnyIgnoreCase(const StringList<char>& list, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastAnyIgnoreCase(const StringList<char>& list, int32_t upTo, int32_t* which) const final;
    StringPosition findLastAnyIgnoreCase(const StringList<IString>& list, StringPosition upTo,
                                         int32_t* which) const final;
    StringPosition findLastAnyIgnoreCase(const StringList<IString>& list, int32_t upTo, int32_t* which) const final;

    StringPosition findLastOfIgnoreCase(const CharSet<wchar_t>& set, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastOfIgnoreCase(const CharSet<wchar_t>& set, int32_t upTo, int32_t* which) const final;
    StringPosition findLastOfIgnoreCase(const CharSet<char>& set, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastOfIgnoreCase(const CharSet<char>& set, int32_t upTo, int32_t* which) const final;
    StringPosition findLastOfIgnoreCase(const CharSet<CodePoint>& set, StringPosition upTo, int32_t* which) const final;
    StringPosition findLastOfIgnoreCase(const CharSet<CodePoint>& set, int32_t upTo, int32_t* which) const final;

    // Makes a slice without copying, so even a short piece keeps the owner's whole buffer in
    // memory; toTerminated on the slice gives a copy free of it. Two positions at the same index
    // give an empty slice, and a `from` that lies after `to` fails the argument check.
    P<IString> substring(StringPosition from, StringPosition to) const final;
    P<IString> substring(int32_t from, int32_t to) const final;
    // The operations that build text are const and return their result, so a caller that drops the
    // returned reference loses the change.
    P<IString> append(const wchar_t* text) const final;
    P<IString> append(const char* text) const final;
    P<IString> append(const String& text) const final;
    P<IString> prepend(const wchar_t* text) const final;
    P<IString> prepend(const char* text) const final;
    P<IString> prepend(const String& text) const final;
    // The stretch to remove is given as a start and a count, not as two places as in `substring`.
    P<IString> replaceRange(StringPosition at, int32_t removeCount, const wchar_t* text) const final;
    P<IString> replaceRange(int32_t at, int32_t removeCount, const wchar_t* text) const final;
    P<IString> replaceRange(StringPosition at, int32_t removeCount, const char* text) const final;
    P<IString> replaceRange(int32_t at, int32_t removeCount, const char* text) const final;
    P<IString> replaceRange(StringPosition at, int32_t removeCount, const String& text) const final;
    P<IString> replaceRange(int32_t at, int32_t removeCount, const String& text) const final;

    // Progress is kept in the caller's `position`, not in the string, so several loops can split
    // one string at the same time, each with its own variable. A loop that begins from an index
    // has to turn it into a position with positionOf first.
    P<IString> nextToken(StringPosition& position, const wchar_t* delimiter) const final;
    P<IString> nextToken(StringPosition& position, const char* delimiter) const final;
    P<IString> nextToken(StringPosition& position, const String& delimiter) const final;
    P<IString> nextToken(StringPosition& position, CodePoint delimiter) const final;

    P<IString> nextTokenIgnoreCase(StringPosition& position, const wchar_t* delimiter) const final;
    P<IString> nextTokenIgnoreCase(StringPosition& position, const char* delimiter) const final;
    P<IString> nextTokenIgnoreCase(StringPosition& position, const String& delimiter) const final;
    P<IString> nextTokenIgnoreCase(StringPosition& position, CodePoint delimiter) const final;

    P<IString> nextTokenAny(StringPosition& position, const StringList<wchar_t>& list, int32_t* which) const final;
    P<IString> nextTokenAny(StringPosition& position, const StringList<char>& list, int32_t* which) const final;
    P<IString> nextTokenAny(StringPosition& position, const StringList<IString>& list, int32_t* which) const final;
    P<IString> nextTokenOf(StringPosition& position, const CharSet<wchar_t>& set, int32_t* which) const final;
    P<IString> nextTokenOf(StringPosition& position, const CharSet<char>& set, int32_t* which) const final;
    P<IString> nextTokenOf(StringPosition& position, const CharSet<CodePoint>& set, int32_t* which) const final;

    P<IString> nextTokenAnyIgnoreCase(StringPosition& position, const StringList<wchar_t>& list,
                                      int32_t* which) const final;
    P<IString> nextTokenAnyIgnoreCase(StringPosition& position, const StringList<char>& list,
                                      int32_t* which) const final;
    P<IString> nextTokenAnyIgnoreCase(StringPosition& position, const StringList<IString>& list,
                                      int32_t* which) const final;
    P<IString> nextTokenOfIgnoreCase(StringPosition& position, const CharSet<wchar_t>& set, int32_t* which) const final;
    P<IString> nextTokenOfIgnoreCase(StringPosition& position, const CharSet<char>& set, int32_t* which) const final;
    P<IString> nextTokenOfIgnoreCase(StringPosition& position, const CharSet<CodePoint>& set,
                                     int32_t* which) const final;

    // The counting methods take no range either. A `substring` taken by positions narrows them to
    // a part without copying its bytes.
    int32_t count(const wchar_t* text) const final;
    int32_t count(const char* text) const final;
    int32_t count(const String& text) const final;
    int32_t count(CodePoint c) const final;

    int32_t countIgnoreCase(const wchar_t* text) const final;
    int32_t countIgnoreCase(const char* text) const final;
    int32_t countIgnoreCase(const String& text) const final;
    int32_t countIgnoreCase(CodePoint c) const final;

    int32_t countAny(const StringList<wchar_t>& list) const final;
    int32_t countAny(const StringList<char>& list) const final;
    int32_t countAny(const StringList<IString>& list) const final;
    int32_t countOf(const CharSet<wchar_t>& set) const final;
    int32_t countOf(const CharSet<char>& set) const final;
    int32_t countOf(const CharSet<CodePoint>& set) const final;

    int32_t countAnyIgnoreCase(const StringList<wchar_t>& list) const final;
    int32_t countAnyIgnoreCase(const StringList<char>& list) const final;
    int32_t countAnyIgnoreCase(const StringList<IString>& list) const final;
    int32_t countOfIgnoreCase(const CharSet<wchar_t>& set) const final;
    int32_t countOfIgnoreCase(const CharSet<char>& set) const final;
    int32_t countOfIgnoreCase(const CharSet<CodePoint>& set) const final;

    // The return type does not promise a terminator. Ask isTerminated, or call toTerminated,
    // before handing the result's bytes to code that looks for one.
    P<IString> trim(CodePoint c) const final;
    P<IString> trimIgnoreCase(CodePoint c) const final;
    P<IString> trimStart(CodePoint c) const final;
    P<IString> trimStartIgnoreCase(CodePoint c) const final;
    P<IString> trimEnd(CodePoint c) const final;
    P<IString> trimEndIgnoreCase(CodePoint c) const final;

    P<IString> trim(const CharSet<wchar_t>& set) const final;
    P<IString> trim(const CharSet<char>& set) const final;
    P<IString> trim(const CharSet<CodePoint>& set) const final;
    P<IString> trimIgnoreCase(const CharSet<wchar_t>& set) const final;
    P<IString> trimIgnoreCase(const CharSet<char>& set) const final;
    P<IString> trimIgnoreCase(const CharSet<CodePoint>& set) const final;
    P<IString> trimStart(const CharSet<wchar_t>& set) const final;
    P<IString> trimStart(const CharSet<char>& set) const final;
    P<IString> trimStart(const CharSet<CodePoint>& set) const final;
    P<IString> trimStartIgnoreCase(const CharSet<wchar_t>& set) const final;
    P<IString> trimStartIgnoreCase(const CharSet<char>& set) const final;
    P<IString> trimStartIgnoreCase(const CharSet<CodePoint>& set) const final;
    P<IString> trimEnd(const CharSet<wchar_t>& set) const final;
    P<IString> trimEnd(const CharSet<char>& set) const final;
    P<IString> trimEnd(const CharSet<CodePoint>& set) const final;
    P<IString> trimEndIgnoreCase(const CharSet<wchar_t>& set) const final;
    P<IString> trimEndIgnoreCase(const CharSet<char>& set) const final;
    P<IString> trimEndIgnoreCase(const CharSet<CodePoint>& set) const final;

    // In each of these overloads `what` and `with` have the same type.
    P<IString> replace(const wchar_t* what, const wchar_t* with) const final;
    P<IString> replace(const char* what, const char* with) const final;
    P<IString> replace(const String& what, const String& with) const final;
    P<IString> replace(CodePoint what, CodePoint with) const final;

    P<IString> replaceIgnoreCase(const wchar_t* what, const wchar_t* with) const final;
    P<IString> replaceIgnoreCase(const char* what, const char* with) const final;
    P<IString> replaceIgnoreCase(const String& what, const String& with) const final;
    P<IString> replaceIgnoreCase(CodePoint what, CodePoint with) const final;

    // The replacement follows the list's entries: wide with wide, narrow with narrow, and String
    // with IString.
    P<IString> replaceAny(const StringList<wchar_t>& list, const wchar_t* with) const final;
    P<IString> replaceAny(const StringList<char>& list, const char* with) const final;
    P<IString> replaceAny(const StringList<IString>& list, const String& with) const final;
    // Here the replacement does not follow the set's type. Each of the three kinds of set goes
    // with either a String or a single CodePoint, which makes six overloads.
    P<IString> replaceAnyOf(const CharSet<wchar_t>& set, const String& with) const final;
    P<IString> replaceAnyOf(const CharSet<char>& set, const String& with) const final;
    P<IString> replaceAnyOf(const CharSet<CodePoint>& set, const String& with) const final;
    P<IString> replaceAnyOf(const CharSet<wchar_t>& set, CodePoint with) const final;
    P<IString> replaceAnyOf(const CharSet<char>& set, CodePoint with) const final;
    P<IString> replaceAnyOf(const CharSet<CodePoint>& set, CodePoint with) const final;

    P<IString> replaceAnyIgnoreCase(const StringList<wchar_t>& list, const wchar_t* with) const final;
    P<IString> replaceAnyIgnoreCase(const StringList<char>& list, const char* with) const final;
    P<IString> replaceAnyIgnoreCase(const StringList<IString>& list, const String& with) const final;
    P<IString> replaceAnyOfIgnoreCase(const CharSet<wchar_t>& set, const String& with) const final;
    P<IString> replaceAnyOfIgnoreCase(const CharSet<char>& set, const String& with) const final;
    P<IString> replaceAnyOfIgnoreCase(const CharSet<CodePoint>& set, const String& with) const final;
    P<IString> replaceAnyOfIgnoreCase(const CharSet<wchar_t>& set, CodePoint with) const final;
    P<IString> replaceAnyOfIgnoreCase(const CharSet<char>& set, CodePoint with) const final;
    P<IString> replaceAnyOfIgnoreCase(const CharSet<CodePoint>& set, CodePoint with) const final;

    P<IString> toLowerCase() const final;
    P<IString> toUpperCase() const final;
    // Not `final`, unlike the getters below, so a derived class can still answer otherwise. A
    // string made from null data is an empty string, not a null one.
    bool isNull() const override { return false; }
    // Read from codec_, which stands for the same encoding as encoding_, whether it was built from
    // that encoding or copied from a parent.
    uint32_t getEncodingId() const final { return codec_.getId(); }
    bool hasEncodingId(uint32_t id) const final { return codec_.getId() == id; }
    // Returns a reference of the caller's own, so the encoding can be used after this string is
    // gone. That matters for a slice made by `substring`, which only borrows its encoding.
    P<ICharEncoding> getEncoding() const final { return encoding_.get(); }
    // Counts characters, where getByteLength counts bytes: in UTF-8, "é" as one character has a
    // length of 1 and a byte length of 2.
    int32_t getLength() const final { return charCount_; }
    // Goes by characters, so it does not prove that there are no bytes. Where invalid bytes give
    // one character positions at byte offsets 5 and 7, the slice between them is empty and yet has
    // a byte length of 2.
    bool isEmpty() const final { return charCount_ == 0; }
    // False for a slice even if it ends where its owner does, as slices are made without looking
    // at what follows their bytes.
    bool isTerminated() const final { return terminated_; }
    // Returns this same string if it is terminated already, so the result need not be a separate
    // object.
    P<IString> toTerminated() const final;
    // The bytes are in the string's own encoding, and the pointer is good only while the string is
    // alive. Unless isTerminated is true, getByteLength is the only mark of where they end.
    const void* getData() const final { return data_; }
    // Leaves out the terminator that a copy adds: 3 bytes copied still count as 3.
    int32_t getByteLength() const final { return byteLength_; }

protected:
    /// Borrows a stretch of the bytes of `whole`, and its encoding. `whole` must outlive this string.
    CString(const CString& whole, StringPosition from, StringPosition to)
        : data_(whole.data_ + from.byteOffset),
          byteLength_(to.byteOffset - from.byteOffset),
          charCount_(to.charIndex - from.charIndex),
          terminated_(false),
          ownsBuffer_(false),
          encoding_(whole.encoding_.get(), false),
          codec_(whole.codec_) {}

private:
    // A slice calls the private `getOwner` on its parent, which it knows only as a CString, so
    // overriding the method would not be access enough.
    friend class CStringSlice;

    /// The string that keeps this string's bytes alive.
    virtual const CString* getOwner() const { return this; }

    // Points to a buffer of this string's own, to borrowed bytes, into an owner's buffer, or to
    // static bytes if the constructor was given null. It may go to array delete only if it is the
    // start of an allocation, which is what ownsBuffer_ records.
    const uint8_t* data_;
    // Holds -1 only while the constructor is still to look for the terminator.
    int32_t byteLength_;
    // A count passed by the caller is kept without recounting, so it has to match the bytes:
    // nextChar and getCharChecked take it as the end of the text.
    int32_t charCount_;
    // The default suits constructors that fill a new buffer. A constructor that keeps bytes made
    // elsewhere has to set both this and ownsBuffer_.
    bool terminated_ = true;
    // True for bytes that were copied, converted or adopted, and false for borrowed ones and
    // slices. Two strings must not both have it set for one buffer, or the buffer would be freed
    // twice.
    bool ownsBuffer_ = true;
    // The slice constructor above passes false to borrow the encoding of `whole`; the public
    // constructors pass true. This member must stay ahead of codec_: members are initialized in
    // the order of declaration, and the check on the pointer here has to run before codec_
    // dereferences it.
    PFrail<ICharEncoding> encoding_;
    // Handed to the cursors that this string opens, so it decides how they read the bytes. A slice
    // made from positions copies its parent's.
    detail::Codec codec_;
};

/// A stretch of another string's bytes, which it keeps alive.
class CStringSlice : public TObject<CStringSlice, CString> {
public:
    // Unlike the private constructor, this one takes an encoding of its own and accepts lengths of
    // -1, which are worked out as for other strings. The result counts as unterminated in either
    // case.
    CStringSlice(const void* data, int32_t byteLength, int32_t charCount, ICharEncoding* encoding,
                 const CString* parent);

private:
    // Opens the private constructor to `substring`. The lengths there are plain differences: from
    // index 2 at byte 4 to index 5 at byte 9 makes 3 characters in 5 bytes.
    friend CString;

    /// For positions that `substring` has checked.
    CStringSlice(const CString& parent, StringPosition from, StringPosition to)
        : TObject(parent, from, to), parent_(parent.getOwner()) {}

    /// Slices of slices all hold the one owner; a chain of them would overflow the stack when it is released.
    const CString* getOwner() const override { return parent_.get(); }

    // Released before the CString part of the slice is destroyed, as members of a derived class go
    // first. The owner may be gone by then, with the bytes and the borrowed encoding, so the base
    // destructor must not touch either for a slice; ownsBuffer_ being false keeps it off the
    // bytes.
    PC<CString> parent_;
};

}  // namespace kova
