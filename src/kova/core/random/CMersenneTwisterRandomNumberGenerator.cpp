#include <kova/core/random/CMersenneTwisterRandomNumberGenerator.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/system/time/ITimeManager.h>

namespace kova {

CMersenneTwisterRandomNumberGenerator::CMersenneTwisterRandomNumberGenerator()
    : engine_(static_cast<uint32_t>(getTimeManager()->getNowMs())) {}

void CMersenneTwisterRandomNumberGenerator::seed(uint32_t seed) {
    const CMutexLocker locker(mutex_);
    engine_.seed(seed);
}

uint32_t CMersenneTwisterRandomNumberGenerator::nextInt32() {
    const CMutexLocker locker(mutex_);
    return engine_();
}

P<CMersenneTwisterRandomNumberGenerator> createRandomNumberGenerator() {
    return CMersenneTwisterRandomNumberGenerator::newInstance();
}

CMersenneTwisterRandomNumberGenerator* getRandomNumberGenerator() {
    return getService<createRandomNumberGenerator>().get();
}

}  // namespace kova
