#include <kova/core/random/CMersenneTwisterRandomNumberGenerator.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/system/time/ITimeManager.h>

namespace kova {

CMersenneTwisterRandomNumberGenerator::CMersenneTwisterRandomNumberGenerator()
    : engine_(static_cast<uint32_t>(getTimeManager()->getNowMs())) {}

P<CMersenneTwisterRandomNumberGenerator> createRandomNumberGenerator() {
    return CMersenneTwisterRandomNumberGenerator::newInstance();
}

CMersenneTwisterRandomNumberGenerator* getRandomNumberGenerator() {
    return getService<createRandomNumberGenerator>().get();
}

}  // namespace kova
