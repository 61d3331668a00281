#pragma once
// The owner of a UIScroller (a gameplay window): provides and fills the entry of each data
// index that comes into view.

class IScrollWindow {
  public:
    virtual ~IScrollWindow() = default;
    // On return an entry for data index n is in the scroller's _itemList, its Scroller set,
    // its Index written with n (which places its view) and its view filled with data n. Take
    // a parked entry from _unUsedQueue when one waits, else make one with a view from
    // GetNewObj.
    virtual void FreshScrollItem(int n) = 0;
    // Declared for the owner; the shell never calls it.
    virtual void Reset() = 0;
};
