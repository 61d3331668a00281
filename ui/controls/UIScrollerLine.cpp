/*
 * Shows a large data set as a grid of lines that scrolls along one axis, with entries only for the
 * lines near the scroll position. Init subscribes the grid to the scroll view; a value change
 * turns the content position into a first line, recycles entries outside the window and calls the
 * stored action for window indexes without an entry. _index and mViewCount count lines, while
 * entries and requests use data indexes, PerLine() of them to a line. The action may destroy the
 * grid, so callers stop when Fresh returns false.
 */
#include "ui/controls/UIScrollerLine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/World.h"
#include "platform/io/EngineLog.h"
#include "ui/controls/RecyclingSteps.h"

UIScrollerLine::UIScrollerLine(const UIScrollerLine& other)
    : Behaviour(other),
      _movement(other._movement),
      cellPadiding(other.cellPadiding),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      viewCount(other.viewCount),
      _content(other._content),
      maxPerLine(other.maxPerLine),
      cellWidthSpace(other.cellWidthSpace),
      cellHeightSpace(other.cellHeightSpace),
      ScrollView(other.ScrollView),
      Scrollbar(other.Scrollbar),
      ExpandViewPort(other.ExpandViewPort),
      AtuoHideRow(other.AtuoHideRow),
      AutoHide(other.AutoHide) {}

void UIScrollerLine::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    _content = map.Remap(_content);
    ScrollView = map.Remap(ScrollView);
    Scrollbar = map.Remap(Scrollbar);
}

bool UIScrollerLine::Fresh(int index) {
    // A copy: the action may call Init, which replaces the one held.
    if (std::function<void(int)> fresh = freshScrollDel) fresh(index);
    return IsAlive();
}

// ---- Geometry

engine::Vector3 UIScrollerLine::GetPosition(int index) const {
    // With 4 per line, index 9 gives q 2 and r 1: vertical puts it in the third row, second column
    // at (w, -2h), horizontal in the third column, second row at (2w, -h).
    const int m = PerLine();
    const int q = index / m;
    const int r = index - q * m;
    const float w = static_cast<float>(cellWidth) + cellWidthSpace;
    const float h = static_cast<float>(cellHeight) + cellHeightSpace;
    switch (_movement) {
        case Arrangement::Vertical:
            return {static_cast<float>(r) * w, -static_cast<float>(q) * h, 0};
        case Arrangement::Horizontal:
            return {static_cast<float>(q) * w, -static_cast<float>(r) * h, 0};
    }
    return {};
}

void UIScrollerLine::UpdateContentSize() {
    engine::UiRect* content = _content.Get();
    if (!content) return;
    // The division is in double so that a part-filled line counts whole: 10 entries at 4 per line
    // make 3 lines. With cells of 100 and spacing 10 the length is 3 * 100 + 2 * 10 = 320, without
    // a spacing after the last line.
    const double lines = std::ceil(static_cast<double>(std::max(0, _dataCount)) / PerLine());
    const bool vertical = _movement == Arrangement::Vertical;
    const double cell = vertical ? cellHeight : cellWidth;
    const double space = vertical ? cellHeightSpace : cellWidthSpace;
    // No lines: no length (the formula would give minus one spacing).
    const double length = lines > 0 ? lines * cell + (lines - 1) * space : 0;
    content->SetSizeWithCurrentAnchors(
        vertical ? engine::UiRect::Axis::Vertical : engine::UiRect::Axis::Horizontal,
        static_cast<float>(std::max(0.0, length)));
}

int UIScrollerLine::GetPosIndex() const {
    const engine::UiRect* content = _content.Get();
    if (!content) return 0;
    const engine::Vector2 at = content->AnchoredPosition();
    if (_movement == Arrangement::Vertical)
        return recycling::FloorCell(at.y, static_cast<float>(cellHeight) + cellHeightSpace);
    // Later columns lie at +x, so scrolling toward them moves the content to -x.
    return recycling::FloorCell(-at.x, static_cast<float>(cellWidth) + cellWidthSpace);
}

