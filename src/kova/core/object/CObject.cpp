#include <kova/core/object/CObject.h>
#include <kova/text/string/String.h>

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace kova {

void CReferencable::destroy() const { delete this; }

bool CObject::castHook(const std::type_info&, IBase**, CastAlternativeNode**) const { return true; }

String CObject::toString() const { return getTypeName(typeid(*this)) + " object"; }

String getTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return "class " + makeCPString(readable ? readable.get() : type.name());
}

}  // namespace kova
