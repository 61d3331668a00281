/*
 * Creates or replaces a component's skeleton from its data.
 */
#include "platform/skeletal/SkeletonComponent.h"

#include "platform/io/EngineLog.h"

namespace engine::skeletal {

void SkeletonComponentBase::Rebuild(bool overwrite, bool quiet) {
    if (skeleton_ && !overwrite) return;
    // Dropped before the data check, so an overwrite without data leaves no stale skeleton.
    skeleton_.reset();
    if (!skeletonData_) {
        if (!quiet) EngineLog::Warning("Missing skeleton data on " + Name());
        return;
    }
    skeleton_ = std::make_shared<Skeleton>(skeletonData_);
}

}  // namespace engine::skeletal
