/*
 * Exercises a trail effect that leaves fading copies of an image behind a moving object. Each
 * frame fades the existing records by the frame time over m_DisableTime, adds at most one new
 * record when the gathered time exceeds m_CreateTime, and shows one pooled copy per record. The
 * copies are siblings of the trailing object, so the tests find them among the canvas's children.
 * The later tests cover ownership: copies go with their trail, clones start without any, and
 * arrangements in which copies would multiply are refused or kept bounded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/UiFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/io/EngineLog.h"
#include "platform/ui/SpriteImage.h"
#include "ui/effects/ImageGhost.h"

using engine::SceneObject;
using engine::SpriteImage;
using engine::Vector3;

class ImageGhostTest : public UiFixture {
  protected:
    ImageGhostTest() {
        trail = MakeUi("Trail", {0, 0}, {20, 20});
        image = trail->AddComponent<SpriteImage>();
        image->SetColor({1, 0.5f, 0.25f, 1});
        ghost = trail->AddComponent<ImageGhost>();
    }

    // Steps one frame, after moving the trailing object to x.
    void StepAt(float x, float dt = kStep) {
        // The move comes before the step, so a record made in this frame holds the new position.
        trail->Transform().SetLocalPosition({x, 0, 0});
        world.Step(dt);
    }
    // The copies' objects under the canvas (the trailing object's parent).
    std::vector<SceneObject*> CopyObjects() const {
        std::vector<SceneObject*> out;
        for (engine::Transform* child : canvasObject->Transform().Children())
            if (&child->Owner() != trail && !child->Owner().IsDestroyRequested())
                out.push_back(&child->Owner());
        return out;
    }
    // Oldest record first, as new ones are appended at the end.
    std::vector<float> Alphas() const {
        std::vector<float> out;
        for (const auto& r : ghost->Records()) out.push_back(r.m_CurValue);
        return out;
    }

    SceneObject* trail = nullptr;
    SpriteImage* image = nullptr;
    ImageGhost* ghost = nullptr;
};

TEST_F(ImageGhostTest, ARecordIsMadeOnceTheGatheredTimeExceedsTheInterval) {
    struct Case {
        float dt;
        const char* counts;  // records after each frame
        float timeScale = 1;
        float disableTime = 100;  // nothing fades away
    } cases[] = {
        {0.05f, "0012233445"},    // 0.1 is not above 0.1: the first record comes in frame 3
        {0.0625f, "0112334456"},  // at most one record per frame
        // Scaled time at double speed: a record in every frame of 0.125 s, each one gone
        // in its fourth frame of fading by 0.25.
        {0.0625f, "1234444444", 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dt << " x" << c.timeScale);
        world.SetTimeScale(c.timeScale);
        ImageGhost* g = MakeUi("T", {0, 0}, {10, 10})->AddComponent<ImageGhost>();
        g->Owner().AddComponent<SpriteImage>();
        g->m_DisableTime = c.disableTime;
        std::string counts;
        // The expected string serves just for its length here, one frame per digit. Each count is
        // written as a single digit, so a case must stay below ten records.
        for (char expected : std::string(c.counts)) {
            (void)expected;
            world.Step(c.dt);
            counts += static_cast<char>('0' + g->Records().size());
        }
        EXPECT_EQ(counts, c.counts);
        world.SetTimeScale(1);
        world.Destroy(&g->Owner());
        // A step of no time carries out the destruction without advancing the clock for the next
        // case.
        world.Step(0);
    }
}

TEST_F(ImageGhostTest, ALongFrameMakesOneRecordAndTheRestMakesTheNextOneFrameLater) {
    // The gathered 0.35 s is more than three intervals of 0.1, yet one record is made and 0.25 s
    // stay in hand. The next frame brings that to 0.3125, enough for another record at once.
    StepAt(5, 0.35f);
    ASSERT_EQ(ghost->Records().size(), 1u);
    EXPECT_EQ(ghost->Records()[0].m_CurValue, 1.0f);
    StepAt(9);
    ASSERT_EQ(ghost->Records().size(), 2u) << "0.25 s were left over";
    EXPECT_EQ(ghost->Records()[0].m_Pos, (Vector3{5, 0, 0}));
    EXPECT_EQ(ghost->Records()[1].m_Pos, (Vector3{9, 0, 0}));
    // The first record has faded for one frame, 0.0625 / 0.4 = 0.15625. A record is not faded in
    // the frame that makes it, so the newer one would still be at 1.
    EXPECT_EQ(ghost->Records()[0].m_CurValue, 1.0f - 0.15625f);
}

TEST_F(ImageGhostTest, RecordsFadeOverTheDisableTimeAndEachCopyDrawsItsRecord) {
    // Four frames gather exactly 0.25 s, which is not above the interval, so the record comes in
    // frame 5, when the object is at x = 50.
    ghost->m_CreateTime = 0.25f;  // one record every fourth frame at most
    for (int frame = 1; frame <= 5; ++frame) StepAt(10.0f * frame);
    // Records at frames 5 (0.3125 > 0.25); alpha 1 when made.
    ASSERT_EQ(Alphas(), (std::vector<float>{1.0f}));
    std::vector<SceneObject*> copies = CopyObjects();
    ASSERT_EQ(copies.size(), 1u);
    // An interval this long stops new records, so what follows is the fading of this one record
    // alone.
    ghost->m_CreateTime = 100;  // no more records
    EXPECT_EQ(copies[0]->Transform().LocalPosition(), (Vector3{50, 0, 0}));
    EXPECT_EQ(copies[0]->GetComponent<ImageGhost>(), nullptr) << "a copy never trails itself";
    auto* copyImage = copies[0]->GetComponent<SpriteImage>();
    EXPECT_EQ(copyImage->GetColor(), (engine::Color{1, 0.5f, 0.25f, 1}));

    StepAt(60);
    StepAt(70);
    // 0.0625 / 0.4 per frame.
    EXPECT_EQ(Alphas(), (std::vector<float>{1.0f - 2 * 0.15625f}));
    // Red, green and blue come from the trailing image, and only the alpha is replaced: 1 - 0.3125
    // = 0.6875 after two fades.
    EXPECT_EQ(copyImage->GetColor(), (engine::Color{1, 0.5f, 0.25f, 1.0f - 2 * 0.15625f}))
        << "own colour, record's alpha";
    EXPECT_EQ(copies[0]->Transform().LocalPosition(), (Vector3{50, 0, 0})) << "stays where it was recorded";

    RunFrames(4);  // 6 fades: 0.0625 left
    EXPECT_EQ(ghost->Records().size(), 1u);
    world.Step(kStep);  // the 7th takes it below 0
    EXPECT_TRUE(ghost->Records().empty());
    // The copy is switched off, not destroyed, and stays in the pool for a later record.
    EXPECT_FALSE(copies[0]->ActiveSelf()) << "a copy without a record is hidden";
}

TEST_F(ImageGhostTest, SpareCopiesAreHiddenAndShownAgainWithoutNewClones) {
    RunFrames(12);
    const std::size_t live = ghost->Records().size();
    ASSERT_GE(live, 3u);
    std::vector<SceneObject*> copies = CopyObjects();
    ASSERT_EQ(copies.size(), ghost->Copies().size());
    ASSERT_GE(copies.size(), live);

    ghost->m_CreateTime = 100;  // no more records: the trail dies out
    // A new record lasts 7 fades at 0.15625 each, so 8 frames are enough to empty the trail
    // whatever the age of its records.
    RunFrames(8);
    EXPECT_TRUE(ghost->Records().empty());
    for (SceneObject* copy : copies) EXPECT_FALSE(copy->ActiveSelf());

    // Gathered time is above a negative interval in every frame, so two frames give two records.
    ghost->m_CreateTime = -1;  // a record every frame
    RunFrames(2);
    EXPECT_EQ(ghost->Records().size(), 2u);
    // Comparing the pointers in order shows that the same objects are used again. The first two
    // are shown for the two records and the third stays hidden.
    EXPECT_EQ(CopyObjects(), copies) << "the pool keeps its size and its objects";
    EXPECT_TRUE(copies[0]->ActiveSelf());
    EXPECT_TRUE(copies[1]->ActiveSelf());
    EXPECT_FALSE(copies[2]->ActiveSelf());
}

TEST_F(ImageGhostTest, DisablingDestroysTheCopiesAndTheRecordsGoOnAfterTheNextEnable) {
    RunFrames(6);
    // Handles are collected because the copies are destroyed below and raw pointers could not be
    // tested afterwards.
    std::vector<engine::Handle<SceneObject>> old;
    for (SceneObject* copy : CopyObjects()) old.push_back(copy->GetHandle());
    ASSERT_FALSE(old.empty());
    const std::vector<float> alphas = Alphas();

    ghost->SetEnabled(false);
    // The list of copies is emptied by the disable itself, while the objects disappear in the step
    // that follows.
    EXPECT_TRUE(ghost->Copies().empty());
    world.Step(kStep);
    for (const auto& copy : old) EXPECT_FALSE(copy) << "the copy objects go, not only their images";
    EXPECT_EQ(Alphas(), alphas) << "records wait while disabled";

    ghost->SetEnabled(true);
    world.Step(kStep);
    ASSERT_FALSE(ghost->Records().empty());
    // Exactly one frame of fading is taken off, so the frame spent disabled did not count.
    EXPECT_EQ(ghost->Records()[0].m_CurValue, alphas[0] - 0.15625f);
    EXPECT_EQ(CopyObjects().size(), ghost->Records().size()) << "new copies for the kept records";
}

TEST_F(ImageGhostTest, DestroyingTheTrailingObjectTakesItsCopiesWithIt) {
    RunFrames(6);
    // Makes sure there is something to clean up, since the checks below would also pass with no
    // copies at all.
    ASSERT_FALSE(CopyObjects().empty());
    world.Destroy(trail);
    world.Step(kStep);
    EXPECT_TRUE(CopyObjects().empty());
    // The canvas held nothing but the trail and its copies, so it must be empty now.
    EXPECT_EQ(canvasObject->Transform().ChildCount(), 0u);
}

TEST_F(ImageGhostTest, ACloneOfTheTrailingObjectLeavesTheOriginalsCopiesAlive) {
    RunFrames(6);
    std::vector<engine::Handle<SceneObject>> originals;
    for (SceneObject* copy : CopyObjects()) originals.push_back(copy->GetHandle());
    ASSERT_GE(originals.size(), 2u);

    // The settings are cloned but the records and the copies are not. If the clone held the
    // original's copies, destroying it would take them along.
    SceneObject* clone = world.Instantiate(*trail, canvasObject);
    auto* cloneGhost = clone->GetComponent<ImageGhost>();
    EXPECT_TRUE(cloneGhost->Records().empty());
    EXPECT_TRUE(cloneGhost->Copies().empty());
    EXPECT_EQ(cloneGhost->m_CreateTime, ghost->m_CreateTime);
    RunFrames(2);
    EXPECT_EQ(cloneGhost->Copies().size(), 1u) << "the clone trails on its own";
    world.Destroy(clone);  // takes its own copies, never the original's
    world.Step(kStep);
    for (const auto& copy : originals) EXPECT_TRUE(copy);
    // With the clone gone, what is left on the canvas besides the trail must be the original's own
    // copies, which also shows that the clone's copy went with it.
    EXPECT_EQ(ghost->Copies().size(), CopyObjects().size());
}

TEST_F(ImageGhostTest, AFadeTimeOfZeroOrLessRemovesRecordsAtOnce) {
    for (float fade : {0.0f, -1.0f}) {
        SCOPED_TRACE(fade);
        ghost->m_DisableTime = fade;
        for (int i = 0; i < 6; ++i) {
            world.Step(kStep);
            // A record made in one frame is removed by the fade of the next, so at most the newest
            // one is present after a step.
            EXPECT_LE(ghost->Records().size(), 1u) << "only the record of this frame";
        }
        // With no time passing there is no fade amount to compute from, and the leftover record
        // still has to go.
        world.Step(0);
        EXPECT_TRUE(ghost->Records().empty()) << "also in a frame of no time";
    }
}

TEST_F(ImageGhostTest, ParentingResetsThePlacement) {
    SceneObject* child = MakeUi("Child", {30, 40}, {50, 60});
    child->Transform().SetLocalScale({2, 3, 1});
    child->Transform().SetLocalEulerAngles({0, 0, 45});
    SceneObject* parent = MakeUi("Parent", {0, 0}, {10, 10});
    // Position and scale are reset whatever the flags say. With both flags false the rotation and
    // the size survive.
    ImageGhost::SetParent(&child->Transform(), &parent->Transform(), false, false);
    EXPECT_EQ(child->Transform().Parent(), &parent->Transform());
    EXPECT_EQ(child->Transform().LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(child->Transform().LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_NE(child->Transform().LocalRotation().z, 0.0f) << "rotation kept";
    EXPECT_EQ(engine::UiRect::Of(*child)->SizeDelta(), (engine::Vector2{50, 60}));
    // The parent is already the right one here, so this call shows that the resets do not depend
    // on a change of parent. With both flags true the rotation and the size go to zero as well.
    ImageGhost::SetParent(&child->Transform(), &parent->Transform(), true, true);
    EXPECT_EQ(child->Transform().LocalRotation().z, 0.0f);
    EXPECT_EQ(engine::UiRect::Of(*child)->SizeDelta(), (engine::Vector2{0, 0}));
    EXPECT_EQ(child->Transform().LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(ImageGhostTest, WithoutAParentNoTrailIsDrawnAndTheMistakeIsLoggedOnce) {
    SceneObject* root = world.CreateObject("Root");
    root->AddComponent<SpriteImage>();
    root->AddComponent<ImageGhost>();
    // Eight frames are 0.5 s, long enough for several records, so an error logged for each of them
    // would raise the count above 1.
    RunFrames(8);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    EXPECT_TRUE(log.Contains("has no parent"));
    EXPECT_EQ(world.FindIncludingInactive("Root(Clone)"), nullptr) << "no copies made";
}

TEST_F(ImageGhostTest, AnImageOnAnAncestorIsRefusedOnceAndMakesNoCopies) {
    // Each copy of an ancestor would be placed inside it and carry every earlier copy.
    world.Destroy(trail);  // the fixture's own trail would add its copies
    world.Step(0);
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        log.Clear();
        SceneObject* top = MakeUi("Holder", {0, 0}, {40, 40});
        auto* holderImage = top->AddComponent<SpriteImage>();
        SceneObject* parent = top;
        // At depth 1 the loop does not run and the image is on the direct parent. At depth 2 one
        // object lies between, so the check has to look further up than one level.
        for (int i = 1; i < depth; ++i) parent = MakeUi("Mid", {0, 0}, {30, 30}, parent);
        SceneObject* fx = MakeUi("Fx", {0, 0}, {20, 20}, parent);
        auto* g = fx->AddComponent<ImageGhost>();
        // The image is assigned by hand before the first step, as the effect's own object has
        // none.
        g->m_MyImage = engine::Handle<SpriteImage>(holderImage);
        // Taken after the whole arrangement is built, so any growth from here on comes from
        // copies.
        const std::size_t objects = world.Objects().size();
        // The loop stops at the first extra object. Copies that contain earlier copies would grow
        // with every record, and 100 such frames could exhaust memory before the check below
        // reports anything.
        for (int frame = 0; frame < 100 && world.Objects().size() == objects; ++frame) world.Step(kStep);
        EXPECT_EQ(world.Objects().size(), objects) << "the scene keeps only its own objects";
        EXPECT_TRUE(g->Copies().empty());
        EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
        EXPECT_TRUE(log.Contains("ancestor"));
        world.Destroy(top);
        world.Step(0);
    }
}

TEST_F(ImageGhostTest, CopiesCarryNoLiveTrailFromDeeperInTheImagesTree) {
    // The trailing image's object holds a trail of its own further down.
    SceneObject* inner = MakeUi("Inner", {0, 0}, {10, 10}, trail);
    inner->AddComponent<SpriteImage>();
    inner->AddComponent<ImageGhost>();
    // Long enough for many records, so copies that trailed on their own would pile up well past
    // the limit checked below.
    RunFrames(100);
    ASSERT_FALSE(ghost->Copies().empty());
    for (const auto& copy : ghost->Copies()) {
        ASSERT_TRUE(copy);
        // A copy includes the Inner object below the image, so the whole tree of the copy is
        // searched for a trail, not just its top object.
        EXPECT_TRUE(copy->Owner().GetComponentsInChildren<ImageGhost>(true).empty());
    }
    // The trail itself, its copies (4 at the default timings) with a copy of Inner's tree each,
    // and Inner's own copies (4) under the trailing object.
    EXPECT_LT(world.Objects().size(), 100u);
    EXPECT_EQ(log.Count(engine::LogKind::Error), 0u);
}
