#pragma once
// Grid that places its children only when told to (Rebuild): from a start corner, in one
// of four fill orders, with a fixed or automatic count per line, nine block alignments,
// optional fitting of its own size to the content, and the extent of the last layout
// (wrapSize). Setters never lay out again; nothing but Rebuild moves a child.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/UiRect.h"
#include "ui/layout/SetPropertyUtilityExt.h"

class MGridLayoutGroup : public engine::Behaviour {
  public:
    enum class StartCorner : std::int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    enum class Arrangement : std::int32_t {
        HorizontalFlow = 0,
        VerticalFlow = 1,
        Horizontal = 2,
        Vertical = 3
    };
    enum class ChildAlignmentEnum : std::int32_t {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
    };

    MGridLayoutGroup() = default;
    // Copies the settings and the last extent; the caches belong to the original's object.
    MGridLayoutGroup(const MGridLayoutGroup& other);
    ENGINE_CLONEABLE(MGridLayoutGroup)

    engine::RectOffset m_Padding;
    engine::Vector2 m_CellSize{100, 100};
    engine::Vector2 m_Space{0, 0};
    StartCorner m_StartCorner = StartCorner::TopLeft;
    Arrangement m_Arrangement = Arrangement::HorizontalFlow;
    ChildAlignmentEnum m_childAlignment = ChildAlignmentEnum::TopLeft;
    int m_FixedCount = 0;           // children per line; 0 or less: as many cells as fit
    bool SortDisableChild = false;  // inactive children are laid out and counted too
    bool IsContentSizeFitV = false;
    bool IsContentSizeFitH = false;
    engine::Vector2 m_WrapSize{0, 0};
    engine::Handle<engine::UiRect> m_layoutRect;
    engine::Transform* m_trans = nullptr;  // this object's own transform, once looked up

    const engine::RectOffset& padding() const { return m_Padding; }
    void SetPadding(engine::RectOffset value) { SetProperty(m_Padding, value); }
    engine::Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(engine::Vector2 value) { SetProperty(m_CellSize, value); }
    engine::Vector2 space() const { return m_Space; }
    void SetSpace(engine::Vector2 value) { SetProperty(m_Space, value); }
    StartCorner startCorner() const { return m_StartCorner; }
    void SetStartCorner(StartCorner value) { SetProperty(m_StartCorner, value); }
    Arrangement arrangement() const { return m_Arrangement; }
    void SetArrangement(Arrangement value) { SetProperty(m_Arrangement, value); }
    ChildAlignmentEnum ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(ChildAlignmentEnum value) { SetProperty(m_childAlignment, value); }
    int fixedCount() const { return m_FixedCount; }
    void SetFixedCount(int value) { SetProperty(m_FixedCount, value); }

    engine::Vector2 wrapSize() const { return m_WrapSize; }
    // The group's own rectangle (nullptr when its object has none).
    engine::UiRect* LayoutRect();
    engine::Transform& trans();

    // Lays the children out now.
    void Rebuild();

    // Assigns only when the value differs; never lays out.
    template <class T>
    static void SetProperty(T& currentValue, T newValue) {
        SetPropertyUtilityExt::SetStruct(currentValue, std::move(newValue));
    }

  private:
    bool IsHorizontal() const {
        return m_Arrangement == Arrangement::HorizontalFlow || m_Arrangement == Arrangement::Horizontal;
    }
};
