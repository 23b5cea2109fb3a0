// The families of string operations. Within one, the forms differ only in how their argument is opened.
#include <kova/text/string/CString.h>
#include <kova/text/string/detail/CaseMapping.h>
#include <kova/text/string/detail/Comparison.h>
#include <kova/text/string/detail/Editing.h>
#include <kova/text/string/detail/Search.h>

namespace kova {

using namespace detail;

uint32_t CString::hashCode() const { return hashText(cursor()); }

int32_t CString::compare(const wchar_t* text, StringPosition from, int32_t maxCount) const {
    return compareText<ExactCase>(cursor(from), StringCursor(text), maxCount);
}
int32_t CString::compare(const wchar_t* text, int32_t from, int32_t maxCount) const {
    return compare(text, positionOf(from), maxCount);
}
int32_t CString::compare(const char* text, StringPosition from, int32_t maxCount) const {
    return compareText<ExactCase>(cursor(from), StringCursor(text), maxCount);
}
int32_t CString::compare(const char* text, int32_t from, int32_t maxCount) const {
    return compare(text, positionOf(from), maxCount);
}
int32_t CString::compare(const String& text, StringPosition from, int32_t maxCount) const {
    return compareText<ExactCase>(cursor(from), StringCursor(text), maxCount);
}
int32_t CString::compare(const String& text, int32_t from, int32_t maxCount) const {
    return compare(text, positionOf(from), maxCount);
}

int32_t CString::compareIgnoreCase(const wchar_t* text, StringPosition from, int32_t maxCount) const {
    return compareText<FoldCase>(cursor(from), StringCursor(text), maxCount);
}
int32_t CString::compareIgnoreCase(const wchar_t* text, int32_t from, int32_t maxCount) const {
    return compareIgnoreCase(text, positionOf(from), maxCount);
}
int32_t CString::compareIgnoreCase(const char* text, StringPosition from, int32_t maxCount) const {
    return compareText<FoldCase>(cursor(from), StringCursor(text), maxCount);
}
int32_t CString::compareIgnoreCase(const char* text, int32_t from, int32_t maxCount) const {
    return compareIgnoreCase(text, positionOf(from), maxCount);
}
int32_t CString::compareIgnoreCase(const String& text, StringPosition from, int32_t maxCount) const {
    return compareText<FoldCase>(cursor(from), StringCursor(text), maxCount);
}
int32_t CString::compareIgnoreCase(const String& text, int32_t from, int32_t maxCount) const {
    return compareIgnoreCase(text, positionOf(from), maxCount);
}

int32_t CString::collate(const wchar_t* text) const {
    return collateText(this, requireNotNull(text, "text", "IString::collate"));
}
int32_t CString::collate(const char* text) const {
    return collateText(this, requireNotNull(text, "text", "IString::collate"));
}
int32_t CString::collate(const String& text) const { return collateText(this, text); }

int32_t CString::collateIgnoreCase(const wchar_t* text) const {
    return collateLowered(this, requireNotNull(text, "text", "IString::collateIgnoreCase"));
}
int32_t CString::collateIgnoreCase(const char* text) const {
    return collateLowered(this, requireNotNull(text, "text", "IString::collateIgnoreCase"));
}
int32_t CString::collateIgnoreCase(const String& text) const { return collateLowered(this, text); }

bool CString::equals(const wchar_t* text, StringPosition from, int32_t maxCount) const {
    return equalText<ExactCase>(cursor(from), StringCursor(text), maxCount);
}
bool CString::equals(const wchar_t* text, int32_t from, int32_t maxCount) const {
    return equals(text, positionOf(from), maxCount);
}
bool CString::equals(const char* text, StringPosition from, int32_t maxCount) const {
    return equalText<ExactCase>(cursor(from), StringCursor(text), maxCount);
}
bool CString::equals(const char* text, int32_t from, int32_t maxCount) const {
    return equals(text, positionOf(from), maxCount);
}
bool CString::equals(const String& text, StringPosition from, int32_t maxCount) const {
    return equalText<ExactCase>(cursor(from), StringCursor(text), maxCount);
}
bool CString::equals(const String& text, int32_t from, int32_t maxCount) const {
    return equals(text, positionOf(from), maxCount);
}

bool CString::equalsIgnoreCase(const wchar_t* text, StringPosition from, int32_t maxCount) const {
    return equalText<FoldCase>(cursor(from), StringCursor(text), maxCount);
}
bool CString::equalsIgnoreCase(const wchar_t* text, int32_t from, int32_t maxCount) const {
    return equalsIgnoreCase(text, positionOf(from), maxCount);
}
bool CString::equalsIgnoreCase(const char* text, StringPosition from, int32_t maxCount) const {
    return equalText<FoldCase>(cursor(from), StringCursor(text), maxCount);
}
bool CString::equalsIgnoreCase(const char* text, int32_t from, int32_t maxCount) const {
    return equalsIgnoreCase(text, positionOf(from), maxCount);
}
bool CString::equalsIgnoreCase(const String& text, StringPosition from, int32_t maxCount) const {
    return equalText<FoldCase>(cursor(from), StringCursor(text), maxCount);
}
bool CString::equalsIgnoreCase(const String& text, int32_t from, int32_t maxCount) const {
    return equalsIgnoreCase(text, positionOf(from), maxCount);
}

bool CString::startsWith(const wchar_t* text, StringPosition at) const {
    return startsWithText<ExactCase>(cursor(at), StringCursor(text));
}
bool CString::startsWith(const wchar_t* text, int32_t at) const { return startsWith(text, positionOf(at)); }
bool CString::startsWith(const char* text, StringPosition at) const {
    return startsWithText<ExactCase>(cursor(at), StringCursor(text));
}
bool CString::startsWith(const char* text, int32_t at) const { return startsWith(text, positionOf(at)); }
bool CString::startsWith(const String& text, StringPosition at) const {
    return startsWithText<ExactCase>(cursor(at), StringCursor(text));
}
bool CString::startsWith(const String& text, int32_t at) const { return startsWith(text, positionOf(at)); }

bool CString::startsWithIgnoreCase(const wchar_t* text, StringPosition at) const {
    return startsWithText<FoldCase>(cursor(at), StringCursor(text));
}
bool CString::startsWithIgnoreCase(const wchar_t* text, int32_t at) const {
    return startsWithIgnoreCase(text, positionOf(at));
}
bool CString::startsWithIgnoreCase(const char* text, StringPosition at) const {
    return startsWithText<FoldCase>(cursor(at), StringCursor(text));
}
bool CString::startsWithIgnoreCase(const char* text, int32_t at) const {
    return startsWithIgnoreCase(text, positionOf(at));
}
bool CString::startsWithIgnoreCase(const String& text, StringPosition at) const {
    return startsWithText<FoldCase>(cursor(at), StringCursor(text));
}
bool CString::startsWithIgnoreCase(const String& text, int32_t at) const {
    return startsWithIgnoreCase(text, positionOf(at));
}

bool CString::endsWith(const wchar_t* text) const { return endsWithText<ExactCase>(cursor(), StringCursor(text)); }
bool CString::endsWith(const char* text) const { return endsWithText<ExactCase>(cursor(), StringCursor(text)); }
bool CString::endsWith(const String& text) const { return endsWithText<ExactCase>(cursor(), StringCursor(text)); }

bool CString::endsWithIgnoreCase(const wchar_t* text) const {
    return endsWithText<FoldCase>(cursor(), StringCursor(text));
}
bool CString::endsWithIgnoreCase(const char* text) const {
    return endsWithText<FoldCase>(cursor(), StringCursor(text));
}
bool CString::endsWithIgnoreCase(const String& text) const {
    return endsWithText<FoldCase>(cursor(), StringCursor(text));
}

StringPosition CString::find(CodePoint c, StringPosition from) const {
    return firstPosition(cursor(), pattern<ExactCase>(c), from);
}
StringPosition CString::find(CodePoint c, int32_t from) const { return find(c, positionOf(from)); }
StringPosition CString::find(const wchar_t* text, StringPosition from) const {
    return firstPosition(cursor(), pattern<ExactCase>(text), from);
}
StringPosition CString::find(const wchar_t* text, int32_t from) const { return find(text, positionOf(from)); }
StringPosition CString::find(const char* text, StringPosition from) const {
    return firstPosition(cursor(), pattern<ExactCase>(text), from);
}
StringPosition CString::find(const char* text, int32_t from) const { return find(text, positionOf(from)); }
StringPosition CString::find(const String& text, StringPosition from) const {
    return firstPosition(cursor(), pattern<ExactCase>(text), from);
}
StringPosition CString::find(const String& text, int32_t from) const { return find(text, positionOf(from)); }

StringPosition CString::findIgnoreCase(CodePoint c, StringPosition from) const {
    return firstPosition(cursor(), pattern<FoldCase>(c), from);
}
StringPosition CString::findIgnoreCase(CodePoint c, int32_t from) const { return findIgnoreCase(c, positionOf(from)); }
StringPosition CString::findIgnoreCase(const wchar_t* text, StringPosition from) const {
    return firstPosition(cursor(), pattern<FoldCase>(text), from);
}
StringPosition CString::findIgnoreCase(const wchar_t* text, int32_t from) const {
    return findIgnoreCase(text, positionOf(from));
}
StringPosition CString::findIgnoreCase(const char* text, StringPosition from) const {
    return firstPosition(cursor(), pattern<FoldCase>(text), from);
}
StringPosition CString::findIgnoreCase(const char* text, int32_t from) const {
    return findIgnoreCase(text, positionOf(from));
}
StringPosition CString::findIgnoreCase(const String& text, StringPosition from) const {
    return firstPosition(cursor(), pattern<FoldCase>(text), from);
}
StringPosition CString::findIgnoreCase(const String& text, int32_t from) const {
    return findIgnoreCase(text, positionOf(from));
}

StringPosition CString::findAny(const StringList<wchar_t>& list, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<ExactCase>(list), from, which);
}
StringPosition CString::findAny(const StringList<wchar_t>& list, int32_t from, int32_t* which) const {
    return findAny(list, positionOf(from), which);
}
StringPosition CString::findAny(const StringList<char>& list, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<ExactCase>(list), from, which);
}
StringPosition CString::findAny(const StringList<char>& list, int32_t from, int32_t* which) const {
    return findAny(list, positionOf(from), which);
}
StringPosition CString::findAny(const StringList<IString>& list, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<ExactCase>(list), from, which);
}
StringPosition CString::findAny(const StringList<IString>& list, int32_t from, int32_t* which) const {
    return findAny(list, positionOf(from), which);
}

