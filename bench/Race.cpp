/*
 * Measures two pieces of work and prints how they compare. race first finds a repeat count for
 * each side, then alternates their rounds, so that a slow spell of the machine hits both, and
 * keeps the fastest round of each. require ends the process with code 1 before a row with a failed
 * check is timed.
 */
#include "Race.h"

#include <kova/win32/Api.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace bench {

namespace {

constexpr int rounds = 25;
constexpr double shortestRound = 0.01;

double secondsFor(const Side& side, int times) {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    side(times);
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Timing {
    // Doubles the count until one round lasts 10 ms, long enough for the clock. Work of 3 us ends
    // at 4096 calls, since 2048 take only about 6 ms.
    explicit Timing(const Side& side) : side(side) {
        while (secondsFor(side, times) < shortestRound) times *= 2;
    }

    void runRound() { best = std::min(best, secondsFor(side, times) / times); }

    // Held by reference, so the side must outlive the timing.
    const Side& side;
    int times = 1;
    double best = std::numeric_limits<double>::infinity();
};

void printTime(const char* label, double seconds) {
    const auto [scale, unit] = seconds < 1e-6   ? std::pair(1e9, "ns")
                               : seconds < 1e-3 ? std::pair(1e6, "us")
                                                : std::pair(1e3, "ms");
    std::printf("%s %7.2f %s   ", label, seconds * scale, unit);
}

}  // namespace

void race(const char* name, const Side& ours, const Side& baseline) {
    Timing ourTiming(ours), baselineTiming(baseline);
    for (int round = 0; round < rounds; ++round) {
        ourTiming.runRound();
        baselineTiming.runRound();
    }
    std::printf("%-10s ", name);
    printTime("ours", ourTiming.best);
    printTime("baseline", baselineTiming.best);
    std::printf("ratio %.2f\n", ourTiming.best / baselineTiming.best);
    std::fflush(stdout);
}

void require(bool done, const char* what) {
    if (done) return;
    std::fprintf(stderr, "bench: failed: %s\n", what);
    std::exit(1);
}

}  // namespace bench

int main() {
    bench::raceCore();
    bench::raceText();
    bench::raceStorage();
}
