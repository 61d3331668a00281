#pragma once
// Base of pooled effect objects that are tracked by their transform: the gameplay module's
// pool calls Init with the object's pool name and a release callback after making the
// object, and asks IsOver whether the effect has finished. Subclasses run the release
// callback when their object is destroyed.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class DestroyGCBase : public engine::Behaviour {
  public:
    DestroyGCBase() = default;
    // A copy (a clone from a template) belongs to no pool until its own Init: the pool name,
    // release callback and end flag are not copied, so tearing the copy down never reports
    // to the original's pool.
    DestroyGCBase(const DestroyGCBase& other) : Behaviour(other), MyTrans(other.MyTrans) {}

    // Its own transform, cached by Init.
    engine::Handle<engine::Transform> MyTrans;

    virtual void Init(std::string myName, std::function<void()> releaseCallback);
    // Whether the effect has finished.
    bool IsOver() const { return mIsEnd; }

  protected:
    void OnCloned(const engine::CloneMap& map) override { MyTrans = map.Remap(MyTrans); }

    // Runs the release callback through a copy: it may replace or clear itself (Init).
    void RunReleaseCallback() {
        if (const std::function<void()> release = mReleaseCallback) release();
    }

    std::function<void()> mReleaseCallback;
    std::string mMyName;
    bool mIsEnd = false;
};

// Declared beside the effect objects and kept for the gameplay module; it holds nothing.
class EffectTips {};
