#pragma once
// A process-wide random source that gameplay code may draw from on any thread. Not for keys
// or anything secret: the sequence is predictable from its seed.

#include <cstdint>

class ThreadSafeRandom {
public:
    ThreadSafeRandom() = delete;

    // A non-negative number below the largest 32-bit value. The class generator is made and
    // seeded from the clock on the first call; every draw is serialised with the others.
    static int32_t Next();
};
