#pragma once
// The skeletal runtime's skeleton component drawn on a UI canvas. It builds its skeleton
// when it is created and whenever it is initialised again with `overwrite`.

#include "platform/skeletal/SkeletonComponent.h"

namespace engine::skeletal {

class CanvasSkeleton : public SkeletonComponentBase {
  public:
    using SkeletonComponentBase::SkeletonComponentBase;
    ENGINE_CLONEABLE(CanvasSkeleton)

    // The runtime's (re)initialisation: called from OnCreate with false, and by code that
    // forces a rebuild with overwrite. Subclasses extend it; they must run this base version.
    virtual void Initialize(bool overwrite) { Rebuild(overwrite, false); }

  protected:
    // Runs after construction is complete, so the call reaches a subclass's Initialize.
    void OnCreate() override { Initialize(false); }
};

}  // namespace engine::skeletal