StringPosition CString::findFirstOf(const CharSet<wchar_t>& set, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<ExactCase>(set), from, which);
}
StringPosition CString::findFirstOf(const CharSet<wchar_t>& set, int32_t from, int32_t* which) const {
    return findFirstOf(set, positionOf(from), which);
}
StringPosition CString::findFirstOf(const CharSet<char>& set, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<ExactCase>(set), from, which);
}
StringPosition CString::findFirstOf(const CharSet<char>& set, int32_t from, int32_t* which) const {
    return findFirstOf(set, positionOf(from), which);
}
StringPosition CString::findFirstOf(const CharSet<CodePoint>& set, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<ExactCase>(set), from, which);
}
StringPosition CString::findFirstOf(const CharSet<CodePoint>& set, int32_t from, int32_t* which) const {
    return findFirstOf(set, positionOf(from), which);
}

StringPosition CString::findAnyIgnoreCase(const StringList<wchar_t>& list, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<FoldCase>(list), from, which);
}
StringPosition CString::findAnyIgnoreCase(const StringList<wchar_t>& list, int32_t from, int32_t* which) const {
    return findAnyIgnoreCase(list, positionOf(from), which);
}
StringPosition CString::findAnyIgnoreCase(const StringList<char>& list, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<FoldCase>(list), from, which);
}
StringPosition CString::findAnyIgnoreCase(const StringList<char>& list, int32_t from, int32_t* which) const {
    return findAnyIgnoreCase(list, positionOf(from), which);
}
StringPosition CString::findAnyIgnoreCase(const StringList<IString>& list, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<FoldCase>(list), from, which);
}
StringPosition CString::findAnyIgnoreCase(const StringList<IString>& list, int32_t from, int32_t* which) const {
    return findAnyIgnoreCase(list, positionOf(from), which);
}

