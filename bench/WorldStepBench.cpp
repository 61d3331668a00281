// Cost of one engine frame: World::Step over a scene of behaviours, with and without
// routines waiting a frame each, at 60 Hz steps and at 16 Hz steps (three fixed steps a
// frame at the default fixed delta), beside a plain loop making the same virtual hook calls
// on the same behaviours. After the table the program prints each world frame as a multiple
// of the plain loop, from the medians of five repetitions. A last case replaces one object a
// frame, so that the world's per-frame bookkeeping is rebuilt every frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "bench/MedianReporter.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"

// A named namespace: the compiler cannot prove that nothing else derives from Ticker, so the
// plain loop makes real virtual calls.
namespace world_bench {

class Ticker : public engine::Behaviour {
  public:
    long long ticks = 0;
    // Public, so that the plain loop can call it.
    void OnUpdate() override { ++ticks; }
};

}  // namespace world_bench

namespace {

using world_bench::Ticker;

constexpr int kRepetitions = 5;

engine::Routine Forever(long long* counter) {
    while (true) {
        co_await engine::NextFrame{};
        ++*counter;
    }
}

float StepOf(int hz) { return hz == 16 ? 0.0625f : 1.0f / 60.0f; }

// args: objects, routines, step rate (60 or 16 Hz).
void BM_StepScene(benchmark::State& state) {
    engine::World world;
    const auto objects = static_cast<int>(state.range(0));
    const auto routines = static_cast<int>(state.range(1));
    const float dt = StepOf(static_cast<int>(state.range(2)));
    long long counter = 0;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < objects; ++i) {
        engine::SceneObject* o = world.CreateObject("Object");
        tickers.push_back(o->AddComponent<Ticker>());
    }
    for (int i = 0; i < routines; ++i)
        tickers[static_cast<std::size_t>(i) % tickers.size()]->StartRoutine(Forever(&counter));
    world.Step(dt);  // the start phase, outside the timed loop
    for (auto _ : state) world.Step(dt);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * objects);
}

// The same scene at 60 Hz where every frame one object with a behaviour joins and the oldest
// leaves (the world's lists are rebuilt every frame).
void BM_StepSceneWithChurn(benchmark::State& state) {
    engine::World world;
    const auto objects = static_cast<int>(state.range(0));
    std::deque<engine::SceneObject*> live;
    for (int i = 0; i < objects; ++i) {
        live.push_back(world.CreateObject("Object"));
        live.back()->AddComponent<Ticker>();
    }
    world.Step(StepOf(60));
    for (auto _ : state) {
        live.push_back(world.CreateObject("Object"));
        live.back()->AddComponent<Ticker>();
        world.Destroy(live.front());
        live.pop_front();
        world.Step(StepOf(60));
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

// The same behaviours, made by a world, their hooks called by a plain loop over pointers.
void BM_PlainVirtualLoop(benchmark::State& state) {
    engine::World world;
    const auto objects = static_cast<int>(state.range(0));
    std::vector<Ticker*> tickers;
    for (int i = 0; i < objects; ++i) tickers.push_back(world.CreateObject("Object")->AddComponent<Ticker>());
    for (auto _ : state) {
        for (Ticker* t : tickers) t->OnUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

void Repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_StepSceneWithChurn)->Arg(1000)->Apply(Repeated);
BENCHMARK(BM_PlainVirtualLoop)->Arg(100)->Arg(1000)->Arg(5000)->Apply(Repeated);
BENCHMARK(BM_StepScene)
    ->Args({100, 0, 60})
    ->Args({1000, 0, 60})
    ->Args({1000, 0, 16})
    ->Args({1000, 100, 60})
    ->Args({1000, 100, 16})
    ->Args({5000, 500, 60})
    ->Apply(Repeated);

void PrintRatios(const MedianReporter& reporter) {
    const std::pair<const char*, const char*> pairs[] = {
        {"BM_StepScene/100/0/60", "BM_PlainVirtualLoop/100"},
        {"BM_StepScene/1000/0/60", "BM_PlainVirtualLoop/1000"},
        {"BM_StepScene/1000/0/16", "BM_PlainVirtualLoop/1000"},
        {"BM_StepScene/1000/100/60", "BM_PlainVirtualLoop/1000"},
        {"BM_StepScene/1000/100/16", "BM_PlainVirtualLoop/1000"},
        {"BM_StepScene/5000/500/60", "BM_PlainVirtualLoop/5000"},
        {"BM_StepSceneWithChurn/1000", "BM_PlainVirtualLoop/1000"},
    };
    std::printf(
        "\nWorld frame as a multiple of the plain virtual-call loop (medians of the repetitions;\n"
        "arguments: behaviours/routines/step rate in Hz):\n");
    for (const auto& [name, base] : pairs) {
        const auto a = reporter.Figure(name);
        const auto b = reporter.Figure(base);
        if (!a || !b || *b <= 0) continue;
        std::printf("  %-28s %9.2f us  %7.1f x plain (%.3f us)\n", name, *a * 1e6, *a / *b, *b * 1e6);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter(&MedianReporter::CpuSeconds);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
