#pragma once
// Frame-by-frame sprite playback on a UI image: swaps the image's override sprite through a
// list of frames, one per PlaySpd seconds (scaled), once, repeating or back and forth. At
// the end of a single play it hides, destroys or keeps its object. A pooled effect object:
// after a disable the object destroys itself DestroyTime seconds later, unless it is
// enabled again first (a reused pooled object must not be destroyed mid-use); destruction
// runs the release callback given to Init.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteImage.h"
#include "ui/controls/SpriteTable.h"
#include "ui/effects/DestroyGCBase.h"

// Play mode of PlayFrameEffect.
enum class PlayFrameType : std::int32_t { Once = 0, Repeat = 1, PingPong = 2, PingPongOnce = 3 };
// What PlayFrameEffect does at the end of a single play.
enum class PlayFrameEndType : std::int32_t { None = 0, Disable = 1, Destroy = 2 };

class PlayFrameEffect : public DestroyGCBase {
  public:
    // Kept for templates; nothing uses it.
    enum class PlayFrameImageType : std::int32_t { Image = 0, RawImage = 1 };
    using SpriteData = SpriteTable::SpriteData;

    PlayFrameEffect() = default;
    // Copies the settings, not the running playback.
    PlayFrameEffect(const PlayFrameEffect& other);
    ENGINE_CLONEABLE(PlayFrameEffect)

    // The image whose displayed sprite is swapped.
    engine::Handle<engine::SpriteImage> MyImage;
    bool PlayOnEnable = true;
    // Seconds before the first frame; above 0.001 the image is switched off meanwhile.
    float PlayDelay = 0;
    // The frames in order; only each entry's sprite is used.
    std::vector<SpriteData> SpriteList;
    PlayFrameType PlayType = PlayFrameType::Once;
    PlayFrameEndType EndType = PlayFrameEndType::Disable;
    // Seconds each frame stays on screen.
    float PlaySpd = 0.09f;
    // After a disable, destroy the object this many seconds later; 0 or less: never.
    float DestroyTime = 300;

    // Restarts playback from the delay and frame 0; the effect is not over until a single
    // play ends.
    void Play();
    // Stops playback where it is: the frame shown stays, no end action, IsOver unchanged.
    void Stop();
    // The sprite of frame keyIndex; out of range: logs "没有此sprite keyIndex: {0}" and
    // returns null.
    std::shared_ptr<engine::Sprite> GetSprite(int keyIndex);
    // The playback routine, not started.
    engine::Routine AnimStart();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    // Called by name ("DestroySelf") after a disable.
    void DestroySelf();
    void ShowFrame(int index);
    void SetImageEnabled(bool enabled);

    engine::RoutineHandle mAnimStartCor;
    // The delay switched the image off and nothing switched it on since (a Stop during the
    // delay): the next play without a delay switches it on.
    bool imageOffForDelay_ = false;
};