StringPosition CString::findFirstOfIgnoreCase(const CharSet<wchar_t>& set, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<FoldCase>(set), from, which);
}
StringPosition CString::findFirstOfIgnoreCase(const CharSet<wchar_t>& set, int32_t from, int32_t* which) const {
    return findFirstOfIgnoreCase(set, positionOf(from), which);
}
StringPosition CString::findFirstOfIgnoreCase(const CharSet<char>& set, StringPosition from, int32_t* which) const {
    return firstPosition(cursor(), pattern<FoldCase>(set), from, which);
}
StringPosition CString::findFirstOfIgnoreCase(const CharSet<char>& set, int32_t from, int32_t* which) const {
    return findFirstOfIgnoreCase(set, positionOf(from), which);
}
StringPosition CString::findFirstOfIgnoreCase(const CharSet<CodePoint>& set, StringPosition from,
                                              int32_t* which) const {
    return firstPosition(cursor(), pattern<FoldCase>(set), from, which);
}
StringPosition CString::findFirstOfIgnoreCase(const CharSet<CodePoint>& set, int32_t from, int32_t* which) const {
    return findFirstOfIgnoreCase(set, positionOf(from), which);
}

StringPosition CString::findLast(const wchar_t* text, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<ExactCase>(text), upTo);
}
StringPosition CString::findLast(const wchar_t* text, int32_t upTo) const { return findLast(text, positionOf(upTo)); }
StringPosition CString::findLast(const char* text, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<ExactCase>(text), upTo);
}
StringPosition CString::findLast(const char* text, int32_t upTo) const { return findLast(text, positionOf(upTo)); }
StringPosition CString::findLast(const String& text, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<ExactCase>(text), upTo);
}
StringPosition CString::findLast(const String& text, int32_t upTo) const { return findLast(text, positionOf(upTo)); }
StringPosition CString::findLast(CodePoint c, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<ExactCase>(c), upTo);
}
StringPosition CString::findLast(CodePoint c, int32_t upTo) const { return findLast(c, positionOf(upTo)); }

