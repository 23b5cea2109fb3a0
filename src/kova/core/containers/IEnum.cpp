#include <kova/core/containers/IEnum.h>
#include <kova/core/errors/ObjectErrors.h>

namespace kova {

P<IString> nextAsString(IConstEnum* source) {
    const PC<IBase> element = requireNotNull(source, "source", "nextAsString")->next();
    // No operation changes a string.
    return const_cast<IString*>(dynamic_cast<const IString*>(element.get()));
}

P<IString> nextAsString(IEnum* source) { return nextAsString(static_cast<IConstEnum*>(source)); }

}  // namespace kova
