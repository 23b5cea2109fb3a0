#pragma once

#include <functional>

namespace bench {

/// One side of a row. It does its work `times` times, so that the loop costs both sides the same.
using Side = std::function<void(int times)>;

/// Makes the compiler believe that `value` is read and changed.
template <class T>
void keep(T&& value) {
    asm volatile("" : : "r"(&value) : "memory");
}

template <class Work>
Side repeat(Work work) {
    return [=](int times) mutable {
        for (int i = 0; i < times; ++i) keep(work());
    };
}

/// Times the two sides in turn, and prints the best round of each and the ratio of ours to the baseline.
void race(const char* name, const Side& ours, const Side& baseline);

/// Ends the benchmark if a side did not do the work that it is timed for.
void require(bool done, const char* what);

void raceCore();
void raceText();
void raceStorage();

}  // namespace bench
