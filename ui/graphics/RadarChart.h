#pragma once
// A radar (spider) chart: one axis per value, spread evenly round the pivot of its
// rectangle, each value scaling its axis; the points are joined into a filled polygon or a
// band along its edge, with optional axis lines from the centre. Marked dirty by whoever
// changes `values`. A value or setting that is not finite counts as 0, so no vertex is NaN.

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiVertex.h"

class RadarChart : public engine::Graphic {
  public:
    RadarChart() = default;
    RadarChart(const RadarChart&) = default;
    ENGINE_CLONEABLE(RadarChart)

    // True: every sector runs from the centre; false: a band from fillPercent of each
    // point's distance out to the point.
    bool isFill = false;
    // Inner edge of the band (0 to 0.99).
    float fillPercent = 0.8f;
    // One value per axis (0 to 1; 1 reaches the edge of the rectangle). Empty: nothing drawn.
    std::vector<float> values;
    // Degrees added to every axis's angle (0 to 360).
    float angleOffset = 0;
    bool useStateLine = false;
    engine::Color lineColor = engine::Color::White();
    float lineWidth = 0.5f;
    // Length of the axis lines as a share of the axis (0 to 1).
    float lineLength = 0.8f;

    // The end of axis `index` at value 1: (hx cos, hy sin) of angleOffset + 360 / n * index
    // degrees, n the number of values (the angle is angleOffset alone when there are none).
    engine::Vector2 GetPoint(engine::Vector2 halfSize, int index) const;
    // Four vertices at the points in the graphic's colour, first UVs (0, 0), (0, 1),
    // (1, 0), (1, 1).
    std::array<engine::UiVertex, 4> GetQuad(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                            engine::Vector2 p3) const;
    // A quad lineWidth wide from start to end in lineColor: corners start + o, end + o,
    // end - o, start - o, o half the width along the line's unit normal (x >= 0; (0, 1)
    // for a horizontal line).
    std::array<engine::UiVertex, 4> GetLine(engine::Vector2 start, engine::Vector2 end) const;

  protected:
    void PopulateMesh(engine::MeshBuilder& builder) override;
};
