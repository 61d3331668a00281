// Nanoseconds per read, write and add of the protected value types beside the plain type
// they stand in for, in one run. A write of an E type makes a new object (one locked draw);
// a write of an ED type re-splits the value through the shared dictionary.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "foundation/EDdouble.h"
#include "foundation/EDint.h"
#include "foundation/Edouble.h"
#include "foundation/Eint.h"
#include "foundation/Elong.h"

namespace {

template <class T, class Plain>
void Read(benchmark::State& state) {
    T value = static_cast<Plain>(42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        Plain plain = value;
        benchmark::DoNotOptimize(plain);
    }
}

template <class T, class Plain>
void Write(benchmark::State& state) {
    T value = static_cast<Plain>(0);
    Plain next = 1;
    for (auto _ : state) {
        value = next;
        benchmark::DoNotOptimize(value);
        next = next + static_cast<Plain>(1);
    }
}

template <class T, class Plain>
void Add(benchmark::State& state) {
    T value = static_cast<Plain>(0);
    for (auto _ : state) {
        value = value + static_cast<Plain>(1);
        benchmark::DoNotOptimize(value);
    }
}

#define PROTECTED_BENCH(Op, Plain, Type)                   \
    BENCHMARK_TEMPLATE(Op, Plain, Plain)->Name(#Op "/" #Plain); \
    BENCHMARK_TEMPLATE(Op, Type, Plain)->Name(#Op "/" #Type)

PROTECTED_BENCH(Read, int32_t, Eint);
PROTECTED_BENCH(Write, int32_t, Eint);
PROTECTED_BENCH(Add, int32_t, Eint);
PROTECTED_BENCH(Read, int64_t, Elong);
PROTECTED_BENCH(Write, int64_t, Elong);
PROTECTED_BENCH(Add, int64_t, Elong);
PROTECTED_BENCH(Read, double, Edouble);
PROTECTED_BENCH(Write, double, Edouble);
PROTECTED_BENCH(Add, double, Edouble);
PROTECTED_BENCH(Read, int32_t, EDint);
PROTECTED_BENCH(Write, int32_t, EDint);
PROTECTED_BENCH(Add, int32_t, EDint);
PROTECTED_BENCH(Read, double, EDdouble);
PROTECTED_BENCH(Write, double, EDdouble);
PROTECTED_BENCH(Add, double, EDdouble);

}  // namespace

BENCHMARK_MAIN();
