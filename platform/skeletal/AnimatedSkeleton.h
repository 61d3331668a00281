#pragma once
// The skeletal runtime's animated skeleton component in world space. It builds its skeleton
// when it is created and whenever it is initialised again with `overwrite`.

#include "platform/skeletal/SkeletonComponent.h"

namespace engine::skeletal {

class AnimatedSkeleton : public SkeletonComponentBase {
  public:
    using SkeletonComponentBase::SkeletonComponentBase;
    ENGINE_CLONEABLE(AnimatedSkeleton)

    // The runtime's (re)initialisation: called from OnCreate with (false, false), and by
    // code that forces a rebuild with overwrite. Subclasses extend it; they must run this
    // base version. `quiet` keeps a missing skeleton data from being logged.
    virtual void Initialize(bool overwrite, bool quiet = false) { Rebuild(overwrite, quiet); }

  protected:
    // Runs after construction is complete, so the call reaches a subclass's Initialize.
    void OnCreate() override { Initialize(false, false); }
};

}  // namespace engine::skeletal
