/*
 * Covers what the doll wears, the colours of its slots and its animations, by calling the doll and
 * then looking at the resulting positions, skeleton or animation state. An outfit is a list whose
 * positions are numbered like the categories, and it can be written as a comma-separated string
 * and read back. Wearing an item may clear or refill other positions, so tests read the neighbours
 * as well. Tests build their own Fixture and step one frame before dressing the doll, which is
 * when it normally takes on its starting outfit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/Extensions.h"
#include "tests/doll/DollFixture.h"
#include "tests/support/LogCapture.h"

using dolltest::Fixture;
using SimpleDoll::CategoryController;
using SimpleDoll::CharacterController;
using SimpleDoll::Tool::ItemData;
using SimpleDoll::Tool::POSITION_CELL;

namespace {
// Looks the item up in the catalogue and otherwise builds a bare one, so a test can also name an
// item the catalogue lacks. The constructor takes the name before the category, the reverse of
// this helper.
ItemData Item(const char* category, const char* name) {
    if (auto found = CategoryController::GetItemData(category, name))
        return *found;
    return ItemData(name, category);
}
}  // namespace

TEST(Outfit, AFreshPlayerWearsTheDefaultOutfit) {
    Fixture f;
    f.Steps(1);
    // Twenty entries, the n-th for category n: the shirt is eighth, the pants eleventh. An empty
    // position is written as the word default.
    EXPECT_EQ(
        f.doll->GetDataAllItem(),
        "01_Pose/01,02_Hair/01,03_HairColor/00_R,default,default,default,default,08_Shirt/01,default,default,"
        "11_Pants/01,default,default,default,default,default,default,18_SkinColor/01,19_HairUpColor/00_L,"
        "20_HairDownColor/00_R");
    EXPECT_STREQ(f.Shown("shirt"), "shown");
    EXPECT_STREQ(f.Shown("dress"), "empty");
    EXPECT_EQ(f.Current(), "idle");
}

TEST(Outfit, DressSkirtAndPantsExcludeEachOther) {
    Fixture f;
    f.Steps(1);
    f.doll->ChangeItem(Item("07_Dress", "01"));
    EXPECT_EQ(f.Pos(7), "07_Dress/01");
    for (int p : {8, 9, 10, 11}) EXPECT_EQ(f.Pos(p), "default") << p;
    EXPECT_STREQ(f.Shown("shirt"), "empty");

    f.doll->ChangeItem(Item("10_Skirt", "01"));  // a top or bottom over a dress
    // The skirt drives out the dress, and since the dress had cleared the top, the default shirt
    // returns to position 8. Position 11 stays at default because the skirt is the bottom now.
    EXPECT_EQ(f.Pos(7), "default");
    EXPECT_EQ(f.Pos(8), "08_Shirt/01");
    EXPECT_EQ(f.Pos(10), "10_Skirt/01");
    EXPECT_EQ(f.Pos(11), "default");

    f.doll->ChangeItem(Item("11_Pants", "02"));
    EXPECT_EQ(f.Pos(10), "default");
    EXPECT_EQ(f.Pos(11), "11_Pants/02");
    f.doll->ChangeItem(Item("10_Skirt", "01"));
    EXPECT_EQ(f.Pos(11), "default");
}

TEST(Outfit, RemovingPutsBackDefaults) {
    Fixture f;
    f.Steps(1);
    f.doll->ChangeItem(Item("10_Skirt", "01"));
    f.doll->RemoveItem(Item("10_Skirt", "01"));
    // A position can hold an item of another category. Here 10 holds pants, so code that asks what
    // is worn must look at the item's category and not just at the position.
    EXPECT_EQ(f.Pos(10), "11_Pants/01") << "the default pants take the skirt's position";

    f.doll->ChangeItem(Item("07_Dress", "01"));
    f.doll->RemoveItem(Item("07_Dress", "01"));
    EXPECT_EQ(f.Pos(7), "11_Pants/01");
    EXPECT_EQ(f.Pos(8), "08_Shirt/01");

    f.doll->ChangeItem(Item("02_Hair", "02"));
    f.doll->RemoveItem(Item("02_Hair", "02"));
    EXPECT_EQ(f.Pos(2), "02_Hair/01");
    f.doll->ChangeItem(Item("15_Glasses", "01"));
    f.doll->RemoveItem(Item("15_Glasses", "01"));
    EXPECT_EQ(f.Pos(15), "default") << "no default glasses";

    // The suffix picks the place: _L goes to 19 and _R to 20, each under that position's category
    // name. They do not displace each other, and each removal brings back that side's 00 colour.
    f.doll->ChangeItem(Item("03_HairColor", "01_L"));
    f.doll->ChangeItem(Item("03_HairColor", "01_R"));
    EXPECT_EQ(f.Pos(19), "19_HairUpColor/01_L");
    EXPECT_EQ(f.Pos(20), "20_HairDownColor/01_R");
    f.doll->RemoveItem(Item("03_HairColor", "01_L"));
    EXPECT_EQ(f.Pos(19), "19_HairUpColor/00_L");
    f.doll->RemoveItem(Item("03_HairColor", "01_R"));
    EXPECT_EQ(f.Pos(20), "20_HairDownColor/00_R");
}

TEST(Outfit, APoseExceptionDressUsesTheSecondPoseSkin) {
    Fixture f;
    f.Steps(1);
    f.doll->ChangeItem(Item("07_Dress", "Hermione01_Gown"));
    EXPECT_EQ(f.Pos(1), "01_Pose/02");
    f.doll->ChangeItem(Item("07_Dress", "01"));
    EXPECT_EQ(f.Pos(1), "01_Pose/01");
}

TEST(Outfit, RandomOutfitsFollowTheRules) {
    Fixture f;
    f.Steps(1);
    // A fixed seed makes the 300 draws repeat from run to run. The floor of 50 below is far under
    // an even split of 150 and only catches a choice that hardly ever falls on one side.
    Extensions::Rng().seed(7);
    int skirts = 0, pants = 0;
    for (int i = 0; i < 300; ++i) {
        f.doll->RandomAllItem();
        // Random outfits have 30 entries where the default has 20. The assertion ends the test
        // before positions are read from a list of another size.
        ASSERT_EQ(f.doll->combinedSkins.size(), 30u);
        EXPECT_EQ(f.Pos(7), "default");
        EXPECT_EQ(f.Pos(3), "default");
        const bool skirt = f.Pos(10) != "default", pant = f.Pos(11) != "default";
        EXPECT_FALSE(skirt && pant);
        EXPECT_TRUE(skirt || pant);
        skirts += skirt;
        pants += pant;
        // Positions 19 and 20 use their own category names, while the catalogue lists the colours
        // under 03_HairColor. So 19_HairUpColor/01_L is cut to 01_L for the lookup; with no slash,
        // npos + 1 wraps to 0 and the whole text is looked up.
        const auto up =
            CategoryController::GetItemData("03_HairColor", f.Pos(19).substr(f.Pos(19).find('/') + 1));
        const auto down =
            CategoryController::GetItemData("03_HairColor", f.Pos(20).substr(f.Pos(20).find('/') + 1));
        ASSERT_TRUE(up && down);
        EXPECT_EQ(up->posCell, POSITION_CELL::LEFT);
        EXPECT_EQ(down->posCell, POSITION_CELL::RIGHT);
    }
    EXPECT_GT(skirts, 50);
    EXPECT_GT(pants, 50);
}

TEST(Outfit, OutfitStringsShortAndLong) {
    Fixture f;
    f.Steps(1);
    f.doll->RandomAllItem();
    const std::string random = f.doll->GetDataAllItem();
    // Clears the random look first, so the equality below can only come from the string.
    f.doll->ResetItem();
    f.doll->QuickSetItem(random);  // 30 entries, as a saved random look
    EXPECT_EQ(f.doll->GetDataAllItem(), random);

    const auto* before = f.renderer->GetSkeleton().GetSkin();
    f.doll->QuickSetItem("");  // one empty entry: nothing to build, the doll keeps its look
    EXPECT_EQ(f.doll->combinedSkins.size(), 1u);
    EXPECT_EQ(f.renderer->GetSkeleton().GetSkin(), before);
    f.doll->ChangeItem(Item("07_Dress", "01"));  // touches a missing position: skipped whole
    EXPECT_EQ(f.doll->combinedSkins.size(), 1u);
    f.doll->ReloadItem();  // a full outfit repairs it
    EXPECT_EQ(f.doll->combinedSkins.size(), 20u);

    f.doll->ChangeItem(Item("02_Hair", "02"));
    f.doll->SaveDataMain();
    EXPECT_EQ(f.prefs.GetString("ITEM_CHARACTER", ""), f.doll->GetDataAllItem());
}

TEST(Outfit, GetItemUse) {
    Fixture f;
    f.Steps(1);
    EXPECT_TRUE(f.doll->GetItemUse("07_Dress").empty());
    auto shirt = f.doll->GetItemUse("08_Shirt");
    ASSERT_EQ(shirt.size(), 1u);
    EXPECT_EQ(shirt[0]->itemName, "01");
    auto hair = f.doll->GetItemUse("03_HairColor");
    ASSERT_EQ(hair.size(), 2u);
    EXPECT_EQ(hair[0]->itemName, "00_L");
    EXPECT_EQ(hair[1]->itemName, "00_R");
    EXPECT_TRUE(f.doll->GetItemUse("nonsense").empty());

    // Taking a dress off leaves the pants in its position, which is not a dress being worn.
    f.doll->ChangeItem(Item("07_Dress", "01"));
    ASSERT_EQ(f.doll->GetItemUse("07_Dress").size(), 1u);
    f.doll->RemoveItem(Item("07_Dress", "01"));
    EXPECT_TRUE(f.doll->GetItemUse("07_Dress").empty());
}

// A failed operation keeps the doll as it was and says so at warning level: which doll, which
// operation, on what, and why.
TEST(Outfit, FailuresAreWarnedWithTheOperationAndItsSubject) {
    Fixture f;
    f.Steps(1);
    struct Case {
        const char* name;
        std::function<void(CharacterController&)> act;
        const char* warning;
    };
    const Case cases[] = {
        {"an item of an unnumbered category",
         [](CharacterController& d) { d.ChangeItem(ItemData("01", "Hats")); },
         "doll 'Doll': ChangeItem 'Hats/01' failed: no category number in 'Hats'"},
        {"a removal past a short outfit's end",
         [](CharacterController& d) {
             // Five entries leave both the shirt's position 8 and position 10 out of reach. The
             // warning names 10, so a removal depends on more than the item's own position.
             d.combinedSkins.resize(5);
             d.RemoveItem(Item("08_Shirt", "01"));
         },
         "doll 'Doll': RemoveItem '08_Shirt/01' failed: the outfit has no position 10"},
        {"what is worn past a short outfit's end",
         [](CharacterController& d) {
             d.combinedSkins.resize(5);
             EXPECT_TRUE(d.GetItemUse("08_Shirt").empty());
         },
         "doll 'Doll': GetItemUse '08_Shirt' failed: the outfit has no position 8"},
        {"an outfit string too short to rebuild",
         [](CharacterController& d) { d.QuickSetItem("01_Pose/01"); },
         "doll 'Doll': QuickSetItem '01_Pose/01' failed: the outfit has no position 7"},
    };
    for (const Case& c : cases) {
        // Earlier cases leave a cut-down outfit, so each starts from a full one. The reset comes
        // before the capture, which keeps its own messages out of the log; a fresh capture per
        // case keeps a warning from counting for a later one.
        f.doll->ResetItem();
        testsupport::LogCapture log;
        c.act(*f.doll);
        EXPECT_TRUE(log.HasAt(spdlog::level::warn, c.warning)) << c.name;
    }
    f.doll->ResetItem();
    EXPECT_EQ(f.Pos(8), "08_Shirt/01") << "a full outfit repairs the doll";
}

TEST(Outfit, ADollDressedAfterItStartsStartsQuietlyAndTakesItsOutfit) {
    Fixture f;
    f.doll->isGetDataMain = false;  // as the battle's opponent: dressed by its owner once started
    testsupport::LogCapture log;
    f.Steps(1);
    EXPECT_EQ(log.Count("failed"), 0) << "nothing to put on is not a failure";
    f.doll->QuickSetItem(f.doll->GetDataDefault());
    f.Steps(1);
    EXPECT_EQ(f.Pos(8), "08_Shirt/01");
    EXPECT_EQ(log.Count("failed"), 0);
}

TEST(Colours, EachGroupTintsExactlyItsSlots) {
    Fixture f;
    f.Steps(1);
    auto& sk = f.renderer->GetSkeleton();
    const engine::Color skin = engine::Color::FromBytes(255, 220, 200, 255);
    const engine::Color shading = engine::Color::FromBytes(240, 180, 170, 255);
    for (const char* s : CharacterController::kSkinBaseSlots) EXPECT_EQ(sk.SlotColor(s), skin) << s;
    for (const char* s : CharacterController::kSkinShadingSlots) EXPECT_EQ(sk.SlotColor(s), shading) << s;
    for (const char* s : CharacterController::kHairUpSlots)
        EXPECT_EQ(sk.SlotColor(s), engine::Color::FromBytes(10, 20, 30, 255)) << s;
    for (const char* s : CharacterController::kHairDownSlots)
        EXPECT_EQ(sk.SlotColor(s), engine::Color::FromBytes(40, 50, 60, 255)) << s;
    EXPECT_EQ(sk.SlotColor("shirt"), engine::Color::White());

    const engine::Color tone = engine::Color::FromBytes(255, 200, 180, 255);
    f.doll->ChangeColorSkinBase(tone);
    for (const char* s : CharacterController::kSkinBaseSlots) EXPECT_EQ(sk.SlotColor(s), tone) << s;
    for (const char* s : CharacterController::kSkinShadingSlots) EXPECT_EQ(sk.SlotColor(s), shading) << s;

    std::string bad = "1,2,3";
    f.doll->ChangeColorHairUp(&bad);  // fewer than four parts: ignored
    EXPECT_EQ(sk.SlotColor("FrontHair_01"), engine::Color::FromBytes(10, 20, 30, 255));
    f.doll->ChangeItem(Item("18_SkinColor", "04"));
    EXPECT_EQ(sk.SlotColor("HEAD"), engine::Color::FromBytes(120, 80, 60, 255));
}

TEST(Animation, IndexTableAndReturnToIdle) {
    struct Case {
        int index;
        bool backToIdle, isLoop;
        const char* plays;
        bool loops;
    };
    // With index 2, either flag picks pose2b and only isLoop makes it loop; with neither, pose2
    // plays once. Indexes -1, 0 and 9 fall back to a looping idle, even where the flags ask for
    // something else.
    const Case cases[] = {{2, true, false, "pose2b", false}, {2, false, false, "pose2", false},
                          {2, false, true, "pose2b", true},  {9, false, false, "idle", true},
                          {-1, true, true, "idle", true},    {0, true, false, "idle", true}};
    for (const Case& c : cases) {
        Fixture f;
        f.Steps(1);
        f.doll->ChangeAnimation(c.index, c.backToIdle, c.isLoop);
        EXPECT_EQ(f.Current(), c.plays) << c.index << c.backToIdle << c.isLoop;
        EXPECT_EQ(f.renderer->GetAnimationState().GetCurrent(0)->Loop(), c.loops) << c.index;
    }
    Fixture f;
    f.Steps(1);
    f.doll->ChangeAnimation(2, true, false);
    // 40 frames are about 0.67 s, past the end of pose2b, and the return clears the flag.
    f.Steps(40);  // pose2b lasts 0.5 s
    EXPECT_EQ(f.Current(), "idle");
    EXPECT_FALSE(f.doll->IsBackIdle());
    f.doll->ChangeAnimation(2, false, false);
    f.Steps(60);
    EXPECT_EQ(f.Current(), "pose2") << "held on its last frame";
    // Sets the back-to-idle flag on purpose. The next call passes false, so finding the flag still
    // true shows that it returned before touching it.
    f.doll->ChangeAnimation(1, true, false);
    f.doll->tracks.clear();
    f.doll->ChangeAnimation(3, false, false);  // no table: nothing starts, the flag stays
    EXPECT_TRUE(f.doll->IsBackIdle());
}