StringPosition CString::findLastIgnoreCase(const wchar_t* text, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<FoldCase>(text), upTo);
}
StringPosition CString::findLastIgnoreCase(const wchar_t* text, int32_t upTo) const {
    return findLastIgnoreCase(text, positionOf(upTo));
}
StringPosition CString::findLastIgnoreCase(const char* text, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<FoldCase>(text), upTo);
}
StringPosition CString::findLastIgnoreCase(const char* text, int32_t upTo) const {
    return findLastIgnoreCase(text, positionOf(upTo));
}
StringPosition CString::findLastIgnoreCase(const String& text, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<FoldCase>(text), upTo);
}
StringPosition CString::findLastIgnoreCase(const String& text, int32_t upTo) const {
    return findLastIgnoreCase(text, positionOf(upTo));
}
StringPosition CString::findLastIgnoreCase(CodePoint c, StringPosition upTo) const {
    return lastPosition(cursor(), pattern<FoldCase>(c), upTo);
}
StringPosition CString::findLastIgnoreCase(CodePoint c, int32_t upTo) const {
    return findLastIgnoreCase(c, positionOf(upTo));
}

StringPosition CString::findLastAny(const StringList<wchar_t>& list, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<ExactCase>(list), upTo, which);
}
StringPosition CString::findLastAny(const StringList<wchar_t>& list, int32_t upTo, int32_t* which) const {
    return findLastAny(list, positionOf(upTo), which);
}
StringPosition CString::findLastAny(const StringList<char>& list, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<ExactCase>(list), upTo, which);
}
StringPosition CString::findLastAny(const StringList<char>& list, int32_t upTo, int32_t* which) const {
    return findLastAny(list, positionOf(upTo), which);
}
StringPosition CString::findLastAny(const StringList<IString>& list, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<ExactCase>(list), upTo, which);
}
StringPosition CString::findLastAny(const StringList<IString>& list, int32_t upTo, int32_t* which) const {
    return findLastAny(list, positionOf(upTo), which);
}

StringPosition CString::findLastOf(const CharSet<wchar_t>& set, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<ExactCase>(set), upTo, which);
}
StringPosition CString::findLastOf(const CharSet<wchar_t>& set, int32_t upTo, int32_t* which) const {
    return findLastOf(set, positionOf(upTo), which);
}
StringPosition CString::findLastOf(const CharSet<char>& set, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<ExactCase>(set), upTo, which);
}
StringPosition CString::findLastOf(const CharSet<char>& set, int32_t upTo, int32_t* which) const {
    return findLastOf(set, positionOf(upTo), which);
}
StringPosition CString::findLastOf(const CharSet<CodePoint>& set, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<ExactCase>(set), upTo, which);
}
StringPosition CString::findLastOf(const CharSet<CodePoint>& set, int32_t upTo, int32_t* which) const {
    return findLastOf(set, positionOf(upTo), which);
}

