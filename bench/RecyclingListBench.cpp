// Cost of one scroll step of the recycling list views (one cell for UIScroller, one line
// for UIScrollerLine: the content moves, the refresh parks what left and the owner refills
// what came in from the queue), with 100 and with 1,000,000 data items. The step should
// cost the same whatever the data count: nothing in it walks the data.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/UIScroller.h"
#include "ui/controls/UIScrollerLine.h"

namespace {

// A scroll view with a top-left-anchored content and an entry template, as a window builds.
struct Rig {
    engine::World world;
    engine::SceneObject* view = nullptr;
    engine::ScrollPane* pane = nullptr;
    engine::UiRect* content = nullptr;
    engine::SceneObject* entry = nullptr;

    Rig() {
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetScreenSize({1000, 800});
        view = world.CreateObject("View", canvas);
        view->AddComponent<engine::UiRect>()->SetSizeDelta({200, 630});
        pane = view->AddComponent<engine::ScrollPane>();
        engine::SceneObject* c = world.CreateObject("Content", view);
        content = c->AddComponent<engine::UiRect>();
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        pane->content = engine::Handle<engine::UiRect>(content);
        entry = world.CreateTemplate("Entry");
        entry->AddComponent<engine::UiRect>()->SetSizeDelta({200, 100});
        entry->AddComponent<UIViewBase>();
    }
};

// An owner that provides entries the way a window does: a queued one first, else a new one.
template <class List, class Entry>
void Provide(List& list, Rig& rig, int n) {
    std::shared_ptr<Entry> e;
    if (!list._unUsedQueue.empty()) {
        e = list._unUsedQueue.front();
        list._unUsedQueue.pop_front();
    } else {
        e = std::make_shared<Entry>();
        e->View = engine::Handle<UIViewBase>(list.GetNewObj(&rig.content->Transform(), rig.entry));
    }
    e->SetScroller(&list);
    e->SetIndex(n);
    list._itemList.push_back(std::move(e));
}

struct Owner : IScrollWindow {
    UIScroller* list = nullptr;
    Rig* rig = nullptr;
    void FreshScrollItem(int n) override { Provide<UIScroller, ItemIndex>(*list, *rig, n); }
    void Reset() override {}
};

// Steps back and forth over `span` cells around the middle of the data, one cell a step.
class PingPong {
  public:
    PingPong(int cells, int span) : base_(std::max(0, cells / 2 - span / 2)), span_(span) {}
    int Next() {
        const int k = step_++ % (2 * span_);
        return base_ + (k < span_ ? k : 2 * span_ - k);
    }

  private:
    int base_;
    int span_;
    int step_ = 0;
};

void BM_ScrollerStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Rig rig;
    auto* list = rig.view->AddComponent<UIScroller>();
    list->_movement = UIScroller::Arrangement::Vertical;
    list->_content = engine::Handle<engine::UiRect>(rig.content);
    list->ScrollView = engine::Handle<engine::ScrollPane>(rig.pane);
    Owner owner;
    owner.list = list;
    owner.rig = &rig;
    list->Init(&owner, count);
    PingPong cells(count, 80);
    const float stride = static_cast<float>(list->cellHeight + list->cellPadiding);
    for (auto _ : state) {
        // Mid-cell: exact enough a million cells out.
        rig.content->SetAnchoredPosition({0, static_cast<float>(cells.Next()) * stride + stride / 2});
        list->OnValueChange({});
    }
    benchmark::DoNotOptimize(list->_itemList.size());
}
BENCHMARK(BM_ScrollerStep)->Arg(100)->Arg(1000000);

void BM_ScrollerLineStep(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    Rig rig;
    auto* grid = rig.view->AddComponent<UIScrollerLine>();
    grid->_movement = UIScrollerLine::Arrangement::Vertical;
    grid->cellWidth = 40;
    grid->cellHeight = 50;
    grid->cellWidthSpace = 10;
    grid->cellHeightSpace = 5;
    grid->maxPerLine = 4;
    grid->viewCount = 3;
    grid->_content = engine::Handle<engine::UiRect>(rig.content);
    grid->ScrollView = engine::Handle<engine::ScrollPane>(rig.pane);
    grid->Init([&](int n) { Provide<UIScrollerLine, ItemIndexLine>(*grid, rig, n); }, count);
    PingPong lines(count / grid->maxPerLine, 20);
    const float stride = static_cast<float>(grid->cellHeight) + grid->cellHeightSpace;
    for (auto _ : state) {
        rig.content->SetAnchoredPosition({0, static_cast<float>(lines.Next()) * stride + stride / 2});
        grid->OnValueChange({});
    }
    benchmark::DoNotOptimize(grid->_itemList.size());
}
BENCHMARK(BM_ScrollerLineStep)->Arg(100)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
