// Cost of one engine frame: World::Step over a scene of behaviours (every phase takes a
// snapshot of the components), with and without routines waiting a frame each.

#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace {

class Ticker : public engine::Behaviour {
public:
    long long ticks = 0;

protected:
    void OnUpdate() override { ++ticks; }
};

engine::Routine Forever(long long* counter) {
    while (true) {
        co_await engine::NextFrame{};
        ++*counter;
    }
}

void BM_StepScene(benchmark::State& state) {
    engine::World world;
    const auto objects = static_cast<int>(state.range(0));
    const auto routines = static_cast<int>(state.range(1));
    long long counter = 0;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < objects; ++i) {
        engine::SceneObject* o = world.CreateObject("Object");
        tickers.push_back(o->AddComponent<Ticker>());
    }
    for (int i = 0; i < routines; ++i) tickers[static_cast<std::size_t>(i) % tickers.size()]->StartRoutine(Forever(&counter));
    for (auto _ : state) world.Step(0.0625f);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_StepScene)->Args({100, 0})->Args({1000, 0})->Args({1000, 100})->Args({5000, 500});

}  // namespace

BENCHMARK_MAIN();