StringPosition CString::findLastAnyIgnoreCase(const StringList<wchar_t>& list, StringPosition upTo,
                                              int32_t* which) const {
    return lastPosition(cursor(), pattern<FoldCase>(list), upTo, which);
}
StringPosition CString::findLastAnyIgnoreCase(const StringList<wchar_t>& list, int32_t upTo, int32_t* which) const {
    return findLastAnyIgnoreCase(list, positionOf(upTo), which);
}
StringPosition CString::findLastAnyIgnoreCase(const StringList<char>& list, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<FoldCase>(list), upTo, which);
}
StringPosition CString::findLastAnyIgnoreCase(const StringList<char>& list, int32_t upTo, int32_t* which) const {
    return findLastAnyIgnoreCase(list, positionOf(upTo), which);
}
StringPosition CString::findLastAnyIgnoreCase(const StringList<IString>& list, StringPosition upTo,
                                              int32_t* which) const {
    return lastPosition(cursor(), pattern<FoldCase>(list), upTo, which);
}
StringPosition CString::findLastAnyIgnoreCase(const StringList<IString>& list, int32_t upTo, int32_t* which) const {
    return findLastAnyIgnoreCase(list, positionOf(upTo), which);
}

StringPosition CString::findLastOfIgnoreCase(const CharSet<wchar_t>& set, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<FoldCase>(set), upTo, which);
}
StringPosition CString::findLastOfIgnoreCase(const CharSet<wchar_t>& set, int32_t upTo, int32_t* which) const {
    return findLastOfIgnoreCase(set, positionOf(upTo), which);
}
StringPosition CString::findLastOfIgnoreCase(const CharSet<char>& set, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<FoldCase>(set), upTo, which);
}
StringPosition CString::findLastOfIgnoreCase(const CharSet<char>& set, int32_t upTo, int32_t* which) const {
    return findLastOfIgnoreCase(set, positionOf(upTo), which);
}
StringPosition CString::findLastOfIgnoreCase(const CharSet<CodePoint>& set, StringPosition upTo, int32_t* which) const {
    return lastPosition(cursor(), pattern<FoldCase>(set), upTo, which);
}
StringPosition CString::findLastOfIgnoreCase(const CharSet<CodePoint>& set, int32_t upTo, int32_t* which) const {
    return findLastOfIgnoreCase(set, positionOf(upTo), which);
}

P<IString> CString::substring(int32_t from, int32_t to) const { return substring(positionOf(from), positionOf(to)); }

P<IString> CString::append(const wchar_t* text) const {
    return splice(*this, {charCount_, byteLength_}, 0, StringCursor(text));
}
P<IString> CString::append(const char* text) const {
    return splice(*this, {charCount_, byteLength_}, 0, StringCursor(text));
}
P<IString> CString::append(const String& text) const {
    return splice(*this, {charCount_, byteLength_}, 0, StringCursor(text));
}

P<IString> CString::prepend(const wchar_t* text) const {
    return splice(*this, StringPosition::start, 0, StringCursor(text));
}
P<IString> CString::prepend(const char* text) const {
    return splice(*this, StringPosition::start, 0, StringCursor(text));
}
P<IString> CString::prepend(const String& text) const {
    return splice(*this, StringPosition::start, 0, StringCursor(text));
}

P<IString> CString::replaceRange(StringPosition at, int32_t removeCount, const wchar_t* text) const {
    return splice(*this, at, removeCount, StringCursor(text));
}
P<IString> CString::replaceRange(int32_t at, int32_t removeCount, const wchar_t* text) const {
    return replaceRange(positionOf(at), removeCount, text);
}
P<IString> CString::replaceRange(StringPosition at, int32_t removeCount, const char* text) const {
    return splice(*this, at, removeCount, StringCursor(text));
}
P<IString> CString::replaceRange(int32_t at, int32_t removeCount, const char* text) const {
    return replaceRange(positionOf(at), removeCount, text);
}
P<IString> CString::replaceRange(StringPosition at, int32_t removeCount, const String& text) const {
    return splice(*this, at, removeCount, StringCursor(text));
}
P<IString> CString::replaceRange(int32_t at, int32_t removeCount, const String& text) const {
    return replaceRange(positionOf(at), removeCount, text);
}

P<IString> CString::nextToken(StringPosition& position, const wchar_t* delimiter) const {
    return takeToken(*this, position, pattern<ExactCase>(delimiter));
}
P<IString> CString::nextToken(StringPosition& position, const char* delimiter) const {
    return takeToken(*this, position, pattern<ExactCase>(delimiter));
}
P<IString> CString::nextToken(StringPosition& position, const String& delimiter) const {
    return takeToken(*this, position, pattern<ExactCase>(delimiter));
}
P<IString> CString::nextToken(StringPosition& position, CodePoint delimiter) const {
    return takeToken(*this, position, pattern<ExactCase>(delimiter));
}

