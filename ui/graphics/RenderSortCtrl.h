#pragma once
// Gives the renderer on its object a drawing order made of a band plus an offset inside
// it, and turns depth values into offsets inside a band (GetSortByZ).

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Renderer.h"

// The drawing-order bands and their upper ends.
enum class SortOrderType : std::int32_t {
    Ground = 0,
    GroundMax = 9999,
    Role = 10000,
    RoleMax = 19999,
    Upper = 20000,
    UpperMax = 29999,
    Overlay = 30000,
};

class RenderSortCtrl : public engine::Cloneable<RenderSortCtrl> {
  public:
    RenderSortCtrl() = default;
    // Copies the band and the offset only: a copy takes its own renderer on its own first
    // frame, so until then its writes must not reach the original's renderer.
    RenderSortCtrl(const RenderSortCtrl& other)
        : Cloneable(other), m_SortOrderType(other.m_SortOrderType), m_SortOffset(other.m_SortOffset) {}

    // Stored with the template.
    SortOrderType m_SortOrderType = SortOrderType::Ground;
    int m_SortOffset = 0;

    SortOrderType setSortType() const { return m_SortOrderType; }
    void setSortType(SortOrderType type);
    int setSortOffset() const { return m_SortOffset; }
    void setSortOffset(int offset);
    // Band plus offset. Nothing bounds the offset (10000 or more reaches the next band),
    // but the sum saturates at the 32-bit range instead of wrapping round.
    int getRealSortOrder() const;
    // The order last computed; -999 until the first.
    int LastSort() const { return m_lastSort; }

    // Applies the order now: to the renderer once the first frame took it, else only to
    // the record.
    void Fresh();

    // A depth within [min, max] as an offset 0..999 inside a band: the share of the way
    // from min to max, clamped and cut toward zero. An inverted range counts from min
    // downward; an empty range, and a NaN share, give 0.
    static int GetSortByZ(float curZ, float min = 0, float max = 100);

  protected:
    void OnStart() override;

  private:
    int m_lastSort = -999;
    engine::Handle<engine::Renderer> m_render;
};
