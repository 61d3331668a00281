// Throughput of the JSON object mapper: ToObject<T> and ToJson of a list of 10,000 records such
// as game servers send, beside nlohmann-json's conversion of the same struct (its from_json and
// to_json, with parse and dump) in the same run. Figures are records per second (items/s).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/JsonMapper.h"
#include "platform/core/ClassBuilder.h"

#if __has_include(<nlohmann/json.hpp>)
#include <nlohmann/json.hpp>
#define SHELL_BENCH_NLOHMANN 1
#endif

namespace {

constexpr int kRecords = 10000;

struct Stats {
    int32_t atk = 0;
    int32_t def = 0;
    double crit = 0;
};

struct Item {
    int32_t id = 0;
    int32_t itemId = 0;
    std::string name;
    std::string desc;
    double price = 0;
    double weight = 0;
    int64_t owner = 0;
    bool bound = false;
    std::vector<std::string> tags;
    Stats stats;
    std::vector<int32_t> pos;
};

void Register() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Global();
    reg.Class<Stats>("Bench.Stats")
        .Field("atk", &Stats::atk)
        .Field("def", &Stats::def)
        .Field("crit", &Stats::crit);
    reg.Class<Item>("Bench.Item")
        .Field("id", &Item::id)
        .Field("itemId", &Item::itemId)
        .Field("name", &Item::name)
        .Field("desc", &Item::desc)
        .Field("price", &Item::price)
        .Field("weight", &Item::weight)
        .Field("owner", &Item::owner)
        .Field("bound", &Item::bound)
        .Field("tags", &Item::tags)
        .Field("stats", &Item::stats)
        .Field("pos", &Item::pos);
}

std::vector<Item> MakeItems() {
    static const char* const kNames[] = {"\xE9\x95\xBF\xE5\x89\x91", "Iron Sword", "Healing Potion",
                                         "\xE7\x81\xAB\xE7\x84\xB0\xE6\x8A\xA4\xE7\x9B\xBE", "Bow"};
    std::vector<Item> items;
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < kRecords; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        Item it;
        it.id = i;
        it.itemId = static_cast<int32_t>(100000 + seed % 900000);
        it.name = kNames[seed % 5];
        it.desc = "Level " + std::to_string(seed % 90) + " item, sold by \"the smith\"\n";
        it.price = static_cast<double>(seed % 100000) / 100.0;
        it.weight = static_cast<double>(seed % 977) * 0.125;
        it.owner = int64_t{1} << 40 | static_cast<int64_t>(seed % 1000000);
        it.bound = (seed & 1) != 0;
        it.tags = {"drop", "rare", std::to_string(seed % 7)};
        it.stats = {static_cast<int32_t>(seed % 500), static_cast<int32_t>(seed % 300),
                    static_cast<double>(seed % 1000) / 1000.0};
        it.pos = {static_cast<int32_t>(seed % 2000) - 1000, static_cast<int32_t>((seed >> 20) % 2000) - 1000};
        items.push_back(std::move(it));
    }
    return items;
}

const std::vector<Item>& Items() {
    static const std::vector<Item> items = [] {
        Register();
        return MakeItems();
    }();
    return items;
}

const std::string& Text() {
    static const std::string text = JsonMapper::ToJson(Items());
    return text;
}

void MapperToObject(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        std::vector<Item> items = JsonMapper::ToObject<std::vector<Item>>(text);
        benchmark::DoNotOptimize(items);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void MapperToJson(benchmark::State& state) {
    const std::vector<Item>& items = Items();
    for (auto _ : state) {
        std::string text = JsonMapper::ToJson(items);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(MapperToObject)->Unit(benchmark::kMillisecond);
BENCHMARK(MapperToJson)->Unit(benchmark::kMillisecond);

}  // namespace

#ifdef SHELL_BENCH_NLOHMANN

namespace {

// Found by argument-dependent lookup: beside the types.
void to_json(nlohmann::json& j, const Stats& s) {
    j = nlohmann::json{{"atk", s.atk}, {"def", s.def}, {"crit", s.crit}};
}
void from_json(const nlohmann::json& j, Stats& s) {
    j.at("atk").get_to(s.atk);
    j.at("def").get_to(s.def);
    j.at("crit").get_to(s.crit);
}
void to_json(nlohmann::json& j, const Item& it) {
    j = nlohmann::json{{"id", it.id},       {"itemId", it.itemId}, {"name", it.name},   {"desc", it.desc},
                       {"price", it.price}, {"weight", it.weight}, {"owner", it.owner}, {"bound", it.bound},
                       {"tags", it.tags},   {"stats", it.stats},   {"pos", it.pos}};
}
void from_json(const nlohmann::json& j, Item& it) {
    j.at("id").get_to(it.id);
    j.at("itemId").get_to(it.itemId);
    j.at("name").get_to(it.name);
    j.at("desc").get_to(it.desc);
    j.at("price").get_to(it.price);
    j.at("weight").get_to(it.weight);
    j.at("owner").get_to(it.owner);
    j.at("bound").get_to(it.bound);
    j.at("tags").get_to(it.tags);
    j.at("stats").get_to(it.stats);
    j.at("pos").get_to(it.pos);
}

void NlohmannFromJson(benchmark::State& state) {
    const std::string& text = Text();
    for (auto _ : state) {
        std::vector<Item> items = nlohmann::json::parse(text).get<std::vector<Item>>();
        benchmark::DoNotOptimize(items);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void NlohmannToJson(benchmark::State& state) {
    const std::vector<Item>& items = Items();
    for (auto _ : state) {
        std::string text = nlohmann::json(items).dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

BENCHMARK(NlohmannFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannToJson)->Unit(benchmark::kMillisecond);

}  // namespace

#endif

BENCHMARK_MAIN();
