#include "ui/effects/PlayFrameEffect.h"

#include "foundation/TDebug.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace {

constexpr const char* kDestroySelf = "DestroySelf";

}  // namespace

PlayFrameEffect::PlayFrameEffect(const PlayFrameEffect& other)
    : DestroyGCBase(other),
      MyImage(other.MyImage),
      PlayOnEnable(other.PlayOnEnable),
      PlayDelay(other.PlayDelay),
      SpriteList(other.SpriteList),
      PlayType(other.PlayType),
      EndType(other.EndType),
      PlaySpd(other.PlaySpd),
      DestroyTime(other.DestroyTime) {}

void PlayFrameEffect::OnCloned(const engine::CloneMap& map) {
    DestroyGCBase::OnCloned(map);
    MyImage = map.Remap(MyImage);
}

void PlayFrameEffect::OnCreate() {
    RegisterInvokable(kDestroySelf, [this] { DestroySelf(); });
}

void PlayFrameEffect::OnEnable() {
    // The pool is using the object again: a self-destroy left from an earlier disable
    // would destroy it mid-use.
    CancelCall(kDestroySelf);
    if (PlayOnEnable) Play();
}

void PlayFrameEffect::OnDisable() {
    if (DestroyTime > 0) CallLater(kDestroySelf, DestroyTime);
}

void PlayFrameEffect::OnDestroy() { RunReleaseCallback(); }

void PlayFrameEffect::DestroySelf() {
    CancelAllCalls();
    engine::Destroy(&Owner());
}

void PlayFrameEffect::Play() {
    // The routine's first step may end the play at once, running the end action's handlers.
    engine::World::KeepAliveScope keep(GetWorld());
    mIsEnd = false;
    if (mAnimStartCor) StopRoutine(mAnimStartCor);
    mAnimStartCor = StartRoutine(AnimStart());
}

void PlayFrameEffect::Stop() {
    if (mAnimStartCor) StopRoutine(mAnimStartCor);
    mAnimStartCor = {};
}

std::shared_ptr<engine::Sprite> PlayFrameEffect::GetSprite(int keyIndex) {
    if (keyIndex >= 0 && static_cast<std::size_t>(keyIndex) < SpriteList.size())
        return SpriteList[keyIndex].Sp;
    TDebug::LogErrorFormat("没有此sprite keyIndex: {0}", keyIndex);
    return nullptr;
}

void PlayFrameEffect::ShowFrame(int index) {
    std::shared_ptr<engine::Sprite> sprite = GetSprite(index);
    if (engine::SpriteImage* image = MyImage.Get()) image->SetOverrideSprite(std::move(sprite));
}

void PlayFrameEffect::SetImageEnabled(bool enabled) {
    if (engine::SpriteImage* image = MyImage.Get()) image->SetEnabled(enabled);
    imageOffForDelay_ = !enabled;
}

engine::Routine PlayFrameEffect::AnimStart() {
    // Without an image the timing and the end action still run, so the pool gets its
    // object back; the mistake is reported once per play.
    if (!MyImage)
        TDebug::LogErrorFormat("PlayFrameEffect on \"{0}\" has no image to play on", Owner().Name());
    if (PlayDelay > 0.001f) {
        SetImageEnabled(false);
        co_await engine::WaitSeconds{PlayDelay};
        SetImageEnabled(true);
    } else if (imageOffForDelay_) {
        SetImageEnabled(true);
    }

    const int lastIndex = static_cast<int>(SpriteList.size()) - 1;
    int index = 0;
    switch (PlayType) {
        case PlayFrameType::Repeat:
        case PlayFrameType::PingPong: {
            if (lastIndex < 0) {
                // Nothing to show: report it once and keep the mode's endless wait without
                // indexing (a log line per frame interval would flood the log file).
                ShowFrame(0);
                for (;;) co_await engine::WaitSeconds{PlaySpd};
            }
            int stepDir = 1;
            for (;;) {
                ShowFrame(index);
                if (PlayType == PlayFrameType::Repeat) {
                    index = index == lastIndex ? 0 : index + 1;
                } else if (lastIndex > 0) {
                    // Back and forth: each end frame is shown once at its turn
                    // (0, 1, 2, 1, 0, 1, ... for three frames).
                    if (index >= lastIndex)
                        stepDir = -1;
                    else if (index <= 0)
                        stepDir = 1;
                    index += stepDir;
                }
                co_await engine::WaitSeconds{PlaySpd};
            }
        }
        case PlayFrameType::Once:
        case PlayFrameType::PingPongOnce:
        default:
            while (index <= lastIndex) {
                ShowFrame(index);
                co_await engine::WaitSeconds{PlaySpd};
                ++index;
            }
            switch (EndType) {
                case PlayFrameEndType::Destroy:
                    engine::Destroy(&Owner());
                    break;
                case PlayFrameEndType::Disable:
                    Owner().SetActive(false);
                    break;
                case PlayFrameEndType::None:
                default:
                    break;
            }
            mIsEnd = true;
            break;
    }
}
