/*
 * Checks how a skeleton places its bones, layers its skins and goes back to its setup pose, with
 * no textures or renderer. The bone tests write local values, call UpdateWorldTransform and
 * compare world positions. The skin tests choose a skin, usually reset the slots, and read the
 * result through Shown, which turns a slot's attachment back into an atlas region name. Within a
 * slot, the test skeleton gives each candidate attachment a different region, so the name alone
 * tells which one won.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "skeleton/Skeleton.h"

using namespace skeleton;
using Json = nlohmann::ordered_json;

namespace {

// Slot indices, in the order of the "slots" array in kTestSkeletonJson. Slots() and the Skin calls
// are indexed by these numbers, so inserting or moving a slot there means renumbering here.
constexpr int kBack = 0, kBody = 1, kHair = 2, kHat = 3, kHand = 4;

// The atlas region a slot shows, or "" when it shows nothing.
std::string Shown(const Skeleton& s, int slot) {
    const Attachment* a = s.Slots()[slot].attachment;
    if (!a)
        return "";
    // The cast is unchecked. It holds because the skin entries in the test skeleton are all region
    // attachments; another kind of attachment added there would need a type test first.
    const auto& region = static_cast<const RegionAttachment&>(*a);
    for (const AtlasRegion& r : s.Data().Regions()) {
        // The page has to match as well as the rectangle: "red" on the first page and "yellow" on
        // the second are both [0, 0, 16, 16].
        if (r.page == region.page && r.rect == region.region)
            return r.name;
    }
    // An attachment that matches no region gives a name no test expects, so the comparison fails
    // instead of passing as an empty slot.
    return "?";
}

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST(SkeletonTest, BoneChainWorldTransforms) {
    struct BonePose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Case {
        const char* name;
        BonePose bones[3];  // a chain: 0 is the root, 1 its child, 2 the grandchild
        engine::Vec2 skeletonAt{};
        engine::Vec2 skeletonScale{1, 1};
        bool flipX = false;
        engine::Vec2 expected[3];    // each bone's world origin
        float expectedRotation = 0;  // the grandchild's world rotation
    };
    // Traced for the turn case: the root's 90° carries the child's offset (10, 0) to (0, 10); the
    // child adds its own 90°, so the grandchild's (10, 0) points along -x and lands at (-10, 10),
    // turned 180°. For the flip, the root's x of 10 is taken from 100 to give 90, and the child's
    // offset, (8.66, 5) at 30°, has its x negated too, so the rotation reads 180 - 30 = 150°.
    const Case cases[] = {
        {"offsets add up", {{10, 20}, {5, 0}, {0, 7}}, {}, {1, 1}, false, {{10, 20}, {15, 20}, {15, 27}}, 0},
        {"a parent's turn carries the child's offset",
         {{0, 0, 90}, {10, 0, 90}, {10, 0}},
         {},
         {1, 1},
         false,
         {{0, 0}, {0, 10}, {-10, 10}},
         180},
        {"a parent's scale stretches the child's offset",
         {{0, 0, 0, 2, 3}, {10, 10}, {1, 1}},
         {},
         {1, 1},
         false,
         {{0, 0}, {20, 30}, {22, 33}},
         0},
        {"the skeleton's position and scale place the root",
         {{100, 0}, {100, 0}, {0, 0}},
         {7, 8},
         {0.5f, 0.5f},
         false,
         {{57, 8}, {107, 8}, {107, 8}},
         0},
        {"flipX mirrors the whole chain",
         {{10, 0, 30}, {10, 0}, {0, 0}},
         {100, 50},
         {1, 1},
         true,
         {{90, 50}, {90 - 8.660254f, 55}, {90 - 8.660254f, 55}},
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The chain goes through the JSON loader rather than being set on the bones, so parsing
        // and parent lookup by name are covered as well.
        Json j = {{"bones", Json::array()}};
        const char* names[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            Json bone = {{"name", names[i]},
                         {"x", c.bones[i].x},
                         {"y", c.bones[i].y},
                         {"rotation", c.bones[i].rotation},
                         {"scaleX", c.bones[i].scaleX},
                         {"scaleY", c.bones[i].scaleY}};
            // The root carries no "parent" key at all, and each parent is listed before its child.
            if (i > 0)
                bone["parent"] = names[i - 1];
            j["bones"].push_back(bone);
        }
        SkeletonData::LoadResult result = SkeletonData::LoadFromText(j.dump(), ".");
        ASSERT_TRUE(result) << result.error;
        Skeleton s(result.data);
        // Position, scale and flip feed the world transforms, so they are set before the one
        // UpdateWorldTransform call.
        s.SetPosition(c.skeletonAt);
        s.SetScale(c.skeletonScale);
        s.SetFlip(c.flipX, false);
        s.UpdateWorldTransform();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            ExpectNear(s.Bones()[i].WorldPosition(), c.expected[i]);
        }
        // Angles are compared modulo a full turn: 180 and -180 differ by 360, whose remainder is
        // 0, so either form of the same rotation passes.
        EXPECT_NEAR(std::remainder(s.Bones()[2].WorldRotation() - c.expectedRotation, 360.0f), 0, 1e-3f);
    }
}

TEST(SkeletonTest, ChangingAParentMovesItsChildrenAtTheNextUpdate) {
    Skeleton s(LoadTestSkeleton());
    // No update has been called yet, so this also pins that a new skeleton starts with its world
    // transforms worked out.
    ExpectNear(s.FindBone("hand")->WorldPosition(), {60, 100});
    s.FindBone("body")->rotation = 180;
    ExpectNear(s.FindBone("hand")->WorldPosition(), {60, 100});  // not before UpdateWorldTransform
    s.UpdateWorldTransform();
    // The body at (0, 50) turned by 180° puts the arm at (-60, 50), now facing 270°, and the
    // hand's offset of 50 then points down to (-60, 0). The next check goes 20 further the same
    // way.
    ExpectNear(s.FindBone("hand")->WorldPosition(), {-60, 0});
    ExpectNear(s.FindBone("hand")->LocalToWorld({20, 0}), {-60, -20});
}

TEST(SkeletonTest, ComposedSkinOverridesInOrderAndFallsBackToTheDefaultSkin) {
    struct Case {
        std::vector<const char*> parts;
        const char* shown[5];  // back, body, hair, hat, hand
    };
    // Later parts win where two fill the same slot and name. The hat skin brings blue hair of its
    // own, so hair then hat shows blue, while hat then hair shows red. Slots that no part fills
    // fall back to the default skin, which has no hair or hat.
    const Case cases[] = {
        {{}, {"blue", "white", "", "", "green"}},
        {{"02_Hair/01"}, {"blue", "white", "red", "", "green"}},
        {{"02_Hair/01", "03_Hat/01"}, {"blue", "white", "blue", "yellow", "green"}},
        {{"03_Hat/01", "02_Hair/01"}, {"blue", "white", "red", "yellow", "green"}},
        {{"03_Hat/01", "02_Hair/02"}, {"blue", "white", "green", "yellow", "green"}},
        {{"09_Hand/01"}, {"blue", "white", "", "", "red"}},
        {{"09_Hand/01", "02_Hair/01", "02_Hair/02"}, {"blue", "white", "green", "", "red"}},
    };
    auto data = LoadTestSkeleton();
    Skeleton s(data);
    Skin composed("Character");  // one skin rebuilt for every outfit, as the doll does
    for (const Case& c : cases) {
        std::string label;
        for (const char* p : c.parts) label += std::string(p) + " ";
        SCOPED_TRACE(label);
        composed.Clear();
        for (const char* part : c.parts) composed.AddSkin(*data->FindSkin(part));
        s.SetSkin(&composed);
        // Setting a skin alone would leave empty slots empty, so the reset is what makes hair and
        // hat appear.
        s.SetSlotsToSetupPose();
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Shown(s, slot), c.shown[slot]) << "slot " << slot;

        const auto entries = composed.Entries();
        // Strictly rising keys prove two things at once: the entries are sorted, and no key occurs
        // twice after overlapping parts were merged.
        for (size_t i = 1; i < entries.size(); ++i) EXPECT_LT(entries[i - 1].key, entries[i].key);
    }
}

TEST(SkeletonTest, SkinEntriesAreReplacedAddedAndLookedUp) {
    auto data = LoadTestSkeleton();
    Attachment* red = data->FindSkin("02_Hair/01")->GetAttachment(kHair, "hair");
    Attachment* green = data->FindSkin("02_Hair/02")->GetAttachment(kHair, "hair");
    Attachment* hat = data->FindSkin("03_Hat/01")->GetAttachment(kHat, "hat");
    ASSERT_TRUE(red && green && hat);

    Skin skin("mine");
    skin.SetAttachment(kHair, red);
    skin.SetAttachment(kHat, hat);
    skin.SetAttachment(kHair, green);
    EXPECT_EQ(skin.Size(), 2u);
    // Both attachments are named "hair", so the id taken from the replaced one finds its
    // replacement. The key is slot and name, not the attachment itself.
    EXPECT_EQ(skin.GetAttachment(kHair, red->nameId), green);
    EXPECT_EQ(skin.GetAttachment(kHair, "hair"), green);
    EXPECT_EQ(skin.GetAttachment(kHat, "hair"), nullptr) << "keyed by slot too";
    EXPECT_EQ(skin.GetAttachment(kHair, "hat"), nullptr);

    skin.AddSkin(skin);
    EXPECT_EQ(skin.Size(), 2u) << "adding itself changes nothing";
    skin.AddSkin(*data->FindSkin("02_Hair/01"));
    EXPECT_EQ(skin.GetAttachment(kHair, "hair"), red);
    EXPECT_EQ(skin.GetAttachment(kHat, "hat"), hat);

    EXPECT_TRUE(skin.RemoveAttachment(kHat, hat->nameId));
    EXPECT_FALSE(skin.RemoveAttachment(kHat, hat->nameId));
    EXPECT_EQ(skin.Size(), 1u);
    skin.Clear();
    EXPECT_TRUE(skin.Empty());
    EXPECT_EQ(skin.Name(), "mine");
}

TEST(SkeletonTest, SetupPoseRestoresColoursAndAttachments) {
    auto data = LoadTestSkeleton();
    Skeleton s(data);
    // The same colour as the hair slot's "FF8080FF" in the test skeleton: 0x80 is 128.
    const engine::Color hairSetup = engine::Color::FromBytes(255, 128, 128, 255);
    EXPECT_EQ(s.SlotColor("hair"), hairSetup);
    EXPECT_EQ(Shown(s, kHair), "") << "no skin yet: the default skin has no hair";
    ASSERT_TRUE(s.SetSkin("02_Hair/01"));
    EXPECT_EQ(Shown(s, kHair), "") << "a new skin only swaps what slots already show";
    s.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(s, kHair), "red");

    const engine::Color tint{0.2f, 0.4f, 0.6f, 1};
    EXPECT_TRUE(s.SetSlotColor("hair", tint));
    EXPECT_TRUE(s.SetSlotColor("body", tint));
    EXPECT_FALSE(s.SetSlotColor("tail", tint));
    EXPECT_TRUE(s.SetAttachment("body", "body_alt"));
    // An empty name clears the slot and counts as success, whereas an unknown attachment or slot
    // returns false and leaves what is shown alone.
    EXPECT_TRUE(s.SetAttachment("hand", ""));
    EXPECT_FALSE(s.SetAttachment("hand", "glove"));
    EXPECT_FALSE(s.SetAttachment("tail", "hand"));
    s.FindBone("arm")->rotation = 10;
    EXPECT_EQ(Shown(s, kBody), "green");
    EXPECT_EQ(Shown(s, kHand), "");

    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.SlotColor("hair"), hairSetup);
    EXPECT_EQ(s.SlotColor("body"), engine::Color::White());
    EXPECT_EQ(Shown(s, kBody), "white");
    EXPECT_EQ(Shown(s, kHand), "green");
    EXPECT_EQ(Shown(s, kHair), "red");
    EXPECT_FLOAT_EQ(s.FindBone("arm")->rotation, 10) << "slots only";

    s.SetToSetupPose();
    EXPECT_FLOAT_EQ(s.FindBone("arm")->rotation, 90);
}

TEST(SkeletonTest, ANewSkinSwapsWhatSlotsShowAndKeepsTheirColours) {
    Skeleton s(LoadTestSkeleton());
    ASSERT_TRUE(s.SetSkin("02_Hair/01"));
    s.SetSlotsToSetupPose();
    // A colour unlike the setup one, so the later check can tell a kept colour from a reset one.
    s.SetSlotColor("hair", engine::Color::Black());
    ASSERT_TRUE(s.SetSkin("02_Hair/02"));
    EXPECT_EQ(Shown(s, kHair), "green");
    EXPECT_EQ(Shown(s, kBack), "blue") << "the default skin still backs it";
    EXPECT_EQ(s.SlotColor("hair"), engine::Color::Black());
    ASSERT_TRUE(s.SetSkin("03_Hat/01"));
    EXPECT_EQ(Shown(s, kHat), "") << "a slot showing nothing stays empty";

    // A failed lookup must leave the current skin in place, not drop to none.
    EXPECT_FALSE(s.SetSkin("04_Nope"));
    EXPECT_EQ(s.GetSkin(), s.Data().FindSkin("03_Hat/01"));
    s.SetSkin(nullptr);
    EXPECT_EQ(Shown(s, kHair), "") << "no skin: only the default skin's attachments";
    EXPECT_EQ(Shown(s, kBody), "white");
}
