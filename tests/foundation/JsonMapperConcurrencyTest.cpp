// Concurrent mapping: the shared writer, the caches published on first use of each type and the
// built-in descriptions adopted by whichever thread comes first. Built under ThreadSanitizer.

#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/MappedFixtures.h"
#include "foundation/Eint.h"
#include "foundation/Estring.h"
#include "foundation/JsonMapper.h"

using fixture::Inner;
using fixture::Record;

namespace {

// Every level needs a description of its own here: the protected number and string, the map, its
// vectors and Inner. One conversion of a Tagged therefore touches several types at once.
struct Tagged {
    Eint level;
    Estring label;
    std::map<int32_t, std::vector<Inner>> groups;
};

// Commas go in front of all but the first record, so a count of 0 gives "[]". For i = 3 the record
// has id 3, name "n3" and price 3.5. The owner is 2^40, which needs 64 bits.
std::string RecordsText(int count) {
    std::string out = "[";
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ",";
        out += R"({"id":)" + std::to_string(i) + R"(,"owner":1099511627776,"name":"n)" + std::to_string(i) +
               R"(","price":)" + std::to_string(i) + R"(.5,"bound":true,"tags":["a","b"],)" +
               R"("stats":{"atk":1,"def":2,"crit":0.25},"pos":[1,-1],"counts":{"x":)" + std::to_string(i) +
               "}}";
    }
    return out + "]";
}

TEST(JsonMapperConcurrencyTest, ConcurrentReadsAndWritesAgree) {
    // Registration finishes on the main thread before any worker starts; the workers below
    // register nothing themselves.
    fixture::RegisterMappedFixtures();
    engine::TypeRegistry::Global()
        .Class<Tagged>("Tagged")
        .Field("level", &Tagged::level)
        .Field("label", &Tagged::label)
        .Field("groups", &Tagged::groups);

    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    const std::string records = RecordsText(20);
    // The text lists group 1 before group -2 and carries an unknown member. The expected output
    // has -2 first, because std::map sorts its int32_t keys, and has no "extra".
    const std::string tagged =
        R"({"level":7,"label":"x","groups":{"1":[{"a":1,"b":"p"}],"-2":[]},"extra":[1,{}]})";
    // Both vectors get their full size up front and thread t touches only element t, so no lock is
    // needed and no element moves while the threads run.
    std::vector<std::string> written(kThreads);
    std::vector<std::string> failures(kThreads);
    std::latch start(kThreads);

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();  // every first use of a type races
            try {
                for (int round = 0; round < kRounds; ++round) {
                    // Half the threads start with the other type, so each cache is built by several.
                    if ((t + round) % 2 == 0) {
                        const auto list = JsonMapper::ToObject<std::vector<Record>>(records);
                        const std::string text = JsonMapper::ToJson(list);
                        if (JsonMapper::ToObject<std::vector<Record>>(text) != list)
                            failures[t] = "records differ";
                        written[t] = text;
                    } else {
                        const Tagged value = JsonMapper::ToObject<Tagged>(tagged);
                        const std::string text = JsonMapper::ToJson(value);
                        if (text != R"({"level":7,"label":"x","groups":{"-2":[],"1":[{"a":1,"b":"p"}]}})")
                            failures[t] = "tagged: " + text;
                    }
                }
            } catch (const std::exception& e) {
                // An exception leaving a thread function would end the process through
                // std::terminate, so its text is kept for the main thread to report.
                failures[t] = e.what();
            }
        });
    }
    // The results may be read only after every join, which orders the workers' writes before the
    // checks.
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], "") << "thread " << t;
        EXPECT_EQ(written[t], written[0]);
    }
    // Agreement alone would not show that the records survived, so the count is compared with the
    // 20 that went in.
    EXPECT_EQ(JsonMapper::ToObject<std::vector<Record>>(written[0]).size(), 20u);
}

}  // namespace