std::int64_t UIScrollerLine::WindowStart() const {
    return static_cast<std::int64_t>(std::max(_index, 0)) * PerLine();
}
std::int64_t UIScrollerLine::WindowEnd() const {
    return (static_cast<std::int64_t>(std::max(_index, 0)) + mViewCount) * PerLine();
}

bool UIScrollerLine::isExistDataByDataIndex(int dataIndex) const {
    return recycling::HasEntry(_itemList, dataIndex);
}

void UIScrollerLine::PlaceContent(engine::Vector2 anchored) {
    if (engine::UiRect* content = _content.Get()) content->SetAnchoredPosition(anchored);
}

// ---- Data

void UIScrollerLine::Init(std::function<void(int)> freshScroll, int dataCount) {
    engine::World::KeepAliveScope keep(GetWorld());
    // Recorded once: at a later Init the content may be scrolled or shifted by ExpandViewPort, and
    // taking that as the origin would add up the shift.
    if (!originRecorded_) {
        if (const engine::UiRect* content = _content.Get()) mOriginViewPortPos = content->AnchoredPosition();
        originRecorded_ = true;
    }
    if (maxPerLine < 1)
        engine::EngineLog::Warning("UIScrollerLine: maxPerLine " + std::to_string(maxPerLine) +
                                   " is below 1; 1 is used");
    freshScrollDel = std::move(freshScroll);
    _dataCount = dataCount;
    UpdateContentSize();
    if (!ClearItemList()) return;
    _index = -1;
    mViewCount = std::max(0, std::min(dataCount, viewCount));

    engine::ScrollPane* pane = ScrollView.Get();
    if (pane) {
        // Each Init subscribes again, so without this a second Init would refresh twice per
        // change. Listeners of other code go too and have to be added after Init.
        pane->onValueChanged.RemoveAllListeners();
        // By handle: the scroll view may outlive this component.
        const engine::Handle<engine::Component> self = GetHandle();
        pane->onValueChanged.AddListener([self](engine::Vector2 pos) {
            if (auto* grid = dynamic_cast<UIScrollerLine*>(self.Get())) grid->OnValueChange(pos);
        });
    }

    const bool vertical = _movement == Arrangement::Vertical;
    if (AutoHide &&
        static_cast<std::int64_t>(dataCount) <= static_cast<std::int64_t>(AtuoHideRow) * PerLine()) {
        recycling::HideScrollbar(pane, Scrollbar.Get());
        PlaceContent(mOriginViewPortPos);
    } else {
        // The offset lies across the scroll axis and is added to the recorded origin, so Init also
        // takes the grid back to its starting position.
        PlaceContent(mOriginViewPortPos +
                     (vertical ? engine::Vector2{ExpandViewPort, 0} : engine::Vector2{0, ExpandViewPort}));
        recycling::ShowScrollbar(pane, Scrollbar.Get(), _movement != Arrangement::Horizontal);
    }
    if (!IsAlive()) return;  // the bar's handlers closed the grid
    OnValueChange({});
}

void UIScrollerLine::SetDataCount(int value) {
    if (value > _dataCount) mViewCount = std::max(mViewCount, std::min(value, viewCount));
    _dataCount = value;
    UpdateContentSize();
}

bool UIScrollerLine::ClearItemList() {
    return recycling::ClearItemList(*this, _itemList, _unUsedQueue, _poolItemList);
}

// ---- Scrolling

void UIScrollerLine::OnValueChange(engine::Vector2) {
    engine::World::KeepAliveScope keep(GetWorld());
    const int first = std::max(0, GetPosIndex());
    if (first == _index) return;
    _index = first;
    const std::int64_t start = WindowStart();
    const std::int64_t end = WindowEnd();
    // The window's last index is recycled too, and asked for again below.
    if (!recycling::RecycleOutside(*this, _itemList, _unUsedQueue, start, end - 1)) return;
    if (start >= end) return;
    // The range is fixed before the first request, but _dataCount is read on each pass, so a count
    // lowered by the action still limits the later requests.
    const std::int64_t cells = static_cast<std::int64_t>(mViewCount) * PerLine();
    for (std::int64_t i = 0; i < cells; ++i) {
        const std::int64_t index = start + i;
        if (index >= 0 && index <= static_cast<std::int64_t>(_dataCount) - 1 &&
            !isExistDataByDataIndex(static_cast<int>(index)) && !Fresh(static_cast<int>(index)))
            return;
    }
}

