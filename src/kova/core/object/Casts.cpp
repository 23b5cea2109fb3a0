#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>

namespace kova {

void detail::throwCastError(const IBase* object, const std::type_info& target) { throw CCastError(object, target); }

}  // namespace kova
