/*
 * Initialises the base first, then binds the slot cache to the skeleton GetSkeleton returns.
 */
#include "skeleton/CanvasSkeletonComponent.h"

namespace SkeletalEx {

void CanvasSkeletonComponent::Initialize(bool overwrite) {
    CanvasSkeleton::Initialize(overwrite);
    _cachedSlotSkeleton->Initialize(GetSkeleton());
}

}  // namespace SkeletalEx
