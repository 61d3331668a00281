// Throughput of the JSON text layer beside RapidJSON and nlohmann-json, on the same texts
// in the same run. Every figure is in bytes of the source text per second, so the rates of
// one document compare the same data. Run with random interleaving and repetitions so that
// the sides alternate while the machine drifts:
//   JsonBench --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
//
// Documents:
// - records (1 MB and 10 MB): an array of records such as game servers send: numbers,
//   short ASCII texts, Chinese texts in raw UTF-8, nested objects and small arrays;
// - deep (10 MB): long texts (with escapes and Chinese) in objects and arrays nested 200
//   levels deep;
// - numbers (10 MB): one flat array of integers, 64-bit integers and fractions.
//
// Reading builds the whole tree (JsonData, RapidJSON's DOM with its default flags,
// nlohmann::json). Writing builds the caller's string on every call: a new JsonWriter and
// its text, a new RapidJSON StringBuffer (its default Writer, and its Writer with ASCII
// output, which escapes the same characters ours does), nlohmann's dump().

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

#if __has_include(<rapidjson/document.h>)
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#define SHELL_BENCH_RAPIDJSON 1
#endif

namespace {

class Random {
  public:
    uint64_t Next() {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 7;
        seed_ ^= seed_ << 17;
        return seed_;
    }