P<IString> CString::nextTokenIgnoreCase(StringPosition& position, const wchar_t* delimiter) const {
    return takeToken(*this, position, pattern<FoldCase>(delimiter));
}
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, const char* delimiter) const {
    return takeToken(*this, position, pattern<FoldCase>(delimiter));
}
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, const String& delimiter) const {
    return takeToken(*this, position, pattern<FoldCase>(delimiter));
}
P<IString> CString::nextTokenIgnoreCase(StringPosition& position, CodePoint delimiter) const {
    return takeToken(*this, position, pattern<FoldCase>(delimiter));
}

P<IString> CString::nextTokenAny(StringPosition& position, const StringList<wchar_t>& list, int32_t* which) const {
    return takeToken(*this, position, pattern<ExactCase>(list), which);
}
P<IString> CString::nextTokenAny(StringPosition& position, const StringList<char>& list, int32_t* which) const {
    return takeToken(*this, position, pattern<ExactCase>(list), which);
}
P<IString> CString::nextTokenAny(StringPosition& position, const StringList<IString>& list, int32_t* which) const {
    return takeToken(*this, position, pattern<ExactCase>(list), which);
}

P<IString> CString::nextTokenOf(StringPosition& position, const CharSet<wchar_t>& set, int32_t* which) const {
    return takeToken(*this, position, pattern<ExactCase>(set), which);
}
P<IString> CString::nextTokenOf(StringPosition& position, const CharSet<char>& set, int32_t* which) const {
    return takeToken(*this, position, pattern<ExactCase>(set), which);
}
P<IString> CString::nextTokenOf(StringPosition& position, const CharSet<CodePoint>& set, int32_t* which) const {
    return takeToken(*this, position, pattern<ExactCase>(set), which);
}

P<IString> CString::nextTokenAnyIgnoreCase(StringPosition& position, const StringList<wchar_t>& list,
                                           int32_t* which) const {
    return takeToken(*this, position, pattern<FoldCase>(list), which);
}
P<IString> CString::nextTokenAnyIgnoreCase(StringPosition& position, const StringList<char>& list,
                                           int32_t* which) const {
    return takeToken(*this, position, pattern<FoldCase>(list), which);
}
P<IString> CString::nextTokenAnyIgnoreCase(StringPosition& position, const StringList<IString>& list,
                                           int32_t* which) const {
    return takeToken(*this, position, pattern<FoldCase>(list), which);
}

P<IString> CString::nextTokenOfIgnoreCase(StringPosition& position, const CharSet<wchar_t>& set, int32_t* which) const {
    return takeToken(*this, position, pattern<FoldCase>(set), which);
}
P<IString> CString::nextTokenOfIgnoreCase(StringPosition& position, const CharSet<char>& set, int32_t* which) const {
    return takeToken(*this, position, pattern<FoldCase>(set), which);
}
P<IString> CString::nextTokenOfIgnoreCase(StringPosition& position, const CharSet<CodePoint>& set,
                                          int32_t* which) const {
    return takeToken(*this, position, pattern<FoldCase>(set), which);
}

int32_t CString::count(const wchar_t* text) const { return countMatches(cursor(), pattern<ExactCase>(text)); }
int32_t CString::count(const char* text) const { return countMatches(cursor(), pattern<ExactCase>(text)); }
int32_t CString::count(const String& text) const { return countMatches(cursor(), pattern<ExactCase>(text)); }
int32_t CString::count(CodePoint c) const { return countMatches(cursor(), pattern<ExactCase>(c)); }

int32_t CString::countIgnoreCase(const wchar_t* text) const { return countMatches(cursor(), pattern<FoldCase>(text)); }
int32_t CString::countIgnoreCase(const char* text) const { return countMatches(cursor(), pattern<FoldCase>(text)); }
int32_t CString::countIgnoreCase(const String& text) const { return countMatches(cursor(), pattern<FoldCase>(text)); }
int32_t CString::countIgnoreCase(CodePoint c) const { return countMatches(cursor(), pattern<FoldCase>(c)); }

int32_t CString::countAny(const StringList<wchar_t>& list) const {
    return countMatches(cursor(), pattern<ExactCase>(list));
}
int32_t CString::countAny(const StringList<char>& list) const {
    return countMatches(cursor(), pattern<ExactCase>(list));
}
int32_t CString::countAny(const StringList<IString>& list) const {
    return countMatches(cursor(), pattern<ExactCase>(list));
}

