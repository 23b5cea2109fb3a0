#pragma once

#include <kova/core/errors/CException.h>

#include <typeinfo>

namespace kova {

/// A failure that concerns one object, or at least its type; either may be null. The error holds a reference to the
/// object, so one that may live on the stack, or is still being constructed, is named by its type alone.
class CObjectError : public TError<CObjectError, CError> {
public:
    /// Each "%OBJECTDESC%" of the template becomes the object's description; a null template is that description alone.
    CObjectError(const IBase* object, const std::type_info* type, const String& descriptionTemplate = null);

    /// "object: " and the object's text, else "object class: " and the type's name, else `fallback`.
    String getObjectDescription(const String& fallback) const;

private:
    PC<IBase> object_;
    const std::type_info* type_;
};

/// `method` was given an argument outside its contract, which `argument` describes.
class CInvalidArgError : public TError<CInvalidArgError, CObjectError> {
public:
    explicit CInvalidArgError(const String& argument = null, const String& method = null, const IBase* object = nullptr,
                              const std::type_info* type = nullptr);
};

class CMethodNotImplementedError : public TError<CMethodNotImplementedError, CObjectError> {
public:
    explicit CMethodNotImplementedError(const String& method = null, const IBase* object = nullptr,
                                        const std::type_info* type = nullptr);
};

/// An operation is refused in the object's present state.
class CInvalidObjectStateError : public TError<CInvalidObjectStateError, CObjectError> {
public:
    explicit CInvalidObjectStateError(const String& reason, const IBase* object = nullptr,
                                      const std::type_info* type = nullptr);
};

/// An enumerator was read past its end.
class CEndOfEnumError : public TError<CEndOfEnumError, CInvalidObjectStateError> {
public:
    explicit CEndOfEnumError(const IBase* object = nullptr, const std::type_info* type = nullptr);
};

/// `object` does not offer the type that `checkedCast` asked for.
class CCastError : public TError<CCastError, CObjectError> {
public:
    CCastError(const IBase* object, const std::type_info& target);
};

class CNoSuchObjectError : public TError<CNoSuchObjectError, CError> {
public:
    explicit CNoSuchObjectError(const String& description = null);
};

class CReadOnlyError : public TError<CReadOnlyError, CError> {
public:
    explicit CReadOnlyError(const String& objectDescription);
};

/// Throws CInvalidArgError. Both texts are literals.
[[noreturn]] void throwInvalidArg(const char* argument, const char* method);

/// Throws CInvalidArgError unless `valid`: `requireArg(count >= 0, "count", "CMemoryBlock::append")`.
inline void requireArg(bool valid, const char* argument, const char* method) {
    if (!valid) throwInvalidArg(argument, method);
}

/// Returns `pointer`, or throws CInvalidArgError if it is null.
template <class T>
T* requireNotNull(T* pointer, const char* argument, const char* method) {
    requireArg(pointer != nullptr, argument, method);
    return pointer;
}

/// Throws CInvalidArgError for a negative `count`, or for bytes that are announced and missing.
inline void requireBytes(const void* bytes, int32_t count, const char* method) {
    requireArg(count >= 0, "count", method);
    requireArg(bytes || count == 0, "bytes", method);
}

}  // namespace kova
