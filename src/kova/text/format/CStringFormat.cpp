#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/format/detail/Scanner.h>
#include <kova/text/string/Messages.h>

#include <algorithm>

namespace kova {

namespace {

using detail::FormatField;
using detail::Scanner;
using Kind = FormatField::Kind;

constexpr int32_t maxFlags = 5;

/// The most characters that a field may ask for: with a sign, 309 digits and an exponent on top, its bytes in UTF-16
/// can still be counted in 32 bits.
constexpr int32_t maxFieldLength = INT32_MAX / 2 - 512;

constexpr char tooLarge[] = "field width or precision too large in '";

/// Returns their number.
int32_t takeFlags(Scanner& scanner, FormatField& field) {
    for (int32_t count = 0;; ++count) {
        switch (scanner.takeOneOf("0-#+ ")) {
        case '0': field.zeroFlag = true; break;
        case '-': field.minusFlag = true; break;
        case '#': field.hashFlag = true; break;
        case '+': field.plusFlag = true; break;
        case ' ': field.spaceFlag = true; break;
        default: return count;
        }
    }
}

int64_t takeSize(Scanner& scanner) { return scanner.take('*') ? FormatField::awaited : scanner.takeNumber(); }

/// False for a malformed one.
bool skipLengthModifier(Scanner& scanner) {
    const char modifier = scanner.takeOneOf("lhLzjtI");
    if (modifier == 'l' || modifier == 'h') scanner.take(modifier);
    return modifier != 'I' || (scanner.take('6') && scanner.take('4'));
}

bool takeConversion(Scanner& scanner, FormatField& field) {
    constexpr struct {
        const char* letters;
        Kind kind;
    } conversions[] = {
        {"dioxXu", Kind::Integer}, {"eEfgG", Kind::Float}, {"cC", Kind::Character}, {"sS", Kind::String}};

    for (const auto& [letters, kind] : conversions) {
        field.kind = kind;
        field.conversion = scanner.takeOneOf(letters);
        if (field.conversion) return true;
    }
    return false;
}

}  // namespace

CStringFormat::CStringFormat(const String& format) : format_(format) { goToNextFormatField(); }

void CStringFormat::goToNextFormatField() {
    field_.reset();
    if (copyLiteralText()) parseField();
}

CStringFormat& CStringFormat::doInt(int64_t value, bool isSigned) {
    constexpr char method[] = "CStringFormat::doInt";
    if (int32_t* size = findAwaitedSize()) {
        *size = requireSize(std::max<int64_t>(value, 0), method);
        return *this;
    }
    if (isOpen(Kind::Float)) {
        return doDouble(isSigned ? static_cast<double>(value) : static_cast<double>(static_cast<uint64_t>(value)));
    }
    if (isOpen(Kind::Character)) return doChar(static_cast<CodePoint>(value));
    return fill(requireField(Kind::Integer, method).formatInteger(value, isSigned));
}

CStringFormat& CStringFormat::doDouble(double value) {
    return fill(requireField(Kind::Float, "CStringFormat::doDouble").formatFloat(value));
}

CStringFormat& CStringFormat::doChar(CodePoint c) {
    if (isOpen(Kind::Integer) || findAwaitedSize()) return doInt(c);
    return fill(requireField(Kind::Character, "CStringFormat::doChar").formatCharacter(c));
}

CStringFormat& CStringFormat::doString(const String& text) {
    return fill(requireField(Kind::String, "CStringFormat::doString").formatString(text));
}

String CStringFormat::toString() const {
    if (field_) throw CInvalidObjectStateError("CStringFormat: not all parameters have been pushed in yet.");
    return result_;
}

/// Stops after the "%" that starts a field, and tells whether there is one.
bool CStringFormat::copyLiteralText() {
    while (!next_.isNone()) {
        const StringPosition percent = format_->find('%', next_);
        result_ += format_.substring(next_, percent);
        next_ = percent;
        if (percent.isNone()) break;

        format_->nextChar(next_);
        if (format_->getChar(next_) != '%') return true;
        format_->nextChar(next_);
        result_ += "%";
    }
    return false;
}

void CStringFormat::parseField() {
    constexpr char method[] = "CStringFormat::goToNextFormatField";
    Scanner scanner(format_, next_);
    Field field;
    if (takeFlags(scanner, field) > maxFlags) fail("too many field flags specified in '", method);
    field.width = requireSize(takeSize(scanner), method);
    if (scanner.take('.')) field.precision = requireSize(takeSize(scanner), method);
    if (!skipLengthModifier(scanner) || !takeConversion(scanner, field)) fail("invalid format string in '", method);
    next_ = scanner.position();
    field_ = field;
}

int32_t* CStringFormat::findAwaitedSize() {
    if (field_ && field_->width == Field::awaited) return &field_->width;
    if (field_ && field_->precision == Field::awaited) return &field_->precision;
    return nullptr;
}

const FormatField& CStringFormat::requireField(Kind kind, const char* method) const {
    if (field_ && field_->width == Field::awaited) fail("expected integer value (field width) in '", method);
    if (field_ && field_->precision == Field::awaited) fail("expected integer value (field precision) in '", method);
    if (!isOpen(kind)) fail("argument does not match the field's format specification for '", method);

    // A precision makes only a number longer.
    const bool isNumber = kind == Kind::Integer || kind == Kind::Float;
    if (field_->width > maxFieldLength || (isNumber && field_->precision > maxFieldLength)) fail(tooLarge, method);
    return *field_;
}

int32_t CStringFormat::requireSize(int64_t size, const char* method) const {
    if (size > INT32_MAX) fail(tooLarge, method);
    return static_cast<int32_t>(size);
}

CStringFormat& CStringFormat::fill(const String& text) {
    result_ += text;
    goToNextFormatField();
    return *this;
}

void CStringFormat::fail(const char* problem, const char* method) const {
    throw CInvalidArgError(concat({problem, format_, "'"}), method);
}

}  // namespace kova
