#include "skeleton/WorldSkeletonComponent.h"

namespace SkeletalEx {

void WorldSkeletonComponent::Initialize(bool overwrite, bool quiet) {
    AnimatedSkeleton::Initialize(overwrite, quiet);
    _cachedSlotSkeleton->Initialize(GetSkeleton());
}

}  // namespace SkeletalEx