int32_t CString::countOf(const CharSet<wchar_t>& set) const { return countMatches(cursor(), pattern<ExactCase>(set)); }
int32_t CString::countOf(const CharSet<char>& set) const { return countMatches(cursor(), pattern<ExactCase>(set)); }
int32_t CString::countOf(const CharSet<CodePoint>& set) const {
    return countMatches(cursor(), pattern<ExactCase>(set));
}

int32_t CString::countAnyIgnoreCase(const StringList<wchar_t>& list) const {
    return countMatches(cursor(), pattern<FoldCase>(list));
}
int32_t CString::countAnyIgnoreCase(const StringList<char>& list) const {
    return countMatches(cursor(), pattern<FoldCase>(list));
}
int32_t CString::countAnyIgnoreCase(const StringList<IString>& list) const {
    return countMatches(cursor(), pattern<FoldCase>(list));
}

int32_t CString::countOfIgnoreCase(const CharSet<wchar_t>& set) const {
    return countMatches(cursor(), pattern<FoldCase>(set));
}
int32_t CString::countOfIgnoreCase(const CharSet<char>& set) const {
    return countMatches(cursor(), pattern<FoldCase>(set));
}
int32_t CString::countOfIgnoreCase(const CharSet<CodePoint>& set) const {
    return countMatches(cursor(), pattern<FoldCase>(set));
}

P<IString> CString::trim(CodePoint c) const { return trimEnds(*this, pattern<ExactCase>(c), Ends::Both); }

P<IString> CString::trimIgnoreCase(CodePoint c) const { return trimEnds(*this, pattern<FoldCase>(c), Ends::Both); }

P<IString> CString::trimStart(CodePoint c) const { return trimEnds(*this, pattern<ExactCase>(c), Ends::Start); }

P<IString> CString::trimStartIgnoreCase(CodePoint c) const {
    return trimEnds(*this, pattern<FoldCase>(c), Ends::Start);
}

P<IString> CString::trimEnd(CodePoint c) const { return trimEnds(*this, pattern<ExactCase>(c), Ends::End); }

P<IString> CString::trimEndIgnoreCase(CodePoint c) const { return trimEnds(*this, pattern<FoldCase>(c), Ends::End); }

P<IString> CString::trim(const CharSet<wchar_t>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::Both);
}
P<IString> CString::trim(const CharSet<char>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::Both);
}
P<IString> CString::trim(const CharSet<CodePoint>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::Both);
}

P<IString> CString::trimIgnoreCase(const CharSet<wchar_t>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::Both);
}
P<IString> CString::trimIgnoreCase(const CharSet<char>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::Both);
}
P<IString> CString::trimIgnoreCase(const CharSet<CodePoint>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::Both);
}

P<IString> CString::trimStart(const CharSet<wchar_t>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::Start);
}
P<IString> CString::trimStart(const CharSet<char>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::Start);
}
P<IString> CString::trimStart(const CharSet<CodePoint>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::Start);
}

P<IString> CString::trimStartIgnoreCase(const CharSet<wchar_t>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::Start);
}
P<IString> CString::trimStartIgnoreCase(const CharSet<char>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::Start);
}
P<IString> CString::trimStartIgnoreCase(const CharSet<CodePoint>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::Start);
}

P<IString> CString::trimEnd(const CharSet<wchar_t>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::End);
}
P<IString> CString::trimEnd(const CharSet<char>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::End);
}
P<IString> CString::trimEnd(const CharSet<CodePoint>& set) const {
    return trimEnds(*this, pattern<ExactCase>(set), Ends::End);
}

P<IString> CString::trimEndIgnoreCase(const CharSet<wchar_t>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::End);
}
P<IString> CString::trimEndIgnoreCase(const CharSet<char>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::End);
}
P<IString> CString::trimEndIgnoreCase(const CharSet<CodePoint>& set) const {
    return trimEnds(*this, pattern<FoldCase>(set), Ends::End);
}

P<IString> CString::replace(const wchar_t* what, const wchar_t* with) const {
    return replaceMatches(*this, pattern<ExactCase>(what), StringCursor(with));
}
P<IString> CString::replace(const char* what, const char* with) const {
    return replaceMatches(*this, pattern<ExactCase>(what), StringCursor(with));
}
P<IString> CString::replace(const String& what, const String& with) const {
    return replaceMatches(*this, pattern<ExactCase>(what), StringCursor(with));
}
P<IString> CString::replace(CodePoint what, CodePoint with) const {
    return replaceMatches(*this, pattern<ExactCase>(what), StringCursor(&with, 1));
}

