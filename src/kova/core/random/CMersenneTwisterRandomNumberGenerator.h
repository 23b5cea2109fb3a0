#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/CMutex.h>

#include <cstdint>
#include <random>

namespace kova {

/// Pseudo-random numbers by MT19937, which are not fit for secrets. Threads may share a generator.
class CMersenneTwisterRandomNumberGenerator : public TObject<CMersenneTwisterRandomNumberGenerator> {
public:
    /// Seeded with the time in milliseconds, so two that are made within one give the same numbers.
    CMersenneTwisterRandomNumberGenerator();

    /// Starts the sequence that belongs to `seed`.
    void seed(uint32_t seed);

    uint32_t nextInt32();

private:
    CMutex mutex_;
    std::mt19937 engine_;
};

/// The process-wide generator, valid until teardown.
CMersenneTwisterRandomNumberGenerator* getRandomNumberGenerator();
P<CMersenneTwisterRandomNumberGenerator> createRandomNumberGenerator();

}  // namespace kova
