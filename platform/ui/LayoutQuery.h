#pragma once
// Reads the layout sizes of an object from its LayoutItem components: for each size, the
// active and enabled items that give a value (a negative value gives none) compete by
// priority, the highest priority wins, and among equals the largest value; 0 when none
// gives one. The preferred size is never below the minimum size.

namespace engine {

class SceneObject;
class UiRect;

class LayoutQuery {
public:
    // axis 0: horizontal, 1: vertical.
    static float MinSize(const SceneObject& object, int axis);
    static float PreferredSize(const SceneObject& object, int axis);
    static float FlexibleSize(const SceneObject& object, int axis);
    static float MinSize(const UiRect& rect, int axis);
    static float PreferredSize(const UiRect& rect, int axis);
    static float FlexibleSize(const UiRect& rect, int axis);
};

}  // namespace engine
