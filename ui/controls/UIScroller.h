#pragma once
// Recycling list view along one axis (a column or a row of cells) over a scroll view: only
// the data indexes of the visible window, mViewCount cells from the first index at the
// scroll position, have entries. Entries that leave the window are parked off-screen
// (local x -4000) and queued on _unUsedQueue for reuse; for each index that comes in, the
// owner (IScrollWindow) is asked to provide and fill its entry. The list view never makes
// entries itself.
//
// Init does not subscribe to the scroll view: the owner (or the template) connects the
// scroll view's value-changed event to OnValueChange before calling Init. The content is
// expected with its origin at its top-left corner: later cells lie downward (vertical,
// scrolling toward them moves the content to +y) or to the right (horizontal, content to -x).

#include <deque>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/IScrollWindow.h"
#include "ui/controls/ItemIndex.h"
#include "ui/controls/UIViewBase.h"

class UIScroller : public engine::Behaviour {
  public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };

    UIScroller() = default;
    // Copies the template's settings and bindings, not the entries or the owner.
    UIScroller(const UIScroller& other);
    ENGINE_CLONEABLE(UIScroller)

    Arrangement _movement = Arrangement::Horizontal;
    int cellPadiding = 5;  // gap between two cells, pixels (0..20 on templates)
    int cellWidth = 500;   // the horizontal axis' cell
    int cellHeight = 100;  // the vertical axis' cell
    int viewCount = 6;     // data indexes held as entries at once
    engine::Handle<engine::UiRect> _content;
    // Entries in use; the owner adds to it when asked for an index.
    std::vector<std::shared_ptr<ItemIndex>> _itemList;
    // Parked entries waiting for the owner to reuse them (push back, take from the front).
    std::deque<std::shared_ptr<ItemIndex>> _unUsedQueue;
    engine::Handle<engine::ScrollPane> ScrollView;
    engine::Handle<engine::Scrollbar> Scrollbar;
    bool AutoHide = false;

    // The owner bound by Init (nullptr before, or once an owner that is an engine object died).
    IScrollWindow* MyWindow() const;

    // Binds the owner and the data count, takes every entry back into the pool and shows
    // the window at the current scroll position. May be called again at any time.
    void Init(IScrollWindow* win, int dataCount);
    int DataCount() const { return _dataCount; }
    // Stores the count and resizes the content; a grown count widens the window to
    // min(count, viewCount) cells. The window is not refreshed.
    void SetDataCount(int value);
    // The refresh (pos is not read): when the first index at the scroll position changed by
    // a whole cell, parks the entries that left the window and asks the owner for the
    // indexes that came in.
    void OnValueChange(engine::Vector2 pos);
    // Jumps so that index is first in view: 0 for a negative index or a list shorter than
    // viewCount, else at most DataCount - window + 1.
    void TurnIndexItem(int index);
    // Inserts data index index (0..DataCount): later entries move one cell on; the owner is
    // asked for index when it lies in the window. Outside that range: "添加错误:" and the index.
    void AddItem(int index);
    // Removes data index index (0..DataCount-1): its view is destroyed, later entries move
    // one cell back and the cell emptied at the end of the window is asked for again.
    // Outside that range: "删除错误:" and the index.
    void DelItem(int index);
    // A view for a new entry: a pooled entry's view (still parked, under its old parent),
    // else a clone of source under par (nullptr when either is missing).
    UIViewBase* GetNewObj(engine::Transform* par, const engine::SceneObject* source);
    // The local position of data index i's cell.
    engine::Vector3 GetPosition(int i) const;

  protected:
    void OnCloned(const engine::CloneMap& map) override;

  private:
    // These three and Fresh return false when the list was destroyed meanwhile.
    bool ClearItemList();
    bool AddItemIntoPanel(int index);
    bool DelItemFromPanel(int index);
    int GetPosIndex() const;
    void UpdateTotalWidth();
    // Asks the owner for index n; after false the list does nothing more.
    bool Fresh(int n);
    float Stride() const;
    bool InWindow(int n) const;

    int mViewCount = 0;
    int _index = -1;
    int _dataCount = 0;
    std::vector<std::shared_ptr<ItemIndex>> _poolItemList;
    IScrollWindow* myWindow_ = nullptr;
    // Set when the owner is an engine object, so that a destroyed owner is never called.
    engine::Handle<engine::Object> myWindowLife_;
    bool myWindowIsObject_ = false;
};
