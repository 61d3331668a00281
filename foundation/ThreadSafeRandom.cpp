#include "foundation/ThreadSafeRandom.h"

#include <chrono>
#include <limits>

#include "foundation/ConcurrentRandom.h"

namespace {

ConcurrentRandom& ClassGenerator() {
    static ConcurrentRandom random(
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace

int32_t ThreadSafeRandom::Next() { return ClassGenerator().Next(0, std::numeric_limits<int32_t>::max()); }
