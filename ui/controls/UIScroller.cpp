/*
 * Keeps entries for the visible cells of a one-axis list and has the owner fill the cells that
 * come into view. Init binds the owner, empties the list and forces a first refresh; after that
 * OnValueChange turns the content position into a first index, parks entries outside the window
 * and requests the missing ones. Inserts and deletes renumber the entries before they request a
 * cell left empty. The owner may destroy the list during a request, so the steps report whether it
 * is still alive.
 */
#include "ui/controls/UIScroller.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/World.h"
#include "ui/controls/RecyclingSteps.h"

UIScroller::UIScroller(const UIScroller& other)
    : Behaviour(other),
      _movement(other._movement),
      cellPadiding(other.cellPadiding),
      cellWidth(other.cellWidth),
      cellHeight(other.cellHeight),
      viewCount(other.viewCount),
      _content(other._content),
      ScrollView(other.ScrollView),
      Scrollbar(other.Scrollbar),
      AutoHide(other.AutoHide) {}

void UIScroller::OnCloned(const engine::CloneMap& map) {
    Behaviour::OnCloned(map);
    _content = map.Remap(_content);
    ScrollView = map.Remap(ScrollView);
    Scrollbar = map.Remap(Scrollbar);
}

// An owner that is not an engine object cannot be watched, so its pointer is returned as it is and
// has to stay valid while it is bound.
IScrollWindow* UIScroller::MyWindow() const {
    if (myWindowIsObject_ && !myWindowLife_) return nullptr;
    return myWindow_;
}

bool UIScroller::Fresh(int n) {
    if (IScrollWindow* window = MyWindow()) window->FreshScrollItem(n);
    return IsAlive();
}

// ---- Geometry

float UIScroller::Stride() const {
    const std::int64_t cell = _movement == Arrangement::Vertical ? cellHeight : cellWidth;
    return static_cast<float>(cell + cellPadiding);
}

// Vertical with cellHeight 100 and cellPadiding 5: index 3 lies at y = -315. The product is formed
// in 64 bits, so a large index does not overflow int.
engine::Vector3 UIScroller::GetPosition(int i) const {
    const std::int64_t cell = _movement == Arrangement::Vertical ? cellHeight : cellWidth;
    const auto offset = static_cast<float>(static_cast<std::int64_t>(i) * (cell + cellPadiding));
    if (_movement == Arrangement::Vertical) return {0, -offset, 0};
    return {offset, 0, 0};
}

void UIScroller::UpdateTotalWidth() {
    engine::UiRect* content = _content.Get();
    if (!content) return;
    const std::int64_t cell = _movement == Arrangement::Vertical ? cellHeight : cellWidth;
    // The gap after the last cell counts too: 10 cells of 100 with gap 5 give 1050. A negative
    // count gives 0.
    const auto length = static_cast<float>(std::max<std::int64_t>(0, _dataCount) * (cell + cellPadiding));
    content->SetSizeWithCurrentAnchors(_movement == Arrangement::Vertical ? engine::UiRect::Axis::Vertical
                                                                          : engine::UiRect::Axis::Horizontal,
                                       length);
}

int UIScroller::GetPosIndex() const {
    const engine::UiRect* content = _content.Get();
    if (!content) return 0;
    const engine::Vector2 at = content->AnchoredPosition();
    if (_movement == Arrangement::Vertical) return recycling::FloorCell(at.y, Stride());
    // Scrolling moves the content to -x, and the negative stride turns that into a positive index:
    // -1010 over -505 is 2.
    return recycling::FloorCell(at.x, -Stride());
}

bool UIScroller::InWindow(int n) const {
    const std::int64_t first = std::max(_index, 0);
    return n >= first && n < first + mViewCount;
}

// ---- Data

void UIScroller::Init(IScrollWindow* win, int dataCount) {
    engine::World::KeepAliveScope keep(GetWorld());
    myWindow_ = win;
    auto* object = dynamic_cast<engine::Object*>(win);
    myWindowIsObject_ = object != nullptr;
    myWindowLife_ = engine::Handle<engine::Object>(object);
    _dataCount = dataCount;
    UpdateTotalWidth();
    if (!ClearItemList()) return;
    // The first index is never below 0, so -1 makes the OnValueChange call below refresh even at
    // an unchanged scroll position.
    _index = -1;
    mViewCount = std::max(0, std::min(dataCount, viewCount));

    if (dataCount < viewCount - 1 && AutoHide)
        recycling::HideScrollbar(ScrollView.Get(), Scrollbar.Get());
    else
        recycling::ShowScrollbar(ScrollView.Get(), Scrollbar.Get(), _movement != Arrangement::Horizontal);
    if (!IsAlive()) return;  // the bar's handlers closed the list
    OnValueChange({});
}

