#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/valuestores/CXmlValueStore.h>
#include <kova/storage/valuestores/detail/XmlFile.h>
#include <kova/storage/valuestores/detail/XmlText.h>
#include <kova/text/format/Numbers.h>
#include <kova/win32/Api.h>

#include <limits>

#include <tinyxml.h>

namespace kova {

namespace {

std::string requireName(const String& name, const char* method) {
    std::optional<std::string> escaped = detail::escapeName(name);
    requireArg(escaped.has_value(), "name", method);
    return std::move(*escaped);
}

const char* findAttribute(const TiXmlElement& element, const String& name) {
    const std::optional<std::string> escaped = detail::escapeName(name);
    return escaped ? element.Attribute(escaped->c_str()) : nullptr;
}

TiXmlElement* findChild(TiXmlElement& element, const String& name) {
    const std::optional<std::string> escaped = detail::escapeName(name);
    return escaped ? element.FirstChildElement(*escaped) : nullptr;
}

template <class Value, class Parse>
Value parseValue(const IValueStore& store, const String& name, Value defaultValue, bool* found, Parse parse) {
    const String text = store.getString(name, null, found);
    if (text->isNull()) return defaultValue;
    return text->isEmpty() ? Value() : parse(text);
}

/// Reads what `setDouble` wrote, also for an infinity or NaN, whose texts `parseDouble` does not take.
double parseStoredDouble(const String& text) {
    try {
        return parseDouble(text);
    } catch (const CParseError&) {
        constexpr double infinity = std::numeric_limits<double>::infinity();
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        for (const double special : {infinity, -infinity, nan, -nan}) {
            if (text == doubleToString(special)) return special;
        }
        throw;
    }
}

}  // namespace

CXmlValueStore::CXmlValueStore(const IURI* uri, uint32_t access)
    : file_(std::make_shared<detail::XmlFile>(*requireNotNull(uri, "uri", "CXmlValueStore::CXmlValueStore"))),
      writable_(access & AccessWrite) {}

CXmlValueStore::CXmlValueStore(const CXmlValueStore& parent, TiXmlElement& element, uint32_t access)
    : file_(parent.file_),
      element_(file_->watch(element)),
      depth_(parent.depth_ + 1),
      writable_(parent.writable_ && (access & AccessWrite)) {}

void CXmlValueStore::setString(const String& name, const String& value) {
    TiXmlElement& target = elementToChange();
    const std::string text = detail::toValidUTF8(value);
    requireArg(text.find('\0') == text.npos, "value", "IValueStore::setString");
    target.SetAttribute(requireName(name, "IValueStore::setString"), text);
    file_->commit();
}

void CXmlValueStore::setInt(const String& name, int32_t value) { setString(name, intToString(value)); }

void CXmlValueStore::setInt64(const String& name, int64_t value) { setString(name, int64ToString(value)); }

void CXmlValueStore::setBool(const String& name, bool value) { setString(name, value ? "true" : "false"); }

void CXmlValueStore::setDouble(const String& name, double value) { setString(name, doubleToString(value)); }

void CXmlValueStore::setBinary(const String&, const P<IMemoryBlock>&) { throw CMethodNotImplementedError(); }

void CXmlValueStore::setBinaryData(const String&, const void*, int32_t) { throw CMethodNotImplementedError(); }

String CXmlValueStore::getString(const String& name, const String& defaultValue, bool* found) const {
    const char* text = findAttribute(element(), name);
    if (found) *found = text != nullptr;
    return text ? utf8ToWCharString(text) : defaultValue;
}

int32_t CXmlValueStore::getInt(const String& name, int32_t defaultValue, bool* found) const {
    return parseValue(*this, name, defaultValue, found, [](const String& text) { return parseInt32(text); });
}

int64_t CXmlValueStore::getInt64(const String& name, int64_t defaultValue, bool* found) const {
    return parseValue(*this, name, defaultValue, found, [](const String& text) { return parseInt64(text); });
}

bool CXmlValueStore::getBool(const String& name, bool defaultValue, bool* found) const {
    return parseValue(*this, name, defaultValue, found, [](const String& text) { return text == "true"; });
}

double CXmlValueStore::getDouble(const String& name, double defaultValue, bool* found) const {
    return parseValue(*this, name, defaultValue, found, parseStoredDouble);
}

P<IMemoryBlock> CXmlValueStore::getBinary(const String&, IMemoryBlock*, bool*) const {
    throw CMethodNotImplementedError();
}

P<IValueStore> CXmlValueStore::getSubStore(const String& name, uint32_t access) {
    TiXmlElement* child = findChild(element(), name);
    if (!child) {
        if (!(access & AccessWrite)) return nullptr;
        TiXmlElement& parent = elementToChange();
        requireArg(depth_ < detail::maxXmlDepth, "a sub-store nested too deeply", "IValueStore::getSubStore");
        child = parent.InsertEndChild(TiXmlElement(requireName(name, "IValueStore::getSubStore")))->ToElement();
        file_->commit();
    }
    return P<CXmlValueStore>::adopt(new CXmlValueStore(*this, *child, access));
}

bool CXmlValueStore::hasValue(const String& name) const { return findAttribute(element(), name) != nullptr; }

bool CXmlValueStore::hasSubStore(const String& name) const { return findChild(element(), name) != nullptr; }

P<IConstEnum> CXmlValueStore::getValueNames() const {
    const P<IConstArray> names = createConstArray();
    for (const TiXmlAttribute* value = element().FirstAttribute(); value; value = value->Next()) {
        names->add(detail::unescapeName(value->Name()).get());
    }
    return names->getConstEnum();
}

P<IConstEnum> CXmlValueStore::getSubStoreNames() const {
    const P<IConstArray> names = createConstArray();
    for (const TiXmlElement* child = element().FirstChildElement(); child; child = child->NextSiblingElement()) {
        names->add(detail::unescapeName(child->Value()).get());
    }
    return names->getConstEnum();
}

void CXmlValueStore::deleteValue(const String& name) {
    elementToChange().RemoveAttribute(requireName(name, "IValueStore::deleteValue"));
    file_->commit();
}

void CXmlValueStore::deleteSubStore(const String& name) {
    if (TiXmlElement* child = elementToChange().FirstChildElement(requireName(name, "IValueStore::deleteSubStore"))) {
        file_->remove(*child);
        file_->commit();
    }
}

void CXmlValueStore::save() {
    element();  // Throws for a sub-store that is gone.
    file_->save();
}

void CXmlValueStore::reload() {
    if (&element() == &file_->root()) file_->reload();
}

TiXmlElement& CXmlValueStore::element() const {
    if (depth_ == 1) return file_->root();
    if (const auto element = element_.lock()) return *element;
    throw CInvalidObjectStateError("the sub-store was deleted, or its file was reloaded", nullptr, &typeid(*this));
}

TiXmlElement& CXmlValueStore::elementToChange() {
    TiXmlElement& result = element();
    if (!writable_) throwSystemError(ERROR_ACCESS_DENIED);
    return result;
}

P<IValueStore> CXmlValueStoreFactory::createValueStore(const IURI* uri, uint32_t access) {
    requireNotNull(uri, "uri", "IValueStoreFactory::createValueStore");
    if (!uri->isScheme(L"file") || !uri->isExtension(L".xml")) return nullptr;
    return CXmlValueStore::newInstance(uri, access);
}

}  // namespace kova
