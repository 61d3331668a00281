/*
 * Rebuild does the whole layout in one run: it picks the edges to measure from, counts the
 * children, derives columns and rows, optionally resizes the element, shifts the start for the
 * alignment and places each child by insets. The order matters, because the alignment reads the
 * size that the fitting step may just have written, and the placement starts from the shifted
 * insets. m_WrapSize gathers the extent of the placed cells as the loop runs.
 */
#include "ui/layout/MGridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Checked.h"
#include "platform/core/SceneObject.h"

using engine::UiRect;

namespace {

// Cells of `cell` that fit in `extent`, at least 1. A zero, negative or non-finite cell
// size gives 1 rather than an undefined conversion.
int CellsThatFit(float extent, float cell) {
    // The negated form also catches NaN, which a test for cell <= 0 would let through.
    if (!(cell > 0)) return 1;
    // An extent of 350 holds 3 cells of 100. Spacing takes no part in this count.
    const double fit = std::floor(static_cast<double>(extent) / cell);
    return std::max(1, engine::SaturatingCast<int>(fit));
}

// Rounds up without forming n + k - 1, which could overflow for a huge k: 7 by 3 gives 6 / 3 + 1 =
// 3, and 6 by 3 gives 5 / 3 + 1 = 2.
int CeilDiv(int n, int k) { return n <= 0 ? 0 : (n - 1) / k + 1; }

}  // namespace

// The cached m_layoutRect and m_trans are not copied: they belong to the original's object, and a
// copy holding them would lay out the original's children. The copy looks up its own on first use.
MGridLayoutGroup::MGridLayoutGroup(const MGridLayoutGroup& other)
    : Behaviour(other),
      m_Padding(other.m_Padding),
      m_CellSize(other.m_CellSize),
      m_Space(other.m_Space),
      m_StartCorner(other.m_StartCorner),
      m_Arrangement(other.m_Arrangement),
      m_childAlignment(other.m_childAlignment),
      m_FixedCount(other.m_FixedCount),
      SortDisableChild(other.SortDisableChild),
      IsContentSizeFitV(other.IsContentSizeFitV),
      IsContentSizeFitH(other.IsContentSizeFitH),
      m_WrapSize(other.m_WrapSize) {}

UiRect* MGridLayoutGroup::LayoutRect() {
    if (!m_layoutRect) m_layoutRect = engine::MakeHandle(UiRect::Of(Owner()));
    return m_layoutRect.Get();
}

engine::Transform& MGridLayoutGroup::trans() {
    if (!m_trans) m_trans = &Owner().Transform();
    return *m_trans;
}