void UIScroller::SetDataCount(int value) {
    if (value > _dataCount) mViewCount = std::max(mViewCount, std::min(value, viewCount));
    _dataCount = value;
    UpdateTotalWidth();
}

bool UIScroller::ClearItemList() {
    return recycling::ClearItemList(*this, _itemList, _unUsedQueue, _poolItemList);
}

// ---- Scrolling

void UIScroller::OnValueChange(engine::Vector2) {
    engine::World::KeepAliveScope keep(GetWorld());
    const int first = std::max(0, GetPosIndex());
    if (first == _index) return;
    // Stored before the owner is asked, so a nested call at the same position returns at once.
    _index = first;
    if (!recycling::RecycleOutside(*this, _itemList, _unUsedQueue, first,
                                   static_cast<std::int64_t>(first) + mViewCount))
        return;
    // Both bounds are read again on every pass: the owner may change them while it fills.
    for (std::int64_t n = first; n < static_cast<std::int64_t>(_index) + mViewCount; ++n) {
        // With a window of 6 moving from first index 0 to 2, entries 2 to 5 are kept and skipped
        // here, and only 6 and 7 are asked for.
        if (n >= 0 && n <= static_cast<std::int64_t>(_dataCount) - 1 && !recycling::HasEntry(_itemList, n) &&
            !Fresh(static_cast<int>(n)))
            return;
    }
}

void UIScroller::TurnIndexItem(int index) {
    engine::World::KeepAliveScope keep(GetWorld());
    const std::int64_t target = recycling::TurnTarget(index, _dataCount, viewCount, mViewCount);
    if (engine::ScrollPane* pane = ScrollView.Get()) pane->StopMovement();
    if (engine::UiRect* content = _content.Get()) {
        engine::Vector2 at = content->AnchoredPosition();
        const float offset = static_cast<float>(target) * Stride();
        if (_movement == Arrangement::Vertical)
            at.y = offset;
        else
            at.x = -offset;
        content->SetAnchoredPosition(at);
    }
    OnValueChange({});
}

// ---- Inserts and deletes

void UIScroller::AddItem(int index) {
    if (recycling::RefuseAdd(index, _dataCount)) return;
    engine::World::KeepAliveScope keep(GetWorld());
    // The count rises only after the owner was asked, so DataCount() still gives the old value
    // during that request.
    if (!AddItemIntoPanel(index)) return;
    ++_dataCount;
    UpdateTotalWidth();
}

bool UIScroller::AddItemIntoPanel(int index) {
    // The window grows with the data (a list started empty would otherwise never show an entry).
    mViewCount = std::max(mViewCount, std::min(_dataCount + 1, viewCount));
    // Frees the index first; otherwise the request below would make a second entry for it.
    recycling::ShiftForInsert(_itemList, index);
    // Inserts outside the window make no view: nothing would recycle it until the window moves.
    return !InWindow(index) || Fresh(index);
}

void UIScroller::DelItem(int index) {
    if (recycling::RefuseDelete(index, _dataCount)) return;
    engine::World::KeepAliveScope keep(GetWorld());
    if (!DelItemFromPanel(index)) return;
    --_dataCount;
    UpdateTotalWidth();
}

bool UIScroller::DelItemFromPanel(int index) {
    const std::optional<int> walked =
        recycling::ShiftForDelete(*this, _itemList, index, [](const std::shared_ptr<ItemIndex>& entry) {
            if (UIViewBase* view = entry->View.Get()) view->GetWorld().Destroy(&view->Owner());
        });
    if (!walked) return false;
    // Entries 0 to 5 of 20, index 2 deleted: 3 to 5 become 2 to 4, and 5 is asked for again. With
    // 6 in total, 5 + 1 < 6 fails, as no data is left for that cell.
    const int highest = *walked;
    // Only a cell the shift emptied is filled again: after a deletion beyond every entry
    // the highest entry still shows its index, and asking for it would make a second entry
    // for the same cell. No entry in use (highest -1): nothing to fill.
    if (highest >= 0 && highest + 1 < _dataCount && !recycling::HasEntry(_itemList, highest))
        return Fresh(highest);
    return true;
}

// Draws on the pool that Init refills; entries in _unUsedQueue are left for the owner to take
// itself.
UIViewBase* UIScroller::GetNewObj(engine::Transform* par, const engine::SceneObject* source) {
    return recycling::GetNewObj(_poolItemList, par, source);
}
