// The protected types' draws from many threads at once (also built under ThreadSanitizer).
// Construction of the E types and the protected strings may happen on any thread, the first
// one of the process included; the split values are main-thread only and not tested here.

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ConcurrentRandom.h"
#include "foundation/ESint.h"
#include "foundation/Edouble.h"
#include "foundation/Efloat.h"
#include "foundation/Eint.h"
#include "foundation/Elong.h"
#include "foundation/Enlong.h"
#include "foundation/Estring.h"
#include "foundation/EstringHard.h"
#include "foundation/ThreadSafeRandom.h"

namespace {

constexpr int kThreads = 8;

template <class Body>
void RunTogether(Body body) {
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            body(t);
        });
    }
    for (auto& thread : threads) thread.join();
}

TEST(ProtectedValuesConcurrencyTest, ObjectsMadeOnManyThreadsReadBack) {
    std::vector<int> failures(kThreads, 0);
    RunTogether([&](int t) {
        for (int i = 0; i < 400; ++i) {
            const int32_t v = t * 100000 + i;
            const Eint e(v);
            const ESint s(-v);
            const Elong l(int64_t{v} << 33);
            const Enlong n(-(int64_t{v} << 20));
            const Edouble d(v + 0.25);
            const Efloat f(static_cast<float>(v) * 0.5f);
            failures[t] += static_cast<int32_t>(e) != v || static_cast<int32_t>(s) != -v ||
                           static_cast<int64_t>(l) != (int64_t{v} << 33) ||
                           static_cast<int64_t>(n) != -(int64_t{v} << 20) || static_cast<double>(d) != v + 0.25 ||
                           static_cast<float>(f) != static_cast<float>(v) * 0.5f;
            if (i % 20 == 0) {
                const std::string text = "线程" + std::to_string(v);
                failures[t] += Estring(text).ToString() != text;
                failures[t] += Encrypt::EstringHard(text).ToString() != text;
            }
        }
    });
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

// Draws from many threads are exactly the draws of the sequence: none lost, none repeated.
TEST(ProtectedValuesConcurrencyTest, ConcurrentDrawsAreSerialised) {
    constexpr int kDraws = 5000;
    ConcurrentRandom shared(99);
    std::vector<std::vector<uint64_t>> drawn(kThreads);
    RunTogether([&](int t) {
        drawn[t].reserve(kDraws);
        for (int i = 0; i < kDraws; ++i) drawn[t].push_back(shared.NextUInt64());
    });
    std::vector<uint64_t> all;
    for (const auto& part : drawn) all.insert(all.end(), part.begin(), part.end());
    ConcurrentRandom sequential(99);
    std::vector<uint64_t> expected;
    for (int i = 0; i < kThreads * kDraws; ++i) expected.push_back(sequential.NextUInt64());
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}

TEST(ProtectedValuesConcurrencyTest, ThreadSafeRandomFromManyThreads) {
    std::vector<int> outOfRange(kThreads, 0);
    RunTogether([&](int t) {
        for (int i = 0; i < 2000; ++i) {
            const int32_t v = ThreadSafeRandom::Next();
            outOfRange[t] += v < 0 || v == std::numeric_limits<int32_t>::max();
        }
    });
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(outOfRange[t], 0);
}

}  // namespace
