#pragma once
// Cool-down display: a filled cover image over a button and a counter label, fed with the
// remaining and the full cool-down; a lock (the all-black state) freezes it under a full
// cover. Both references belong on the template: a missing one is logged on every call
// that needs it and skipped.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/SpriteImage.h"
#include "platform/ui/TextLabel.h"

class CoolTimeBase : public engine::Behaviour {
  public:
    CoolTimeBase() = default;
    CoolTimeBase(const CoolTimeBase& other) = default;
    ENGINE_CLONEABLE(CoolTimeBase)

    engine::Handle<engine::SpriteImage> m_CoolImage;  // the cover; its fill shows cur / max
    engine::Handle<engine::TextLabel> m_CoolText;     // the counter
    int m_cur = 0;
    int m_max = 0;
    bool m_setBlack = false;

    // Shows cur over max (a max of 0 shows 0 over 1): the cover's fill is the fraction, the
    // cover and the counter show while the value is above 0. True when the cool-down is
    // over (the value shown is 0 or less). While locked nothing changes and it is false.
    bool Fresh(int cur, int max);
    // Locks (full cover, no counter) or unlocks (redraws the last values given to Fresh).
    void SetBlack(bool setBlack);

  protected:
    void OnCloned(const engine::CloneMap& map) override;
    // The bound reference, or nullptr after logging that it is missing.
    template <class T>
    T* Required(const engine::Handle<T>& handle, const char* field) const {
        if (T* t = handle.Get()) return t;
        LogMissing(field);
        return nullptr;
    }
    void LogMissing(const char* field) const;
};
