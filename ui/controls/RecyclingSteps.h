#pragma once
// The steps the one-axis and the grid recycling list views share, over their entry types
// (ItemIndex, ItemIndexLine: Index, SetIndex, SetFalse, View) held by shared pointers:
// parking, taking entries back into the pool, handing out pooled views, the insert and
// delete walks, the refusal of inserts and deletes out of range (with their messages) and
// the checked cell arithmetic.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Checked.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "ui/controls/GameTools.h"
#include "ui/controls/UIViewBase.h"

namespace recycling {

// Where a parked entry's view waits: off every screen, still active, same parent.
inline constexpr engine::Vector3 kParkedPosition{-4000, 0, 0};
// The index of a parked entry.
inline constexpr int kParkedIndex = -2;

inline void MoveView(const engine::Handle<UIViewBase>& view, engine::Vector3 position) {
    if (UIViewBase* v = view.Get()) v->Transform().SetLocalPosition(position);
}

// The first cell at a content position: floor(position / cell), defined for a zero or
// non-finite quotient (0 for NaN, saturated otherwise).
inline int FloorCell(float position, float cell) {
    return engine::SaturatingCast<int>(std::floor(static_cast<double>(position) / static_cast<double>(cell)));
}

// Whether an insert at index is refused, which logs "添加错误:" and the index to the engine's
// error log: a negative index would hand the owner a negative data index, and at the largest
// count one more item cannot be counted, so both are refused like an index past the end.
inline bool RefuseAdd(int index, int dataCount) {
    if (index >= 0 && index <= dataCount && dataCount < std::numeric_limits<int>::max()) return false;
    engine::EngineLog::Error("添加错误:" + std::to_string(index));
    return true;
}
// The same for a delete ("删除错误:"): index must name an item, below the data count.
inline bool RefuseDelete(int index, int dataCount) {
    if (index >= 0 && index < dataCount) return false;
    engine::EngineLog::Error("删除错误:" + std::to_string(index));
    return true;
}

// The short-list look: no scroll-bar bindings on the scroll view, the bar's object inactive.
inline void HideScrollbar(engine::ScrollPane* pane, engine::Scrollbar* bar) {
    if (pane) {
        pane->SetHorizontalScrollbar(nullptr);
        pane->SetVerticalScrollbar(nullptr);
    }
    if (bar) bar->Owner().SetActive(false);
}

// A bar that is not shown comes back at value 1, active, bound on the list's axis.
inline void ShowScrollbar(engine::ScrollPane* pane, engine::Scrollbar* bar, bool vertical) {
    if (!bar || bar->Owner().ActiveInHierarchy()) return;
    bar->SetValue(1);
    bar->Owner().SetActive(true);
    if (!pane) return;
    if (vertical)
        pane->SetVerticalScrollbar(bar);
    else
        pane->SetHorizontalScrollbar(bar);
}

// The first index (or line) a jump goes to: 0 for a negative index or fewer items than
// viewCount, else at most dataCount - window + 1.
inline std::int64_t TurnTarget(int index, int dataCount, int viewCount, int window) {
    if (dataCount < viewCount || index < 0) return 0;
    return std::min<std::int64_t>(index, static_cast<std::int64_t>(dataCount) - window + 1);
}

template <class Entry>
using EntryList = std::vector<std::shared_ptr<Entry>>;
template <class Entry>
using EntryQueue = std::deque<std::shared_ptr<Entry>>;

// Parking may run an entry's callback (ItemIndexLine), which may destroy the list: the
// walks below take the list component and stop at once, returning false, when it is gone.
// The caller holds the world's keep-alive scope.

// Parks every entry in use (last to first), then every queued one (queue order), into the
// pool; both end empty.
template <class Entry>
bool ClearItemList(const engine::Object& list, EntryList<Entry>& itemList, EntryQueue<Entry>& queue,
                   EntryList<Entry>& pool) {
    while (!itemList.empty()) {
        std::shared_ptr<Entry> entry = std::move(itemList.back());
        itemList.pop_back();
        if (!entry) continue;
        entry->SetFalse();
        if (!list.IsAlive()) return false;
        pool.push_back(std::move(entry));
    }
    while (!queue.empty()) {
        std::shared_ptr<Entry> entry = std::move(queue.front());
        queue.pop_front();
        if (!entry) continue;
        entry->SetFalse();
        if (!list.IsAlive()) return false;
        pool.push_back(std::move(entry));
    }
    return true;
}

// Parks and queues every entry in use whose index lies outside [lo, hi), last to first.
template <class Entry>
bool RecycleOutside(const engine::Object& list, EntryList<Entry>& itemList, EntryQueue<Entry>& queue,
                    std::int64_t lo, std::int64_t hi) {
    for (std::size_t i = itemList.size(); i-- > 0;) {
        if (i >= itemList.size()) continue;  // a parking callback shrank the list
        std::shared_ptr<Entry> entry = itemList[i];
        if (entry && entry->Index() >= lo && entry->Index() < hi) continue;
        itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
        if (!entry) continue;
        entry->SetFalse();
        if (!list.IsAlive()) return false;
        queue.push_back(std::move(entry));
    }
    return true;
}

// Whether some entry in use shows data index n.
template <class Entry>
bool HasEntry(const EntryList<Entry>& itemList, std::int64_t n) {
    for (const auto& entry : itemList)
        if (entry && entry->Index() == n) return true;
    return false;
}

// A view for a new entry: the first pooled entry's view whose object still lives (pooled
// entries whose view the owner destroyed are dropped), else a clone of source under par.
template <class Entry>
UIViewBase* GetNewObj(EntryList<Entry>& pool, engine::Transform* par, const engine::SceneObject* source) {
    while (!pool.empty()) {
        std::shared_ptr<Entry> entry = std::move(pool.front());
        pool.erase(pool.begin());
        if (entry)
            if (UIViewBase* view = entry->View.Get(); view && !view->IsDestroyRequested()) return view;
    }
    engine::SceneObject* clone = GameTools::AddChild(par, source);
    return clone ? clone->GetComponent<UIViewBase>() : nullptr;
}

// The insert walk: every entry at or after index moves one cell on (list order).
template <class Entry>
void ShiftForInsert(EntryList<Entry>& itemList, int index) {
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        const std::shared_ptr<Entry> entry = itemList[i];
        if (entry && entry->Index() >= index) entry->SetIndex(entry->Index() + 1);
    }
}

// The delete walk, last to first: the entry showing index is removed from the list and
// handed to removed; every later entry moves one cell back. Returns the highest index the
// walk saw (before any shift), -1 for an empty list; nullopt when removing the entry
// destroyed the list.
template <class Entry, class OnRemoved>
std::optional<int> ShiftForDelete(const engine::Object& list, EntryList<Entry>& itemList, int index,
                                  OnRemoved&& removed) {
    int highest = -1;
    for (std::size_t i = itemList.size(); i-- > 0;) {
        if (i >= itemList.size()) continue;
        const std::shared_ptr<Entry> entry = itemList[i];
        if (!entry) continue;
        const int shown = entry->Index();
        if (shown == index) {
            itemList.erase(itemList.begin() + static_cast<std::ptrdiff_t>(i));
            removed(entry);
            if (!list.IsAlive()) return std::nullopt;
        }
        if (shown > highest) highest = shown;
        if (shown > index) entry->SetIndex(shown - 1);
    }
    return highest;
}

}  // namespace recycling
