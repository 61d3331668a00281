#pragma once
// The runtime's animated world-space skeleton component with a slot cache that follows its
// skeleton: each initialisation re-binds the cache, which empties it when the skeleton
// object was replaced.

#include <memory>

#include "platform/skeletal/AnimatedSkeleton.h"
#include "skeleton/CachedSlotSkeleton.h"
#include "skeleton/ICachedSlotSkeletonComponent.h"

namespace SkeletalEx {

class WorldSkeletonComponent : public engine::skeletal::AnimatedSkeleton,
                               public virtual ICachedSlotSkeletonComponent {
  public:
    // The cache exists before the first initialisation (which runs in OnCreate).
    explicit WorldSkeletonComponent(std::shared_ptr<const engine::skeletal::SkeletonData> data = nullptr)
        : AnimatedSkeleton(std::move(data)),
          _cachedSlotSkeleton(std::make_unique<SkeletalEx::CachedSlotSkeleton>()) {}
    // A copy (Instantiate) starts with an empty cache of its own.
    WorldSkeletonComponent(const WorldSkeletonComponent& other)
        : AnimatedSkeleton(other), _cachedSlotSkeleton(std::make_unique<SkeletalEx::CachedSlotSkeleton>()) {}
    ENGINE_CLONEABLE(WorldSkeletonComponent)

    ICachedSlotSkeleton& CachedSlotSkeleton() override { return *_cachedSlotSkeleton; }

    // The base's initialisation, then the cache bound to the skeleton it left.
    void Initialize(bool overwrite, bool quiet = false) override;

  private:
    std::unique_ptr<ICachedSlotSkeleton> _cachedSlotSkeleton;
};

}  // namespace SkeletalEx
