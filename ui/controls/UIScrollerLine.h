#pragma once
// Recycling grid list view over a scroll view: entries laid out maxPerLine to a line, whole
// lines scroll, and only the data indexes of the mViewCount lines of the visible window
// have entries (parked and queued for reuse when they leave it, as in UIScroller). The
// owner is a refresh action taking a data index, handed to Init, which must provide and
// fill the entry of that index (a queued ItemIndexLine first, else a new one with a view
// from GetNewObj). Init subscribes the grid to the scroll view's value-changed event itself,
// replacing every listener code added there (template listeners stay).
//
// Vertical: lines run downward and fill left to right; horizontal: lines are columns
// running right, each filled top to bottom. A maxPerLine below 1 acts as 1.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"
#include "ui/controls/ItemIndexLine.h"
#include "ui/controls/UIViewBase.h"

class UIScrollerLine : public engine::Behaviour {
  public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };

    UIScrollerLine() = default;
    // Copies the template's settings and bindings, not the entries, the refresh action or
    // the recorded origin.
    UIScrollerLine(const UIScrollerLine& other);
    ENGINE_CLONEABLE(UIScrollerLine)

    Arrangement _movement = Arrangement::Horizontal;
    int cellPadiding = 5;  // used only by TurnIndexItem (0..20 on templates)
    int cellWidth = 500;
    int cellHeight = 100;
    int viewCount = 6;  // window length in lines
    engine::Handle<engine::UiRect> _content;
    int maxPerLine = 0;  // entries per line, set on the template
    float cellWidthSpace = 0;
    float cellHeightSpace = 0;
    std::vector<std::shared_ptr<ItemIndexLine>> _itemList;
    // Parked entries waiting for the owner to reuse them (push back, take from the front).
    std::deque<std::shared_ptr<ItemIndexLine>> _unUsedQueue;
    engine::Handle<engine::ScrollPane> ScrollView;
    engine::Handle<engine::Scrollbar> Scrollbar;
    // Shift of the content (along x when vertical, y when horizontal) while the bar shows.
    float ExpandViewPort = 0;
    // Line count at or below which AutoHide hides the scroll bar.
    int AtuoHideRow = 0;
    bool AutoHide = false;

    // Binds the refresh action and the data count, subscribes to the scroll view, takes
    // every entry back into the pool, puts the content at the position the first Init found
    // (shifted by ExpandViewPort while the bar shows) and shows the window.
    void Init(std::function<void(int)> freshScroll, int dataCount);
    int DataCount() const { return _dataCount; }
    // Stores the count and resizes the content; a grown count widens the window to
    // min(count, viewCount) lines. The window is not refreshed.
    void SetDataCount(int value);
    // The refresh (pos is not read): when the first line changed, parks the entries outside
    // the window (and the window's last index, which is asked for again) and asks for the
    // indexes that came in.
    void OnValueChange(engine::Vector2 pos);
    // Back to the first line: the content's local y (x when horizontal) becomes 0.
    void ResetPostion();
    // Jumps toward index: the target is clamped by item counts but moved by lines of
    // cellHeight + cellPadiding (cellWidth when horizontal), so it lands on line `target`
    // only when cellPadiding equals the spacing; kept for the templates that rely on it.
    void TurnIndexItem(int index);
    // Inserts data index index (0..DataCount): later entries move one cell on; the owner is
    // asked for index when it lies in the window. Outside that range: "添加错误:" and the index.
    void AddItem(int index);
    // Removes data index index (0..DataCount-1): its entry is parked and pooled, later
    // entries move one cell back and the cell emptied at the end is asked for again.
    // Outside that range: "删除错误:" and the index.
    void DelItem(int index);
    // A view for a new entry: a pooled entry's view, else a clone of source under par.
    UIViewBase* GetNewObj(engine::Transform* par, const engine::SceneObject* source);
    // The local position of data index index's cell.
    engine::Vector3 GetPosition(int index) const;

  protected:
    void OnCloned(const engine::CloneMap& map) override;

  private:
    // ClearItemList, the panel steps and Fresh (which asks the owner for an index) return
    // false when the grid was destroyed meanwhile; it then does nothing more.
    bool ClearItemList();
    bool isExistDataByDataIndex(int dataIndex) const;
    bool AddItemIntoPanel(int index);
    bool DelItemFromPanel(int index);
    int GetPosIndex() const;
    void UpdateContentSize();
    bool Fresh(int index);
    void PlaceContent(engine::Vector2 anchored);
    // maxPerLine, at least 1.
    int PerLine() const { return maxPerLine < 1 ? 1 : maxPerLine; }
    // The window's data indexes [first, end).
    std::int64_t WindowStart() const;
    std::int64_t WindowEnd() const;

    int mViewCount = 0;
    int _index = -1;
    int _dataCount = 0;
    std::vector<std::shared_ptr<ItemIndexLine>> _poolItemList;
    std::function<void(int)> freshScrollDel;
    engine::Vector2 mOriginViewPortPos;
    bool originRecorded_ = false;
};
