#pragma once
// Base of pooled effect objects that are tracked by their scene object: the same pool
// protocol as DestroyGCBase (Init with a pool name and a release callback, IsOver), with
// the object itself cached as well. Not derived from DestroyGCBase: pools tell them apart.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

class InstanceGCBase : public engine::Behaviour {
  public:
    InstanceGCBase() = default;
    // A copy keeps the public fields; the release callback and the end flag belong to the
    // original's pool and are not copied.
    InstanceGCBase(const InstanceGCBase& other)
        : Behaviour(other), MyTrans(other.MyTrans), MyGo(other.MyGo), mMyName(other.mMyName) {}

    // Its own transform and scene object, cached by Init.
    engine::Handle<engine::Transform> MyTrans;
    engine::Handle<engine::SceneObject> MyGo;

    virtual void Init(std::string myName, std::function<void()> releaseCallback);
    // Whether the effect has finished.
    bool IsOver() const { return mIsEnd; }

  protected:
    void OnCloned(const engine::CloneMap& map) override {
        MyTrans = map.Remap(MyTrans);
        MyGo = map.Remap(MyGo);
    }

    // Runs the release callback through a copy: it may replace or clear itself (Init).
    void RunReleaseCallback() {
        if (const std::function<void()> release = mReleaseCallback) release();
    }

    std::function<void()> mReleaseCallback;

  public:
    // Pool name given to Init.
    std::string mMyName;

  protected:
    bool mIsEnd = false;
};