void MGridLayoutGroup::Rebuild() {
    UiRect* rect = LayoutRect();
    if (!rect) return;

    // 1. The edges children go against, the start insets and the far paddings.
    const bool right = m_StartCorner == StartCorner::TopRight || m_StartCorner == StartCorner::BottomRight;
    const bool bottom = m_StartCorner == StartCorner::BottomLeft || m_StartCorner == StartCorner::BottomRight;
    const UiRect::Edge xEdge = right ? UiRect::Edge::Right : UiRect::Edge::Left;
    const UiRect::Edge yEdge = bottom ? UiRect::Edge::Bottom : UiRect::Edge::Top;
    float startX = static_cast<float>(right ? m_Padding.right : m_Padding.left);
    float startY = static_cast<float>(bottom ? m_Padding.bottom : m_Padding.top);
    const float farX = static_cast<float>(right ? m_Padding.left : m_Padding.right);
    const float farY = static_cast<float>(bottom ? m_Padding.top : m_Padding.bottom);

    // 2. and 3.
    m_WrapSize = {0, 0};
    const engine::Transform& t = trans();
    // The count only feeds the fitting and the alignment, so with TopLeft and no fitting it does
    // not matter that inactive children are included. With SortDisableChild inactive children are
    // placed too and must be counted.
    const bool countActiveOnly =
        (m_childAlignment != ChildAlignmentEnum::TopLeft || IsContentSizeFitH || IsContentSizeFitV) &&
        !SortDisableChild;
    int n = 0;
    for (const engine::Transform* child : t.Children())
        if (!countActiveOnly || child->Owner().ActiveSelf()) ++n;

    // 4. Count per line and the block's size in cells.
    int perLine = INT_MAX;
    int columns = 0;
    int rows = 0;
    switch (m_Arrangement) {
        case Arrangement::HorizontalFlow: {
            // A fixed count wins over the measured width. With 3 per line, 7 children make 3
            // columns and 3 rows, while 2 children make 2 columns and 1 row.
            perLine = m_FixedCount > 0 ? m_FixedCount : CellsThatFit(rect->GetRect().width, m_CellSize.x);
            columns = std::min(perLine, n);
            rows = CeilDiv(n, perLine);
            break;
        }
        case Arrangement::VerticalFlow: {
            perLine = m_FixedCount > 0 ? m_FixedCount : CellsThatFit(rect->GetRect().height, m_CellSize.y);
            columns = CeilDiv(n, perLine);
            rows = std::min(perLine, n);
            break;
        }
        // The two single-line arrangements leave perLine at INT_MAX, so the placement loop does
        // not wrap.
        case Arrangement::Horizontal:
            columns = n;
            rows = 1;
            break;
        case Arrangement::Vertical:
            columns = 1;
            rows = n;
            break;
    }

    // 5. Fit the group's size to the block; the far paddings are left out on purpose
    // (templates are laid out with that size).
    if (IsContentSizeFitH || IsContentSizeFitV) {
        // Starting from the current size delta keeps the axis that is not fitted unchanged. For 3
        // columns of 100 with spacing 10 and a start padding of 20, the width is 110 * 3 + 20 - 10
        // = 340; the clamp to 0 matters when there are no columns and the spacing exceeds the
        // padding.
        engine::Vector2 size = rect->SizeDelta();
        if (IsContentSizeFitH)
            size.x =
                std::max(0.0f, (m_Space.x + m_CellSize.x) * static_cast<float>(columns) + startX - m_Space.x);
        if (IsContentSizeFitV)
            size.y =
                std::max(0.0f, (m_Space.y + m_CellSize.y) * static_cast<float>(rows) + startY - m_Space.y);
        rect->SetSizeDelta(size);
    }

    // 6. Alignment offsets, from the start corner's edges (so TopRight centres the block).
    const engine::Vector2 size = rect->SizeDelta();
    // Room left beside the block: a width of 400 with 3 columns of 100 and spacing 10 leaves 400 -
    // 300 - 20 = 80, so centring adds 40 to startX. A block larger than the element gives a
    // negative value and moves the start outward.
    const float freeX =
        size.x - m_CellSize.x * static_cast<float>(columns) - m_Space.x * static_cast<float>(columns - 1);
    const float freeY =
        size.y - m_CellSize.y * static_cast<float>(rows) - m_Space.y * static_cast<float>(rows - 1);
    switch (m_childAlignment) {
        case ChildAlignmentEnum::TopLeft:
            break;
        case ChildAlignmentEnum::TopCenter:
        case ChildAlignmentEnum::TopRight:
            startX += freeX / 2;
            break;
        case ChildAlignmentEnum::MiddleLeft:
        case ChildAlignmentEnum::BottomLeft:
            startY += freeY / 2;
            break;
        case ChildAlignmentEnum::MiddleCenter:
        case ChildAlignmentEnum::MiddleRight:
        case ChildAlignmentEnum::BottomCenter:
        case ChildAlignmentEnum::BottomRight:
            startX += freeX / 2;
            startY += freeY / 2;
            break;
    }

    // 7. Place the children, reading the child list anew at each step.
    const bool horizontal = IsHorizontal();
    float x = startX;
    float y = startY;
    // The cursor runs along the current line, while y in a horizontal layout, or x in a vertical
    // one, holds the position of the line itself. The other of the two keeps its start value, to
    // which the cursor returns at each wrap.
    float cursor = horizontal ? x : y;
    int i = 0;
    for (std::size_t index = 0; index < t.ChildCount(); ++index) {
        engine::SceneObject& child = t.GetChild(index).Owner();
        // Skipped children do not advance i or the cursor, so they leave no gap in the grid.
        if (!child.ActiveSelf() && !SortDisableChild) continue;
        UiRect* childRect = UiRect::Of(child);
        if (!childRect) continue;  // not a UI element: nothing to place
        // With 3 per line the fourth child arrives with i = 3: it starts a new line one cell and
        // one spacing further on.
        if (i >= perLine) {
            i = 0;
            if (horizontal) {
                y += m_Space.y + m_CellSize.y;
                cursor = x;
            } else {
                x += m_Space.x + m_CellSize.x;
                cursor = y;
            }
        }
        if (horizontal) {
            childRect->SetInsetAndSizeFromParentEdge(xEdge, cursor, m_CellSize.x);
            childRect->SetInsetAndSizeFromParentEdge(yEdge, y, m_CellSize.y);
            cursor += m_Space.x + m_CellSize.x;
            // The cursor already stands past the spacing after this cell, so taking that off gives
            // the cell's far edge. The maximum keeps the longest line, which a short last line
            // must not shrink.
            m_WrapSize.x = std::max(m_WrapSize.x, cursor - m_Space.x);
            m_WrapSize.y = y + m_CellSize.y;
        } else {
            childRect->SetInsetAndSizeFromParentEdge(xEdge, x, m_CellSize.x);
            childRect->SetInsetAndSizeFromParentEdge(yEdge, cursor, m_CellSize.y);
            cursor += m_Space.y + m_CellSize.y;
            m_WrapSize.y = std::max(m_WrapSize.y, cursor - m_Space.y);
            m_WrapSize.x = x + m_CellSize.x;
        }
        ++i;
    }

    // 8.
    m_WrapSize.x += farX;
    // The start paddings are already in the extent through the first inset, so only the far ones
    // are added. With no child placed, the far paddings are all that m_WrapSize holds.
    m_WrapSize.y += farY;
}
