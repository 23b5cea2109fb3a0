#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/format/detail/FormatField.h>
#include <kova/text/string/String.h>

#include <cstdint>
#include <optional>

namespace kova {

/// Formats as printf does, but takes its values one at a time, each with its real type:
///
///     String name = CStringFormat("%s-%08X").doString(prefix).doInt(serial, false).toString();
///
/// Where it differs from printf:
/// - Every integer has 64 bits, and length modifiers change nothing. "d", "i" and "u" follow `isSigned`.
/// - An integer's sign is not counted in the width, "#" gives 0 a prefix too, and a precision does not cancel "0".
/// - A negative "*" is 0.
/// - Width and precision count characters. A string that was cut is not padded; "0" pads a string on either side.
/// - The decimal point is "." in every locale.
///
/// A malformed field throws CInvalidArgError as soon as it is reached, and leaves no field open. A value that does not
/// suit the open field, or whose field would be too large for a string, throws it too and changes nothing.
/// A formatter belongs to one thread.
class CStringFormat : public TObject<CStringFormat> {
public:
    /// Opens the first field.
    explicit CStringFormat(const String& format);

    /// Copies the text up to the next field, and opens that. Each value that fills a field does so itself.
    void goToNextFormatField();

    /// Fills a waiting "*", or else an integer, floating-point or character field.
    CStringFormat& doInt(int64_t value, bool isSigned = true);

    /// Fills a floating-point field.
    CStringFormat& doDouble(double value);

    /// Fills a character field, or else counts as an integer for a waiting "*" or an integer field.
    CStringFormat& doChar(CodePoint c);

    /// Each fills a string field.
    CStringFormat& doString(const String& text);
    CStringFormat& operator<<(const String& text) { return doString(text); }

    /// The text so far, in UTF-16 if that can hold it. Throws CInvalidObjectStateError while a field is open.
    String toString() const override;

private:
    using Field = detail::FormatField;

    bool copyLiteralText();
    void parseField();
    int32_t* findAwaitedSize();
    bool isOpen(Field::Kind kind) const { return field_ && field_->kind == kind; }
    const Field& requireField(Field::Kind kind, const char* method) const;
    int32_t requireSize(int64_t size, const char* method) const;
    CStringFormat& fill(const String& text);
    [[noreturn]] void fail(const char* problem, const char* method) const;

    String format_;
    StringPosition next_;
    String result_ = L"";
    std::optional<Field> field_;
};

}  // namespace kova
