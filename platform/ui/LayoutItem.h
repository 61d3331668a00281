#pragma once
// Role of a component that tells layout code its sizes: minimum, preferred and flexible
// (-1: none) per axis, and a priority among several such components on one object. The
// two calculate calls come first, horizontal then vertical, so that a vertical size may
// depend on the width.

namespace engine {

class LayoutItem {
public:
    virtual ~LayoutItem() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
