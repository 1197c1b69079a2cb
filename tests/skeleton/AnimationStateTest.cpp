/*
 * Checks how an animation state advances its tracks, reports completions and poses a skeleton. The
 * tests follow one path: SetAnimation puts an entry on a track, Update moves its time and calls
 * the completion listeners, and Apply writes the sampled values into the skeleton. Sampling tests
 * jump straight to a time with a single Update, while listener tests go frame by frame because
 * they depend on the step in which an end is crossed. Expected angles include the setup pose, in
 * which the arm stands at 90 degrees and the hand at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"

using namespace skeleton;

namespace {

constexpr float kFrame = 1.0f / 60;

class AnimationStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = LoadTestSkeleton();
        // Without data the objects below cannot be built; a fatal failure here also keeps the test
        // body from running.
        ASSERT_TRUE(data_);
        skeleton_ = std::make_unique<Skeleton>(data_);
        state_ = std::make_unique<AnimationState>(data_);
    }

    // Frame by frame, as the renderer steps it.
    void Run(float seconds) {
        // Rounds to whole frames, so Run(0.9f) is 54 steps rather than 53 when the division falls
        // just short.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
            // Update comes first so that the pose shows the new time, and a listener that changes
            // the track during Update already affects this frame's pose.
            state_->Update(kFrame);
            state_->Apply(*skeleton_);
        }
    }
    float Rotation(const char* bone) { return skeleton_->FindBone(bone)->rotation; }
    // A hidden slot has no attachment and is reported as an empty name, which lets the tables
    // compare visible and hidden slots alike.
    std::string Shown(const char* slot) {
        const Attachment* a = skeleton_->FindSlot(slot)->attachment;
        return a ? a->name : "";
    }

    std::shared_ptr<SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace

TEST_F(AnimationStateTest, SamplesEachCurveKindAtAndBetweenKeys) {
    struct Case {
        const char* animation;
        bool loop;
        float time;
        float armRotation;  // setup 90 plus the keyed angle
    };
    // The linear animation turns the arm by 100 degrees in one second, so 0.25 s gives 90 + 25 =
    // 115. The bezier value is 1 - (1 - t)^3 of those 100 degrees: at 0.25 that is 1 - 0.421875 =
    // 0.578125, or 57.8125.
    const Case cases[] = {
        {"linear", false, 0, 90},
        {"linear", false, 0.25f, 115},
        {"linear", false, 0.5f, 140},
        {"linear", false, 1, 190},
        {"linear", false, 1.5f, 190},  // held after the end
        {"linear", true, 1.25f, 115},  // wrapped
        {"stepped", false, 0, 90},
        {"stepped", false, 0.5f, 90},
        {"stepped", false, 0.99f, 90},
        {"stepped", false, 1, 190},
        // Control x at 1/3 and 2/3 keeps time linear, so the value is the cubic with y 0, 1, 1, 1.
        {"bezier", false, 0.25f, 90 + 57.8125f},
        {"bezier", false, 0.5f, 90 + 87.5f},
        {"bezier", false, 1, 190},
        // CSS "ease" reaches 0.8024 of the way at half time.
        {"ease", false, 0.5f, 90 + 80.24f},
        {"late", false, 0.25f, 90},  // before the first key: the setup pose
        {"late", false, 0.5f, 130},
        {"late", false, 0.75f, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animation << (c.loop ? " looping" : "") << " at " << c.time);
        // Each case has a fresh state but shares the skeleton, which still holds the previous
        // case's pose. The first "late" case therefore also proves that the arm is put back to
        // setup, as "ease" left it at about 170.
        AnimationState state(data_);
        ASSERT_TRUE(state.SetAnimation(0, c.animation, c.loop));
        state.Update(c.time);
        state.Apply(*skeleton_);
        EXPECT_NEAR(Rotation("arm"), c.armRotation, 0.02f);
    }
}

TEST_F(AnimationStateTest, SamplesTranslateScaleColourAndAttachmentTimelines) {
    struct Case {
        float time;
        engine::Vec2 position, scale;
        engine::Color hair;
        const char* body;
    };
    const engine::Color red{1, 0, 0, 1}, endBlue{0, 0, 1, 128 / 255.0f};
    // The keys span two seconds, so 0.75 s is 0.375 of the way: x is 20 * 0.375 = 7.5 and y is 50
    // - 10 * 0.375 = 46.25. Attachments do not blend; they switch at their keys, and an empty name
    // is a key that hides the slot. At 3 s the last values are held.
    const Case cases[] = {
        {0, {0, 50}, {1, 1}, red, "body"},  // the attachment's first key is later: setup attachment
        {0.75f, {7.5f, 46.25f}, {1.75f, 0.8125f}, engine::Lerp(red, endBlue, 0.375f), ""},
        {1, {10, 45}, {2, 0.75f}, engine::Lerp(red, endBlue, 0.5f), "body_alt"},
        {1.5f, {15, 42.5f}, {2.5f, 0.625f}, engine::Lerp(red, endBlue, 0.75f), "body"},
        {3, {20, 40}, {3, 0.5f}, endBlue, "body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.time);
        AnimationState state(data_);
        ASSERT_TRUE(state.SetAnimation(0, "move", false));
        state.Update(c.time);
        state.Apply(*skeleton_);
        const Bone& body = *skeleton_->FindBone("body");
        EXPECT_NEAR(body.x, c.position.x, 1e-4f);
        EXPECT_NEAR(body.y, c.position.y, 1e-4f);
        EXPECT_NEAR(body.scaleX, c.scale.x, 1e-4f);
        EXPECT_NEAR(body.scaleY, c.scale.y, 1e-4f);
        const engine::Color hair = skeleton_->SlotColor("hair");
        EXPECT_NEAR(hair.r, c.hair.r, 1e-4f);
        EXPECT_NEAR(hair.b, c.hair.b, 1e-4f);
        EXPECT_NEAR(hair.a, c.hair.a, 1e-4f);
        EXPECT_EQ(Shown("body"), c.body);
    }
}

TEST_F(AnimationStateTest, LoopingCompletesAtTheEndOfEachLoop) {
    std::vector<double> entryTimes;
    int stateCalls = 0;
    // The returned entry belongs to the state. Listeners can be set on it and on the state, and
    // both are called for the same completion.
    TrackEntry* entry = state_->SetAnimation(0, "wave", true);  // one second long
    ASSERT_TRUE(entry);
    entry->onComplete = [&](TrackEntry& e) { entryTimes.push_back(e.TrackTime()); };
    state_->onComplete = [&](TrackEntry& e) {
        EXPECT_EQ(&e, entry);
        ++stateCalls;
    };
    Run(3.5f);
    ASSERT_EQ(entryTimes.size(), 3u);
    // Track time keeps growing across loops, so the three calls see about 1, 2 and 3 seconds, at
    // most one frame late.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(entryTimes[i], i + 1.0, kFrame + 1e-6) << "loop " << i + 1;
    EXPECT_EQ(stateCalls, 3);
    EXPECT_FALSE(entry->IsComplete()) << "a loop never ends";
    // Unlike the track time of 3.5 s, the animation time wraps to the position inside the current
    // loop.
    EXPECT_NEAR(entry->AnimationTime(), 0.5f, 1e-3f);

    // From 3.5 s to 5.5 s the ends at 4 s and 5 s are crossed, and each must be reported even
    // though only one Update is made. No Apply is needed for that.
    state_->Update(2);  // one step over two loop ends
    EXPECT_EQ(entryTimes.size(), 5u);
    EXPECT_EQ(entry->Completions(), 5);
}

TEST_F(AnimationStateTest, ASinglePlayCompletesOnceAndHoldsItsLastFrame) {
    int completions = 0;
    state_->onComplete = [&](TrackEntry& e) {
        ++completions;
        EXPECT_NEAR(e.TrackTime(), 0.5, kFrame + 1e-6);
    };
    TrackEntry* entry = state_->SetAnimation(0, "pose", false);  // 0.5 s, hand to 45
    Run(0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(Rotation("hand"), 22.5f, 1e-3f);
    // Runs well past the end, so a completion repeated on later frames would be counted.
    Run(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
    EXPECT_FLOAT_EQ(Rotation("hand"), 45);
    EXPECT_EQ(state_->GetCurrent(0), entry) << "it stays on its track, holding";
}

TEST_F(AnimationStateTest, AReplacedEntryRaisesNoCompletion) {
    std::vector<std::string> completed;
    state_->onComplete = [&](TrackEntry& e) { completed.push_back(e.GetAnimation().name); };
    int waveCalls = 0;
    TrackEntry* wave = state_->SetAnimation(0, "wave", true);
    wave->onComplete = [&](TrackEntry&) { ++waveCalls; };
    Run(0.9f);
    TrackEntry* idle = state_->SetAnimation(0, "idle", true);  // two seconds long
    ASSERT_TRUE(idle);
    // The replaced wave would have ended 0.1 s into this run, and idle is only halfway, so silence
    // is expected from both.
    Run(1.0f);
    EXPECT_EQ(waveCalls, 0);
    EXPECT_TRUE(completed.empty());
    // Takes idle to 2.1 s, just over its length, for exactly one completion.
    Run(1.1f);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle"}));

    // Replacing the same animation restarts it.
    completed.clear();
    state_->SetAnimation(0, "wave", true);
    Run(0.9f);
    state_->SetAnimation(0, "wave", true);
    // The two runs add up to 1.8 s, but the second call started again from zero, so neither entry
    // has reached one second. The 0.2 s below takes the second one over its end.
    Run(0.9f);
    EXPECT_TRUE(completed.empty());
    Run(0.2f);
    EXPECT_EQ(completed, (std::vector<std::string>{"wave"}));
}

TEST_F(AnimationStateTest, AnEntryReplacedByAnEarlierListenerIsNotDelivered) {
    std::vector<int> tracks;
    state_->SetAnimation(0, "wave", true);
    state_->SetAnimation(1, "wave", true);
    state_->onComplete = [&](TrackEntry& e) {
        tracks.push_back(e.TrackIndex());
        // Both tracks reach their end in the same Update and track 0 is delivered first. Its
        // listener swaps track 1 before that track's turn, so the pending completion has to be
        // dropped.
        if (e.TrackIndex() == 0)
            state_->SetAnimation(1, "idle", true);
    };
    Run(1.0f);
    EXPECT_EQ(tracks, (std::vector<int>{0})) << "track 1 completed in the same step but was replaced first";
}

TEST_F(AnimationStateTest, AListenerCanGoBackToIdleAndTheOldPoseIsUndone) {
    TrackEntry* pose = state_->SetAnimation(0, "pose", false);
    // The listener replaces the very entry whose callback is running, so Update must cope with a
    // track changing under it.
    pose->onComplete = [&](TrackEntry&) { EXPECT_TRUE(state_->SetAnimation(0, "idle", true)); };
    Run(0.4f);
    // At 0.4 s of 0.5 s the hand is at 36 degrees, which makes its later return to 0 a real
    // change.
    EXPECT_GT(Rotation("hand"), 30);
    Run(0.2f);
    ASSERT_TRUE(state_->GetCurrent(0));
    EXPECT_EQ(state_->GetCurrent(0)->GetAnimation().name, "idle");
    EXPECT_FLOAT_EQ(Rotation("hand"), 0) << "only the replaced pose keyed the hand: back to setup";
    // Idle started at its first key (5) when the pose ended at 0.5 s and has played 0.1 s since.
    EXPECT_NEAR(Rotation("arm"), 94.5f, 0.1f);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksChangeNothing) {
    TrackEntry* wave = state_->SetAnimation(0, "wave", true);
    EXPECT_EQ(state_->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state_->SetAnimation(-1, "wave", true), nullptr);
    // A refused call leaves the track as it was: the same entry is still current, not a restarted
    // copy.
    EXPECT_EQ(state_->GetCurrent(0), wave);
    EXPECT_EQ(state_->GetCurrent(7), nullptr);
}

TEST_F(AnimationStateTest, LaterTracksWinAndClearingKeepsThePose) {
    state_->SetAnimation(0, "linear", false);
    state_->SetAnimation(1, "idle", true);
    state_->Update(1);
    state_->Apply(*skeleton_);
    EXPECT_NEAR(Rotation("arm"), 90, 1e-3f) << "idle at 1 s (angle 0) over linear's 100";

    state_->ClearTrack(1);
    // Applied again without an Update, so time still stands at 1 s and the arm falls to what track
    // 0 alone gives, 90 + 100.
    state_->Apply(*skeleton_);
    EXPECT_NEAR(Rotation("arm"), 190, 1e-3f);

    state_->ClearTracks();
    // A value no animation here would produce, so a write by Apply to the arm would be noticed.
    skeleton_->FindBone("arm")->rotation = 12;
    state_->Update(1);
    state_->Apply(*skeleton_);
    EXPECT_FLOAT_EQ(Rotation("arm"), 12) << "nothing plays: the pose is left alone";
    EXPECT_EQ(state_->GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
    state_->SetTimeScale(0.5f);
    TrackEntry* entry = state_->SetAnimation(0, "linear", false);
    entry->timeScale = 0.5f;
    state_->Update(2);
    // Two seconds times 0.5 for the state times 0.5 for the entry make 0.5 s, which is halfway
    // through the 100 degree turn.
    EXPECT_DOUBLE_EQ(entry->TrackTime(), 0.5);
    state_->Apply(*skeleton_);
    EXPECT_NEAR(Rotation("arm"), 140, 1e-3f);
}
