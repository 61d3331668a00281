#pragma once
// A skeletal-runtime component that carries a slot cache, re-bound on every initialisation.

#include "platform/skeletal/SkeletonComponent.h"
#include "skeleton/CachedSlotSkeleton.h"

namespace SkeletalEx {

class ICachedSlotSkeletonComponent : public virtual engine::skeletal::ISkeletonComponent,
                                     public virtual engine::skeletal::ISkeletalComponent {
  public:
    // The component's cache; lives as long as the component.
    virtual ICachedSlotSkeleton& CachedSlotSkeleton() = 0;
};

}  // namespace SkeletalEx