void UIScrollerLine::ResetPostion() {
    engine::World::KeepAliveScope keep(GetWorld());
    if (engine::ScrollPane* pane = ScrollView.Get()) pane->StopMovement();
    if (engine::UiRect* content = _content.Get()) {
        // Only the scroll axis is zeroed; the sideways offset from Init stays.
        engine::Vector3 local = content->Transform().LocalPosition();
        if (_movement == Arrangement::Horizontal)
            local.x = 0;
        else
            local.y = 0;
        content->Transform().SetLocalPosition(local);
    }
    OnValueChange({});
}

void UIScrollerLine::TurnIndexItem(int index) {
    engine::World::KeepAliveScope keep(GetWorld());
    const std::int64_t target = recycling::TurnTarget(index, _dataCount, viewCount, mViewCount);
    if (engine::ScrollPane* pane = ScrollView.Get()) pane->StopMovement();
    if (engine::UiRect* content = _content.Get()) {
        engine::Vector2 at = content->AnchoredPosition();
        if (_movement == Arrangement::Vertical)
            at.y = static_cast<float>(target * (static_cast<std::int64_t>(cellHeight) + cellPadiding));
        else
            at.x = -static_cast<float>(target * (static_cast<std::int64_t>(cellWidth) + cellPadiding));
        content->SetAnchoredPosition(at);
    }
    OnValueChange({});
}

// ---- Inserts and deletes

void UIScrollerLine::AddItem(int index) {
    if (recycling::RefuseAdd(index, _dataCount)) return;
    engine::World::KeepAliveScope keep(GetWorld());
    if (!AddItemIntoPanel(index)) return;
    ++_dataCount;
    UpdateContentSize();
}

bool UIScrollerLine::AddItemIntoPanel(int index) {
    // The window grows with the data (a grid started empty would otherwise never show an entry).
    mViewCount = std::max(mViewCount, std::min(_dataCount + 1, viewCount));
    // Moves the entries from index on by one, across line ends too: with 4 per line, entry 3
    // becomes 4, the first of the next line. The request below then finds index free.
    recycling::ShiftForInsert(_itemList, index);
    // Inserts outside the window make no view: nothing would recycle it until the window moves.
    return index < WindowStart() || index >= WindowEnd() || Fresh(index);
}

void UIScrollerLine::DelItem(int index) {
    if (recycling::RefuseDelete(index, _dataCount)) return;
    engine::World::KeepAliveScope keep(GetWorld());
    if (!DelItemFromPanel(index)) return;
    --_dataCount;
    UpdateContentSize();
}

bool UIScrollerLine::DelItemFromPanel(int index) {
    // The deleted entry is parked and pooled: left where it was, its view would stay drawn
    // over the entry shifted into its cell, referenced by nothing.
    const std::optional<int> walked = recycling::ShiftForDelete(
        *this, _itemList, index, [this](const std::shared_ptr<ItemIndexLine>& entry) {
            // Parking may end with the grid destroyed, hence the test before the pool is touched.
            entry->SetFalse();
            if (IsAlive()) _poolItemList.push_back(entry);
        });
    if (!walked) return false;
    // Entries 0 to 23 of 40, index 5 deleted: 6 to 23 become 5 to 22, and 23 is asked for again.
    // With 24 in total, 23 + 1 < 24 fails and the last cell stays empty.
    const int highest = *walked;
    // As in UIScroller: only a cell the shift emptied is asked for again.
    if (highest >= 0 && highest + 1 < _dataCount && !isExistDataByDataIndex(highest)) return Fresh(highest);
    return true;
}

// Both Init and deletions fill the pool, so the request that follows a deletion can already get
// the deleted entry's view.
UIViewBase* UIScrollerLine::GetNewObj(engine::Transform* par, const engine::SceneObject* source) {
    return recycling::GetNewObj(_poolItemList, par, source);
}
