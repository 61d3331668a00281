// Throughput of the keyed byte cipher, the module unscrambler and the binary list reader,
// each beside memcpy of the same number of bytes in the same run. After the usual table the
// program prints each one's ratio to its memcpy, from the medians of five repetitions.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bench/MedianReporter.h"
#include "foundation/BinaryWriter.h"
#include "foundation/EnTUtils.h"
#include "foundation/MemoryStream.h"
#include "foundation/NetUtils.h"
#include "foundation/TUtilityBase.h"

namespace {

constexpr std::size_t kLarge = 64u << 20;  // 64 MiB
constexpr int64_t kCode = 12'345'678'901'234'567;
constexpr int32_t kListCount = 32767;  // the longest short-counted list
constexpr int kRepetitions = 5;

std::vector<uint8_t> Filled(std::size_t size) {
    std::vector<uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 131 + (i >> 12));
    return data;
}

// The target starts 64 bytes into its buffer: with source and target at the same offset in
// their pages, this machine's memcpy of L2-sized blocks runs at a tenth of its speed (4K
// aliasing), which would flatter every ratio.
void MemcpyOf(benchmark::State& state, std::size_t size) {
    const std::vector<uint8_t> source = Filled(size);
    std::vector<uint8_t> buffer(size + 64, 1);
    uint8_t* target = buffer.data() + 64;
    for (auto _ : state) {
        std::memcpy(target, source.data(), size);
        benchmark::DoNotOptimize(target);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void BM_Memcpy64MiB(benchmark::State& state) { MemcpyOf(state, kLarge); }

// Runs an in-place operation over the same 64 MiB buffer every iteration.
template <class Op>
void InPlace64MiB(benchmark::State& state, Op op) {
    std::vector<uint8_t> data = Filled(kLarge);
    op(data);  // builds and caches the key's tables outside the timed loop
    for (auto _ : state) {
        op(data);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kLarge));
}

void BM_EnTUtilsEncryptBytes64MiB(benchmark::State& state) {
    InPlace64MiB(state, [](std::vector<uint8_t>& d) { EnTUtils::EncryptBytes(d, kCode); });
}
void BM_EnTUtilsDecryptBytes64MiB(benchmark::State& state) {
    InPlace64MiB(state, [](std::vector<uint8_t>& d) { EnTUtils::DecryptBytes(d, kCode); });
}
void BM_EnTUtilsEncryptBytesPassword64MiB(benchmark::State& state) {
    InPlace64MiB(state, [](std::vector<uint8_t>& d) { EnTUtils::EncryptBytes(d, "bench-password"); });
}
void BM_EncryptDll64MiB(benchmark::State& state) {
    InPlace64MiB(state, [](std::vector<uint8_t>& d) { TUtilityBase::EncryptDll(d); });
}

// One short-counted list of 32767 elements of the given width, read from its start.
void ReadListOf(benchmark::State& state, IntSizeEnum width, std::size_t elementSize) {
    io::MemoryStream stream;
    io::BinaryWriter writer(stream);
    writer.WriteInt16(static_cast<int16_t>(kListCount));
    for (int32_t i = 0; i < kListCount; ++i)
        for (std::size_t k = 0; k < elementSize; ++k) writer.WriteByte(static_cast<uint8_t>(i >> (8 * k)));
    io::BinaryReader reader(stream);
    for (auto _ : state) {
        stream.SetPosition(0);
        std::vector<int32_t> list = NetUtils::ReadListSizeShort(reader, width);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.Length()));
}

void BM_Memcpy128KiB(benchmark::State& state) { MemcpyOf(state, 2 + kListCount * 4); }
void BM_ReadListSizeShortInt32(benchmark::State& state) { ReadListOf(state, IntSizeEnum::Int32, 4); }
void BM_Memcpy64KiB(benchmark::State& state) { MemcpyOf(state, 2 + kListCount * 2); }
void BM_ReadListSizeShortInt16(benchmark::State& state) { ReadListOf(state, IntSizeEnum::Int16, 2); }

// Each one five times; the table shows the aggregates, the ratios use the medians.
void Repeated(benchmark::internal::Benchmark* b) {
    b->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_Memcpy64MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(Repeated);
BENCHMARK(BM_EnTUtilsEncryptBytes64MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(Repeated);
BENCHMARK(BM_EnTUtilsDecryptBytes64MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(Repeated);
BENCHMARK(BM_EnTUtilsEncryptBytesPassword64MiB)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(Repeated);
BENCHMARK(BM_EncryptDll64MiB)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Apply(Repeated);
BENCHMARK(BM_Memcpy128KiB)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_ReadListSizeShortInt32)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_Memcpy64KiB)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_ReadListSizeShortInt16)->Unit(benchmark::kMicrosecond)->Apply(Repeated);

void PrintRatios(const MedianReporter& reporter) {
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_EnTUtilsEncryptBytes64MiB", "BM_Memcpy64MiB"},
        {"BM_EnTUtilsDecryptBytes64MiB", "BM_Memcpy64MiB"},
        {"BM_EnTUtilsEncryptBytesPassword64MiB", "BM_Memcpy64MiB"},
        {"BM_EncryptDll64MiB", "BM_Memcpy64MiB"},
        {"BM_ReadListSizeShortInt32", "BM_Memcpy128KiB"},
        {"BM_ReadListSizeShortInt16", "BM_Memcpy64KiB"},
    };
    std::printf("\nThroughput as a fraction of memcpy of the same bytes (medians of the repetitions):\n");
    for (const auto& [name, base] : pairs) {
        const auto a = reporter.Figure(name);
        const auto b = reporter.Figure(base);
        if (!a || !b || *b <= 0) continue;
        std::printf("  %-40s %8.2f GB/s  %6.2f x memcpy (%.2f GB/s)\n", name, *a / 1e9, *a / *b, *b / 1e9);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter(&MedianReporter::BytesPerSecond);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