  private:
    uint64_t seed_ = 0x9E3779B97F4A7C15ull;
};

const char* const kNames[] = {"\xE9\x95\xBF\xE5\x89\x91", "Iron Sword",
                              "\xE6\xB3\x95\xE5\xB8\x88\xE4\xB9\x8B\xE6\x9D\x96", "Healing Potion",
                              "\xE7\x81\xAB\xE7\x84\xB0\xE6\x8A\xA4\xE7\x9B\xBE"};

std::string MakeRecords(size_t targetBytes) {
    std::string out = "[";
    Random random;
    for (int i = 0; out.size() < targetBytes; ++i) {
        if (i > 0) out += ",";
        const uint64_t r = random.Next();
        out += "{\"id\":" + std::to_string(i);
        out += ",\"itemId\":" + std::to_string(100000 + r % 900000);
        out += ",\"name\":\"" + std::string(kNames[r % 5]) + "\"";
        out += ",\"desc\":\"Level " + std::to_string(r % 90) + " item, sold by \\\"the smith\\\"\\n\"";
        out += ",\"price\":" + std::to_string(static_cast<double>(r % 100000) / 100.0);
        out += ",\"weight\":" + std::to_string(static_cast<double>(r % 977) * 0.125);
        out +=
            ",\"owner\":" + std::to_string(static_cast<int64_t>(1) << 40 | static_cast<int64_t>(r % 1000000));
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

// A text of 200 to 4000 bytes: words, a Chinese name now and then, an escape now and then.
std::string LongText(Random& random) {
    std::string s;
    const size_t length = 200 + random.Next() % 3800;
    while (s.size() < length) {
        const uint64_t r = random.Next();
        switch (r % 8) {
            case 0:
                s += kNames[(r >> 8) % 5];
                break;
            case 1:
                s += "\\n";
                break;
            case 2:
                s += "\\\"quoted\\\" ";
                break;
            default:
                s += "the quick brown fox jumps over the lazy dog ";
        }
    }
    return s;
}

// Chains of 200 levels, objects and arrays taking turns, each level with a long text.
std::string MakeDeep(size_t targetBytes) {
    constexpr int kDepth = 200;
    std::string out = "[";
    Random random;
    for (int chain = 0; out.size() < targetBytes; ++chain) {
        if (chain > 0) out += ",";
        for (int level = 0; level < kDepth; ++level) {
            if (level % 2 == 0) {
                out += "{\"level\":" + std::to_string(level) + ",\"text\":\"" + LongText(random) +
                       "\",\"next\":";
            } else {
                out += "[\"" + LongText(random) + "\",";
            }
        }
        out += "null";
        for (int level = kDepth - 1; level >= 0; --level) out += level % 2 == 0 ? "}" : "]";
    }
    out += "]";
    return out;
}

std::string MakeNumbers(size_t targetBytes) {
    std::string out = "[";
    Random random;
    for (int i = 0; out.size() < targetBytes; ++i) {
        if (i > 0) out += ",";
        const uint64_t r = random.Next();
        switch (r % 4) {
            case 0:
                out += std::to_string(static_cast<int>(r % 20000) - 10000);
                break;
            case 1:
                out += std::to_string(static_cast<int64_t>(r >> 2) - (static_cast<int64_t>(1) << 60));
                break;
            case 2:
                out += std::to_string(static_cast<double>(r % 10000000) / 1000.0);
                break;
            default:
                out += std::to_string((r >> 32) % 1000) + "." + std::to_string(r % 100000) + "e" +
                       std::to_string(static_cast<int>((r >> 16) % 60) - 30);
        }
    }
    out += "]";
    return out;
}

enum Document : int64_t { Records1, Records10, Deep10, Numbers10 };

const std::string& Text(int64_t document) {
    static const std::string records1 = MakeRecords(1 << 20);
    static const std::string records10 = MakeRecords(10 << 20);
    static const std::string deep10 = MakeDeep(10 << 20);
    static const std::string numbers10 = MakeNumbers(10 << 20);
    switch (document) {
        case Records1:
            return records1;
        case Records10:
            return records10;
        case Deep10:
            return deep10;
        default:
            return numbers10;
    }
}

void Documents(benchmark::internal::Benchmark* b) {
    b->ArgName("doc")->Arg(Records1)->Arg(Records10)->Arg(Deep10)->Arg(Numbers10)->Unit(
        benchmark::kMillisecond);
}

void JsonDataRead(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) {
        JsonReader reader{std::string_view(text)};  // borrowed, as a caller holding its text reads
        JsonData data = JsonData::Read(reader);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void JsonDataWrite(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    JsonReader reader(text);
    const JsonData data = JsonData::Read(reader);
    size_t outBytes = 0;
    for (auto _ : state) {
        JsonWriter writer;
        data.ToJson(writer);
        std::string out = std::move(writer).ToString();
        outBytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["out_bytes"] = static_cast<double>(outBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(JsonDataRead)->Apply(Documents);
BENCHMARK(JsonDataWrite)->Apply(Documents);

#ifdef SHELL_BENCH_RAPIDJSON
void RapidjsonParse(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    for (auto _ : state) {
        rapidjson::Document data;
        data.Parse(text.data(), text.size());
        if (data.HasParseError()) state.SkipWithError("RapidJSON refused the text");
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

template <class Writer>
void RapidjsonWriteWith(benchmark::State& state) {
    const std::string& text = Text(state.range(0));
    rapidjson::Document data;
    data.Parse(text.data(), text.size());
    size_t outBytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer out;
        Writer writer(out);
        data.Accept(writer);
        outBytes = out.GetSize();
        benchmark::DoNotOptimize(out.GetString());
    }
    state.counters["out_bytes"] = static_cast<double>(outBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Its default Writer, which writes non-ASCII characters as they are (a shorter text).
void RapidjsonWrite(benchmark::State& state) {
    RapidjsonWriteWith<rapidjson::Writer<rapidjson::StringBuffer>>(state);
}

// ASCII output: the same characters escaped as ours, so the same text.
void RapidjsonWriteAscii(benchmark::State& state) {
    RapidjsonWriteWith<rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>>>(
        state);
}

BENCHMARK(RapidjsonParse)->Apply(Documents);
BENCHMARK(RapidjsonWrite)->Apply(Documents);
BENCHMARK(RapidjsonWriteAscii)->Apply(Documents);
#endif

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
    size_t outBytes = 0;
    for (auto _ : state) {
        std::string out = data.dump();
        outBytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["out_bytes"] = static_cast<double>(outBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(NlohmannParse)->Apply(Documents);
BENCHMARK(NlohmannDump)->Apply(Documents);
#endif

}  // namespace

BENCHMARK_MAIN();
