#pragma once
// Sink of the debug lines drawn in one world's editor scene-drawing pass (see
// EditorHooks.h): nothing is rendered, the lines are recorded for the host and tests to
// read. Each pass starts with an empty list. Main thread only.

#include <vector>

#include "platform/core/Math.h"

namespace engine {

class World;

class DebugLines {
  public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    explicit DebugLines(World& world) { (void)world; }
    // The sink of the world (made on first use, freed with the world).
    static DebugLines& Of(World& world);

    void DrawLine(Vector3 from, Vector3 to, Color color) { lines_.push_back({from, to, color}); }
    const std::vector<Line>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

    // Frame-service hook: the lines stay until the next scene-drawing pass.
    void Step() {}

  private:
    std::vector<Line> lines_;
};

}  // namespace engine