P<IString> CString::replaceIgnoreCase(const wchar_t* what, const wchar_t* with) const {
    return replaceMatches(*this, pattern<FoldCase>(what), StringCursor(with));
}
P<IString> CString::replaceIgnoreCase(const char* what, const char* with) const {
    return replaceMatches(*this, pattern<FoldCase>(what), StringCursor(with));
}
P<IString> CString::replaceIgnoreCase(const String& what, const String& with) const {
    return replaceMatches(*this, pattern<FoldCase>(what), StringCursor(with));
}
P<IString> CString::replaceIgnoreCase(CodePoint what, CodePoint with) const {
    return replaceMatches(*this, pattern<FoldCase>(what), StringCursor(&with, 1));
}

P<IString> CString::replaceAny(const StringList<wchar_t>& list, const wchar_t* with) const {
    return replaceMatches(*this, pattern<ExactCase>(list), StringCursor(with));
}
P<IString> CString::replaceAny(const StringList<char>& list, const char* with) const {
    return replaceMatches(*this, pattern<ExactCase>(list), StringCursor(with));
}
P<IString> CString::replaceAny(const StringList<IString>& list, const String& with) const {
    return replaceMatches(*this, pattern<ExactCase>(list), StringCursor(with));
}

P<IString> CString::replaceAnyOf(const CharSet<wchar_t>& set, const String& with) const {
    return replaceMatches(*this, pattern<ExactCase>(set), StringCursor(with));
}
P<IString> CString::replaceAnyOf(const CharSet<char>& set, const String& with) const {
    return replaceMatches(*this, pattern<ExactCase>(set), StringCursor(with));
}
P<IString> CString::replaceAnyOf(const CharSet<CodePoint>& set, const String& with) const {
    return replaceMatches(*this, pattern<ExactCase>(set), StringCursor(with));
}
P<IString> CString::replaceAnyOf(const CharSet<wchar_t>& set, CodePoint with) const {
    return replaceMatches(*this, pattern<ExactCase>(set), StringCursor(&with, 1));
}
P<IString> CString::replaceAnyOf(const CharSet<char>& set, CodePoint with) const {
    return replaceMatches(*this, pattern<ExactCase>(set), StringCursor(&with, 1));
}
P<IString> CString::replaceAnyOf(const CharSet<CodePoint>& set, CodePoint with) const {
    return replaceMatches(*this, pattern<ExactCase>(set), StringCursor(&with, 1));
}

P<IString> CString::replaceAnyIgnoreCase(const StringList<wchar_t>& list, const wchar_t* with) const {
    return replaceMatches(*this, pattern<FoldCase>(list), StringCursor(with));
}
P<IString> CString::replaceAnyIgnoreCase(const StringList<char>& list, const char* with) const {
    return replaceMatches(*this, pattern<FoldCase>(list), StringCursor(with));
}
P<IString> CString::replaceAnyIgnoreCase(const StringList<IString>& list, const String& with) const {
    return replaceMatches(*this, pattern<FoldCase>(list), StringCursor(with));
}

P<IString> CString::replaceAnyOfIgnoreCase(const CharSet<wchar_t>& set, const String& with) const {
    return replaceMatches(*this, pattern<FoldCase>(set), StringCursor(with));
}
P<IString> CString::replaceAnyOfIgnoreCase(const CharSet<char>& set, const String& with) const {
    return replaceMatches(*this, pattern<FoldCase>(set), StringCursor(with));
}
P<IString> CString::replaceAnyOfIgnoreCase(const CharSet<CodePoint>& set, const String& with) const {
    return replaceMatches(*this, pattern<FoldCase>(set), StringCursor(with));
}
P<IString> CString::replaceAnyOfIgnoreCase(const CharSet<wchar_t>& set, CodePoint with) const {
    return replaceMatches(*this, pattern<FoldCase>(set), StringCursor(&with, 1));
}
P<IString> CString::replaceAnyOfIgnoreCase(const CharSet<char>& set, CodePoint with) const {
    return replaceMatches(*this, pattern<FoldCase>(set), StringCursor(&with, 1));
}
P<IString> CString::replaceAnyOfIgnoreCase(const CharSet<CodePoint>& set, CodePoint with) const {
    return replaceMatches(*this, pattern<FoldCase>(set), StringCursor(&with, 1));
}

P<IString> CString::toLowerCase() const { return mapCase(*this, UnicodeTables::getLowerMapping()); }

P<IString> CString::toUpperCase() const { return mapCase(*this, UnicodeTables::getUpperMapping()); }

}  // namespace kova
