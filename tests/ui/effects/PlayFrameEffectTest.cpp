/*
 * Plays sprite frames on an image in steps of 0.0625 s and writes what shows after each step as
 * one character, so that a whole play compares as a string. MakeEffect builds the object switched
 * off, a test adjusts the fields, and Start enables it, which begins the play when PlayOnEnable is
 * set. From then on the world's steps drive the delay, the frames, the end action and the timed
 * destruction that a disable schedules. Destruction is seen from outside, through the object's
 * handle and the "released" event.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteImage.h"
#include "ui/effects/PlayFrameEffect.h"

using engine::SceneObject;
using engine::SpriteImage;

class PlayFrameEffectTest : public UiFixture {
  protected:
    // Sprites without textures are enough, since Shown tells frames apart by pointer. The five
    // made here are the upper limit for MakeEffect's frameCount.
    PlayFrameEffectTest() {
        for (int i = 0; i < 5; ++i)
            frames.push_back(std::make_shared<engine::Sprite>("f" + std::to_string(i), nullptr));
    }

    // An inactive effect object with an image and `frameCount` frames, playing one frame
    // every two steps; Start() switches it on.
    PlayFrameEffect* MakeEffect(int frameCount, PlayFrameType type = PlayFrameType::Once,
                                PlayFrameEndType end = PlayFrameEndType::Disable) {
        fxObject = MakeUi("Fx", {0, 0}, {32, 32});
        // Switched off before the effect is added: PlayOnEnable is true by default, so an active
        // object could start playing before its fields are set.
        fxObject->SetActive(false);
        image = fxObject->AddComponent<SpriteImage>();
        fx = fxObject->AddComponent<PlayFrameEffect>();
        fx->MyImage = engine::MakeHandle(image);
        for (int i = 0; i < frameCount; ++i) fx->SpriteList.push_back({"f" + std::to_string(i), frames[i]});
        fx->PlayType = type;
        fx->EndType = end;
        // 0.125 s is two steps of 0.0625 s, and both are exact in binary, so no rounding shifts a
        // frame.
        fx->PlaySpd = 0.125f;
        fx->Init("fx", [this] { events.Record("released"); });
        // Once the object is destroyed, fxObject, image and fx no longer point at anything valid,
        // so the handle has to be tested before they are used, as Shown does.
        handle = fxObject->GetHandle();
        return fx;
    }
    void Start() {
        world.Step(kStep);  // the play starts between frames, as a pool's enable would
        fxObject->SetActive(true);
    }

    // What shows: the frame's digit, '-' for no sprite, '_' while the image is switched off,
    // 'x' once the object is hidden, 'D' once it is destroyed.
    char Shown() const {
        if (!handle) return 'D';
        if (!handle->ActiveSelf()) return 'x';
        if (!image->IsEnabled()) return '_';
        std::shared_ptr<engine::Sprite> sprite = image->OverrideSprite();
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (sprite == frames[i]) return static_cast<char>('0' + i);
        return '-';
    }
    // Shown() now, then after each of `steps` frames.
    std::string Timeline(int steps) {
        std::string out(1, Shown());
        for (int i = 0; i < steps; ++i) {
            world.Step(kStep);
            out += Shown();
        }
        return out;
    }

    std::vector<std::shared_ptr<engine::Sprite>> frames;
    SceneObject* fxObject = nullptr;
    SpriteImage* image = nullptr;
    PlayFrameEffect* fx = nullptr;
    engine::Handle<SceneObject> handle;
};

TEST_F(PlayFrameEffectTest, FrameSequencesOfEachPlayType) {
    struct Case {
        const char* what;
        int frameCount;
        PlayFrameType type;
        PlayFrameEndType end;
        float delay;
        // For "001122xxx" frame 0 shows at the enable and after step 1, frame 1 after steps 2 and
        // 3, frame 2 after 4 and 5, and step 6 hides the object. At time scale 2 a step counts
        // 0.125 s, so a frame lasts one step: "012xx".
        const char* timeline;  // at the enable, then after each frame of 0.0625 s
        bool overAtTheEnd;
        float timeScale = 1;
    } cases[] = {
        {"once, then hidden", 3, PlayFrameType::Once, PlayFrameEndType::Disable, 0, "001122xxx", true},
        {"ping-pong once plays like once", 3, PlayFrameType::PingPongOnce, PlayFrameEndType::Disable, 0,
         "001122xxx", true},
        {"once, last frame kept", 3, PlayFrameType::Once, PlayFrameEndType::None, 0, "001122222", true},
        {"once, then destroyed", 3, PlayFrameType::Once, PlayFrameEndType::Destroy, 0, "001122DDD", true},
        {"repeat", 3, PlayFrameType::Repeat, PlayFrameEndType::Disable, 0, "0011220011220", false},
        // Each end frame is shown once at its turn.
        {"ping-pong", 3, PlayFrameType::PingPong, PlayFrameEndType::Disable, 0, "00112211001122", false},
        {"ping-pong of two", 2, PlayFrameType::PingPong, PlayFrameEndType::Disable, 0, "001100110", false},
        {"ping-pong of one", 1, PlayFrameType::PingPong, PlayFrameEndType::Disable, 0, "000000", false},
        {"repeat of one", 1, PlayFrameType::Repeat, PlayFrameEndType::Disable, 0, "000000", false},
        {"delay of 0.25 s: image off meanwhile", 2, PlayFrameType::Once, PlayFrameEndType::None, 0.25f,
         "____00111", true},
        {"delay of 0.002 s still switches off", 2, PlayFrameType::Once, PlayFrameEndType::None, 0.002f,
         "_0011111", true},
        {"delay of 0.001 s: no wait, image stays on", 2, PlayFrameType::Once, PlayFrameEndType::None, 0.001f,
         "0011111", true},
        {"empty once ends at the enable", 0, PlayFrameType::Once, PlayFrameEndType::Disable, 0, "xxx", true},
        {"empty once ends after the delay", 0, PlayFrameType::Once, PlayFrameEndType::None, 0.125f, "__---",
         true},
        // Delay and frames run on scaled time.
        {"once at double speed", 3, PlayFrameType::Once, PlayFrameEndType::Disable, 0, "012xx", true, 2},
        {"delay of 0.25 s at double speed", 2, PlayFrameType::Once, PlayFrameEndType::None, 0.25f, "__011",
         true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.SetTimeScale(c.timeScale);
        MakeEffect(c.frameCount, c.type, c.end);
        fx->PlayDelay = c.delay;
        Start();
        const std::string timeline = c.timeline;
        EXPECT_EQ(Timeline(static_cast<int>(timeline.size()) - 1), timeline);
        // In the destroying case fx is gone, so IsOver cannot be asked and the release is checked
        // instead.
        if (handle) {
            EXPECT_EQ(fx->IsOver(), c.overAtTheEnd);
            world.Destroy(handle.Get());
        } else {
            EXPECT_EQ(events.Events(), std::vector<std::string>{"released"});
        }
        world.SetTimeScale(1);
        world.Step(kStep);
        // Cleared after the destruction and a step, so that this case's "released" does not count
        // in the next.
        events.Clear();
    }
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}

TEST_F(PlayFrameEffectTest, DefaultsPlayOnceThenHideAndTheHiddenObjectGoesAfter300Seconds) {
    fxObject = MakeUi("Fx", {0, 0}, {32, 32});
    fxObject->SetActive(false);
    image = fxObject->AddComponent<SpriteImage>();
    fx = fxObject->AddComponent<PlayFrameEffect>();
    EXPECT_TRUE(fx->PlayOnEnable);
    EXPECT_EQ(fx->PlayType, PlayFrameType::Once);
    EXPECT_EQ(fx->EndType, PlayFrameEndType::Disable);
    EXPECT_EQ(fx->PlaySpd, 0.09f);
    EXPECT_EQ(fx->DestroyTime, 300.0f);
    EXPECT_EQ(fx->PlayDelay, 0.0f);
    fx->MyImage = engine::MakeHandle(image);
    for (int i = 0; i < 5; ++i) fx->SpriteList.push_back({"f", frames[i]});
    fx->Init("fx", [this] { events.Record("released"); });
    handle = fxObject->GetHandle();
    Start();
    // 0.09 s per frame lasts two frames of 0.0625 s.
    EXPECT_EQ(Timeline(10), "0011223344x");
    EXPECT_TRUE(fx->IsOver());
    RunFrames(4799);  // 300 s = 4800 frames after the disable
    EXPECT_TRUE(handle);
    EXPECT_TRUE(events.Events().empty());
    world.Step(kStep);
    EXPECT_FALSE(handle);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"released"});
}

TEST_F(PlayFrameEffectTest, TheSelfDestroyAfterADisableCountsScaledTime) {
    struct Case {
        float timeScale;
        // 1 s of scaled time divided by 0.0625 s times the scale: 1 / 0.125 = 8 frames at scale 2,
        // 1 / 0.03125 = 32 at 0.5.
        int frames;  // from the disable to the destruction
    } cases[] = {{1, 16}, {2, 8}, {0.5f, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        world.SetTimeScale(c.timeScale);
        MakeEffect(2, PlayFrameType::Repeat);
        fx->DestroyTime = 1.0f;
        Start();
        // A repeating play does not end by itself, so it is this disable that starts the
        // countdown.
        fxObject->SetActive(false);
        RunFrames(c.frames - 1);
        EXPECT_TRUE(handle);
        world.Step(kStep);
        EXPECT_FALSE(handle);
        EXPECT_EQ(events.Take(), std::vector<std::string>{"released"});
    }
}

TEST_F(PlayFrameEffectTest, EnablingAgainCancelsThePendingSelfDestroy) {
    MakeEffect(2, PlayFrameType::Repeat);
    fx->DestroyTime = 1.0f;  // 16 frames
    Start();
    RunFrames(2);
    fxObject->SetActive(false);
    RunFrames(10);
    fxObject->SetActive(true);  // the pool reuses it
    EXPECT_EQ(Shown(), '0') << "playing from the start again";
    // The 10 hidden frames and these 20 go past the 16 of the first countdown, so the object
    // survives only if that one was cancelled.
    RunFrames(20);
    ASSERT_TRUE(handle) << "a reused object is not destroyed mid-use";
    fxObject->SetActive(false);
    fxObject->SetActive(true);
    fxObject->SetActive(false);  // each disable schedules; the enable between cancelled one
    RunFrames(15);
    ASSERT_TRUE(handle);
    world.Step(kStep);
    EXPECT_FALSE(handle);
    RunFrames(20);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"released"}) << "one destruction";
}

TEST_F(PlayFrameEffectTest, ZeroDestroyTimeNeverDestroysADisabledObject) {
    MakeEffect(2, PlayFrameType::Once, PlayFrameEndType::Disable);
    fx->DestroyTime = 0;
    Start();
    // The play hides the object after 4 frames and the default 300 s would run out at frame 4804,
    // so 5000 goes past both.
    RunFrames(5000);
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle->ActiveSelf());
    EXPECT_TRUE(events.Events().empty());
}

TEST_F(PlayFrameEffectTest, PlayRestartsFromTheDelayAndTheFirstFrame) {
    MakeEffect(3, PlayFrameType::Once, PlayFrameEndType::None);
    fx->PlayDelay = 0.125f;
    Start();
    EXPECT_EQ(Timeline(4), "__001");
    fx->Play();
    EXPECT_FALSE(fx->IsOver());
    // 0.125 s of delay and 3 * 0.125 s of frames make 8 steps, so the play is over exactly at the
    // last character.
    EXPECT_EQ(Timeline(8), "__0011222");
    EXPECT_TRUE(fx->IsOver());
    fx->Play();
    EXPECT_FALSE(fx->IsOver()) << "a new play is not over";
}

TEST_F(PlayFrameEffectTest, StopKeepsTheFrameAndDoesNoEndAction) {
    MakeEffect(3, PlayFrameType::Once, PlayFrameEndType::Disable);
    Start();
    RunFrames(2);
    fx->Stop();
    EXPECT_EQ(Timeline(10), "11111111111");
    // A stopped play does not count as over, so code that waits for IsOver gets no signal from
    // Stop.
    EXPECT_FALSE(fx->IsOver());
}

TEST_F(PlayFrameEffectTest, ANaNFrameTimeShowsEachFrameForOneStepAndTheEffectEnds) {
    // A pool waiting for IsOver gets its object back.
    MakeEffect(3, PlayFrameType::Once, PlayFrameEndType::Disable);
    fx->PlaySpd = std::numeric_limits<float>::quiet_NaN();
    Start();
    // Comparisons such as elapsed >= NaN are false, so a wait of that form would not end. Here NaN
    // has to end each wait at the next step.
    EXPECT_EQ(Timeline(4), "012xx");
    EXPECT_TRUE(fx->IsOver());
}

TEST_F(PlayFrameEffectTest, StopDuringTheDelayLeavesTheImageOffUntilTheNextPlay) {
    MakeEffect(2, PlayFrameType::Once, PlayFrameEndType::None);
    fx->PlayDelay = 0.25f;
    Start();
    // This is one of the four delay steps; the image is off at this point and Stop does not switch
    // it on.
    RunFrames(1);
    fx->Stop();
    EXPECT_EQ(Timeline(8), "_________");
    fx->Play();  // with its delay: switched on after it
    EXPECT_EQ(Timeline(5), "____00");
    fx->PlayDelay = 0.125f;
    fx->Play();
    RunFrames(1);
    fx->Stop();
    fx->PlayDelay = 0;
    fx->Play();  // without a delay: the image the delay switched off comes back at once
    EXPECT_EQ(Shown(), '0');
}

TEST_F(PlayFrameEffectTest, HidingTheObjectStopsARepeatingPlay) {
    MakeEffect(3, PlayFrameType::Repeat);
    fx->PlayOnEnable = false;
    Start();
    EXPECT_EQ(Shown(), '-') << "no play without PlayOnEnable";
    fx->Play();
    RunFrames(2);
    fxObject->SetActive(false);
    fxObject->SetActive(true);
    // The disable ends the play for good: with PlayOnEnable off nothing starts it again, and the
    // last frame stays on the image.
    EXPECT_EQ(Timeline(6), "1111111");
    EXPECT_FALSE(fx->IsOver());
}

TEST_F(PlayFrameEffectTest, AnIndexOutsideTheListIsLoggedAndShowsTheImagesOwnSprite) {
    MakeEffect(3, PlayFrameType::Once, PlayFrameEndType::None);
    EXPECT_EQ(fx->GetSprite(-1), nullptr);
    EXPECT_EQ(fx->GetSprite(3), nullptr);
    EXPECT_EQ(fx->GetSprite(2), frames[2]);
    // The logged text says that there is no such sprite, followed by the index asked for.
    EXPECT_TRUE(log.Contains("没有此sprite keyIndex: -1"));
    EXPECT_TRUE(log.Contains("没有此sprite keyIndex: 3"));
    log.Clear();

    Start();
    RunFrames(1);
    // The play keeps the count of 3 it began with, so it still asks for 1 and 2. Each logs once
    // when its turn comes, not on every step, and shows no sprite.
    fx->SpriteList.resize(1);  // frames taken away mid-play
    EXPECT_EQ(Timeline(6), "0------");
    EXPECT_EQ(log.Count(engine::LogKind::Error), 2u);
    EXPECT_TRUE(log.Contains("没有此sprite keyIndex: 1"));
    EXPECT_TRUE(log.Contains("没有此sprite keyIndex: 2"));
    EXPECT_TRUE(fx->IsOver()) << "playback went on to its end";
}

TEST_F(PlayFrameEffectTest, AnEmptyEndlessPlayLogsOnceAndWaits) {
    for (PlayFrameType type : {PlayFrameType::Repeat, PlayFrameType::PingPong}) {
        SCOPED_TRACE(static_cast<int>(type));
        log.Clear();
        MakeEffect(0, type);
        // Set so that a '-' from the first character on proves the play cleared it. An empty Once
        // ends without an error, whereas an endless play has no end to reach and logs index 0.
        image->SetOverrideSprite(frames[4]);
        Start();
        EXPECT_EQ(Timeline(40), std::string(41, '-'));
        EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
        EXPECT_TRUE(log.Contains("没有此sprite keyIndex: 0"));
        EXPECT_FALSE(fx->IsOver());
        world.Destroy(fxObject);
        world.Step(kStep);
    }
}

TEST_F(PlayFrameEffectTest, WithoutAnImageThePlayIsReportedAndStillEnds) {
    MakeEffect(2, PlayFrameType::Once, PlayFrameEndType::Destroy);
    fx->MyImage = {};
    Start();
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    EXPECT_TRUE(log.Contains("has no image"));
    // Two frames of two steps still run without an image, so the end action comes at step 4.
    RunFrames(4);
    EXPECT_FALSE(handle);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"released"});
}

TEST_F(PlayFrameEffectTest, ClonesPlayOnTheirOwnImageAndBelongToNoPool) {
    SceneObject* templ = world.CreateTemplate("FxTemplate");
    templ->AddComponent<engine::UiRect>();
    auto* templImage = templ->AddComponent<SpriteImage>();
    auto* templFx = templ->AddComponent<PlayFrameEffect>();
    templFx->MyImage = engine::MakeHandle(templImage);
    templFx->SpriteList = {{"a", frames[0]}, {"b", frames[1]}};
    templFx->EndType = PlayFrameEndType::Destroy;
    templFx->PlaySpd = 0.0625f;
    templFx->Init("template", [this] { events.Record("template released"); });

    SceneObject* clone = world.Instantiate(*templ, canvasObject);
    auto* cloneImage = clone->GetComponent<SpriteImage>();
    // The copied handle must lead to the clone's own image; still pointing at the template's, it
    // would play there and leave the clone's image blank.
    EXPECT_EQ(clone->GetComponent<PlayFrameEffect>()->MyImage.Get(), cloneImage);
    EXPECT_EQ(cloneImage->OverrideSprite(), frames[0]);
    EXPECT_EQ(templImage->OverrideSprite(), nullptr);
    engine::Handle<SceneObject> cloneHandle = clone->GetHandle();
    // At one step per frame both frames are over by now and the end action destroys the clone. The
    // callback given to the template's Init is not carried over, hence no event.
    RunFrames(2);
    EXPECT_FALSE(cloneHandle);
    EXPECT_TRUE(events.Events().empty());
}
