/*
 * Supplies an enumerator that is at its end from the start, so next can only throw.
 */
#include <kova/core/containers/CEmptyEnum.h>
#include <kova/core/errors/ObjectErrors.h>

namespace kova {

P<IBase> CEmptyEnum::next() { throw CEndOfEnumError(this); }

P<IEnum> createEmptyEnum() { return CEmptyEnum::newInstance(); }

}  // namespace kova
