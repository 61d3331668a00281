// Throughput of the JSON text layer: reading a 1 MB and a 10 MB text into JsonData and
// writing the tree back, beside nlohmann-json's parse and dump of the same text in the same
// run. Every figure is in bytes of the source text per second, so the four rates compare
// the same data.
//
// The text is an array of records such as game servers send: numbers, short ASCII texts,
// Chinese texts in raw UTF-8, nested objects and small arrays.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "foundation/JsonData.h"
#include "foundation/JsonReader.h"
#include "foundation/JsonWriter.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define SHELL_BENCH_NLOHMANN 1
#endif

namespace {

std::string MakeText(size_t targetBytes) {
    static const char* const kNames[] = {"\xE9\x95\xBF\xE5\x89\x91", "Iron Sword", "\xE6\xB3\x95\xE5\xB8\x88\xE4\xB9\x8B\xE6\x9D\x96",
                                         "Healing Potion", "\xE7\x81\xAB\xE7\x84\xB0\xE6\x8A\xA4\xE7\x9B\xBE"};
    std::string out = "[";
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int i = 0; out.size() < targetBytes; ++i) {
        if (i > 0) out += ",";
        const uint64_t r = next();
        out += "{\"id\":" + std::to_string(i);
        out += ",\"itemId\":" + std::to_string(100000 + r % 900000);
        out += ",\"name\":\"" + std::string(kNames[r % 5]) + "\"";
        out += ",\"desc\":\"Level " + std::to_string(r % 90) + " item, sold by \\\"the smith\\\"\\n\"";
        out += ",\"price\":" + std::to_string(static_cast<double>(r % 100000) / 100.0);
        out += ",\"weight\":" + std::to_string(static_cast<double>(r % 977) * 0.125);
        out += ",\"owner\":" + std::to_string(static_cast<int64_t>(1) << 40 | static_cast<int64_t>(r % 1000000));
        out += ",\"bound\":" + std::string(r & 1 ? "true" : "false");
        out += ",\"tags\":[\"drop\",\"rare\",\"" + std::to_string(r % 7) + "\"]";
        out += ",\"stats\":{\"atk\":" + std::to_string(r % 500) + ",\"def\":" + std::to_string(r % 300) +
               ",\"crit\":0." + std::to_string(r % 1000) + "}";
        out += ",\"pos\":[" + std::to_string(static_cast<int>(r % 2000) - 1000) + "," +
               std::to_string(static_cast<int>((r >> 20) % 2000) - 1000) + "],\"extra\":null}";
    }
    out += "]";
    return out;
}

const std::string& Text(int64_t megabytes) {
    static const std::string one = MakeText(1 << 20);
    static const std::string ten = MakeText(10 << 20);
    return megabytes == 1 ? one : ten;
}

void JsonDataRead(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) {
        JsonReader reader(text);
        JsonData data = JsonData::Read(reader);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void JsonDataWrite(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    JsonReader reader(text);
    const JsonData data = JsonData::Read(reader);
    JsonWriter writer;
    for (auto _ : state) {
        writer.Reset();
        data.ToJson(writer);
        benchmark::DoNotOptimize(writer);
    }
    state.counters["out_bytes"] = static_cast<double>(writer.ToString().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(JsonDataRead)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonDataWrite)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

#ifdef SHELL_BENCH_NLOHMANN
void NlohmannParse(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) {
        nlohmann::json data = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void NlohmannDump(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    const nlohmann::json data = nlohmann::json::parse(text);
    std::string out;
    for (auto _ : state) {
        out = data.dump();
        benchmark::DoNotOptimize(out);
    }
    state.counters["out_bytes"] = static_cast<double>(out.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(NlohmannParse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannDump)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
