#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/string/String.h>

#include <cstdint>
#include <exception>

namespace kova {

/// The root of the framework's exceptions, which are thrown by value and caught by reference.
class CException : public std::exception, public TObject<CException> {
public:
    /// Keeps both texts as they are, null strings too.
    CException(const String& description, const String& title);

    /// The description in the code page, without the characters that it cannot hold. Valid until the exception goes or
    /// the calling thread asks any exception again.
    const char* what() const noexcept override;

    virtual String getTitle() const;
    virtual String getDescription() const;

    /// A copy of the same class, to keep beyond the handler.
    virtual P<CException> clone() const;

protected:
    void setTitle(const String& title) { title_ = title; }
    void setDescription(const String& description) { description_ = description; }

private:
    String title_;
    String description_;
};

/// Stands between an error class `Self` and its `Base`, and gives it `clone`.
template <class Self, class Base>
class TError : public TObject<Self, Base> {
public:
    using TObject<Self, Base>::TObject;

    P<CException> clone() const override { return this->newInstance(static_cast<const Self&>(*this)); }
};

/// The general error.
class CError : public TError<CError, CException> {
public:
    /// A null description becomes "Unspecified error" and a null title "Error"; empty ones stay empty.
    explicit CError(const String& description = null, const String& title = null);
};

/// Something could not be allocated. Its clone is a plain CException.
class COutOfmemoryException : public TObject<COutOfmemoryException, CException> {
public:
    explicit COutOfmemoryException(const String& description = null, uint64_t size = 0);

    /// The number of bytes that were asked for.
    uint64_t getSize() const { return size_; }

private:
    uint64_t size_;
};

/// A text does not have the form that was expected.
class CParseError : public TError<CParseError, CError> {
public:
    explicit CParseError(const String& description = null);
};

}  // namespace kova
