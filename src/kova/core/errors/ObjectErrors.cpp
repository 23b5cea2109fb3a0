#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>

namespace kova {

namespace {

String orElse(const String& text, const char* fallback) { return text->isEmpty() ? fallback : text; }

String describeCast(const IBase* object, const std::type_info& target) {
    requireNotNull(object, "object", "CCastError::CCastError");
    return concat({"Error casting a '", getTypeName(typeid(*object)), "' object to '", getTypeName(target), "'."});
}

}  // namespace

CObjectError::CObjectError(const IBase* object, const std::type_info* type, const String& descriptionTemplate)
    : TError(String::empty(), "Object error"), object_(object), type_(type) {
    const String described = getObjectDescription("unknown object");
    setDescription(descriptionTemplate->isNull() ? described : fillIn(descriptionTemplate, "%OBJECTDESC%", described));
}

String CObjectError::getObjectDescription(const String& fallback) const {
    if (object_) return "object: " + object_->toString();
    return type_ ? "object class: " + getTypeName(*type_) : fallback;
}

CInvalidArgError::CInvalidArgError(const String& argument, const String& method, const IBase* object,
                                   const std::type_info* type)
    : TError(object, type) {
    setDescription(concat({"An invalid argument was passed to method '", orElse(method, "unspecified method"), "' of '",
                           getObjectDescription(""), "': ", orElse(argument, "unspecified argument")}));
}

CMethodNotImplementedError::CMethodNotImplementedError(const String& method, const IBase* object,
                                                       const std::type_info* type)
    : TError(object, type) {
    setDescription(concat(
        {"Method not implemented (", getObjectDescription(""), "): ", orElse(method, "unspecified method"), "."}));
}

CInvalidObjectStateError::CInvalidObjectStateError(const String& reason, const IBase* object,
                                                   const std::type_info* type)
    : TError(object, type) {
    setDescription(concat({"The object is in an invalid state (", getObjectDescription(""), "): ", reason, "."}));
}

CEndOfEnumError::CEndOfEnumError(const IBase* object, const std::type_info* type)
    : TError(localize("kova.CEndOfEnumError.desc", L"end of enumeration already reached"), object, type) {}

CCastError::CCastError(const IBase* object, const std::type_info& target)
    : TError(object, nullptr, describeCast(object, target)) {
    setTitle("Cast error");
}

CNoSuchObjectError::CNoSuchObjectError(const String& description)
    : TError(description->isNull() ? localize("kova.CNoSuchObjectError.desc", L"No such object.") : description) {}

CReadOnlyError::CReadOnlyError(const String& objectDescription)
    : TError(
          fillIn(localize("kova.readOnlyErrorObjectDesc", L"The object (%DESC%) is read-only and cannot be changed."),
                 "%DESC%", objectDescription)) {}

void throwInvalidArg(const char* argument, const char* method) { throw CInvalidArgError(argument, method); }

}  // namespace kova
