/*
 * Caches the transform and stores name and callback, replacing those of an earlier Init.
 */
#include "ui/effects/DestroyGCBase.h"

#include <utility>

void DestroyGCBase::Init(std::string myName, std::function<void()> releaseCallback) {
    MyTrans = engine::MakeHandle(&Transform());
    mMyName = std::move(myName);
    mReleaseCallback = std::move(releaseCallback);
}
