#pragma once
// The layout pass. Changes that can alter a layout (a rectangle resized, a text changed, a
// layout component enabled or set) mark the rectangle; the mark goes to its layout root,
// the topmost of it and its ancestors that a layout group above still takes in. In the
// world's layout phase, which runs after late update and before the graphics rebuild,
// every marked root that is active is rebuilt once:
//   1. the LayoutItem inputs are calculated, children before parents, horizontal;
//   2. the controllers set the horizontal layout, parents before children (on one object
//      the self controllers first, then the groups);
//   3. and 4. the same for the vertical axis, so heights may depend on widths.
// Children are visited only below an object with a layout group (for 1 and 3) or with a
// controller (for 2 and 4); objects below are roots of their own. Marks made while the
// pass runs are dropped: a layout that changes rectangles does not schedule itself again.

namespace engine {

class UiRect;
class World;

class UiLayout {
public:
    // Marks the rectangle's layout root for the next layout phase (nothing for a rectangle
    // with no controller on it or above it, or one outside a running world).
    static void MarkForRebuild(UiRect& rect);
    // Rebuilds the layout of the rectangle's subtree now, as if it were a root.
    static void RebuildImmediate(UiRect& rect);
    // Rebuilds every marked root (the layout phase does this).
    static void RebuildMarked(World& world);
    // Roots marked and not yet rebuilt in the world.
    static int PendingCount(World& world);
    static bool IsRebuilding(World& world);
};

}  // namespace engine
