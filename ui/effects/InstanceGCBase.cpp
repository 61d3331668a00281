/*
 * Init fills the fields pools rely on, but leaves mIsEnd alone, so IsOver keeps its earlier
 * answer.
 */
#include "ui/effects/InstanceGCBase.h"

#include <utility>

void InstanceGCBase::Init(std::string myName, std::function<void()> releaseCallback) {
    MyTrans = engine::MakeHandle(&Transform());
    MyGo = engine::MakeHandle(&Owner());
    mMyName = std::move(myName);
    mReleaseCallback = std::move(releaseCallback);
}
