#include <kova/core/random/CMersenneTwisterRandomNumberGenerator.h>
#include <kova/system/time/ITimeManager.h>

#include <support/Test.h>
#include <support/Threads.h>

using namespace kova;

TEST_CASE("a seed starts the sequence of MT19937") {
    CMersenneTwisterRandomNumberGenerator& generator = *getRandomNumberGenerator();
    generator.seed(5489);
    for (uint32_t expected : {3499211612u, 581869302u, 3890346734u}) CHECK(generator.nextInt32() == expected);
    for (int drawn = 3; drawn < 9999; ++drawn) generator.nextInt32();
    CHECK(generator.nextInt32() == 4123659995u);

    generator.seed(1);
    CHECK(generator.nextInt32() == 1791095845u);
}

TEST_CASE("a new generator is seeded with the time in milliseconds") {
    const int64_t before = getTimeManager()->getNowMs();
    const uint32_t first = CMersenneTwisterRandomNumberGenerator().nextInt32();
    const int64_t after = getTimeManager()->getNowMs();

    bool isFound = false;
    for (int64_t now = before; now <= after; ++now) isFound |= std::mt19937(static_cast<uint32_t>(now))() == first;
    CHECK(isFound);
}

TEST_CASE("threads that share a generator draw each of its numbers once") {
    constexpr int threads = 4, draws = 50'000;
    CMersenneTwisterRandomNumberGenerator generator;
    generator.seed(1);
    std::atomic<uint32_t> sum = 0;
    test::runTogether(threads, [&](int) {
        for (int drawn = 0; drawn < draws; ++drawn) sum += generator.nextInt32();
    });

    std::mt19937 reference(1);
    for (int drawn = 0; drawn < threads * draws; ++drawn) sum -= reference();
    CHECK(sum == 0);
}
