/*
 * Checks the catalog from its JSON text to the live list the game queries: parsing and colour
 * strings first, then CategoryController running in a scene. The controller is reached through
 * static calls, so its state is shared by the whole process, and Fixture resets it before and
 * after each test that uses it. Most controller tests start from kJson and then call Init,
 * UnlockItem or a lookup and look at what the live catalog holds.
 */
#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

#include "doll/CategoryController.h"
#include "doll/ItemDataJson.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GlobalState.h"
#include "platform/MemoryPreferenceStore.h"

using SimpleDoll::CategoryController;
using namespace SimpleDoll::Tool;

namespace {

// The irregularities are what the tests feed on: keys in other cases, an unknown key, absent
// isShow and cost, a name padded with spaces, posCell both as number and as word, and a category
// with no items. Changing one of them changes the expected counts and prices below.
constexpr const char* kJson = R"([
  {"categoryName": "07_Dress", "listItem": [
     {"itemName": "01", "cost": 0, "isShow": true, "isDefault": false, "categoryName": "07_Dress"},
     {"ITEMNAME": "02", "Cost": 900, "isshow": true, "categoryName": "07_Dress", "extra": 5},
     {"itemName": "03", "cost": 1500, "categoryName": "07_Dress"}]},
  {"categoryName": "08_Shirt", "listItem": [
     {"itemName": "01", "isDefault": true, "isShow": true, "categoryName": "08_Shirt"},
     {"itemName": " 02 ", "cost": 300, "isShow": true, "categoryName": "08_Shirt"}]},
  {"categoryName": "03_HairColor", "isShow": true, "listItem": [
     {"itemName": "00_L", "isDefault": true, "posCell": 1, "colorData": ["90,60,40,255"], "categoryName": "03_HairColor"},
     {"itemName": "00_R", "isDefault": true, "posCell": "RIGHT", "colorData": ["90,60,40,255"], "categoryName": "03_HairColor"}]},
  {"categoryName": "01_Pose", "isShow": false, "listItem": []}
])";

// The catalog component in a scene over an in-memory store.
struct Fixture {
    platform::MemoryPreferenceStore prefs;
    engine::Scene scene;
    CategoryController* catalog = nullptr;

    // reference is the filter list the controller gets, unlocked the stored record of bought
    // items, written as a comma before each "category/item", as in ",07_Dress/02".
    explicit Fixture(std::vector<CategoryPtr> reference = {}, const std::string& unlocked = "") {
        ResetGlobalState();
        Services().prefs = &prefs;
        engine::Scene::SetCurrent(&scene);
        // Stored before the controller wakes, so the unlock record is there when the catalog is
        // first built.
        prefs.SetString("ITEM_UNLOCK_DOLL_HC1", unlocked);
        engine::Node* node = scene.CreateNode("Catalog");
        node->SetActive(false);  // settings first, then Awake
        catalog = node->AddComponent<CategoryController>();
        catalog->_dataDefault = kJson;
        catalog->_categoryData = std::move(reference);
        node->SetActive(true);
    }
    // The body runs before the members are destroyed, so the globals let go of prefs and scene
    // while both still exist.
    ~Fixture() { ResetGlobalState(); }
};

// Builds a reference category from names alone; the prices in the tests come from the JSON, not
// from here.
CategoryPtr Ref(const char* name, std::initializer_list<const char*> items) {
    auto c = std::make_shared<CategoryData>(name);
    for (const char* i : items) c->listItem.push_back(std::make_shared<ItemData>(i, name));
    return c;
}

}  // namespace

TEST(ItemDataJson, KeysIgnoreCaseAndMissingKeysKeepDefaults) {
    auto parsed = ParseItemDataJson(kJson);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 4u);
    const CategoryData& dress = *(*parsed)[0];
    EXPECT_TRUE(dress.isShow) << "a category without isShow is shown";
    const ItemData& d2 = *dress.listItem[1];
    EXPECT_EQ(d2.itemName, "02");
    EXPECT_EQ(d2.cost, 900);
    EXPECT_TRUE(d2.isShow);
    // Item 03 names neither isShow, isDefault nor posCell, so these checks read the defaults.
    const ItemData& d3 = *dress.listItem[2];
    EXPECT_FALSE(d3.isShow) << "an item without isShow is hidden";
    EXPECT_FALSE(d3.isDefault);
    EXPECT_EQ(d3.posCell, POSITION_CELL::NONE);
    const CategoryData& hair = *(*parsed)[2];
    EXPECT_EQ(hair.listItem[0]->posCell, POSITION_CELL::LEFT);
    EXPECT_EQ(hair.listItem[1]->posCell, POSITION_CELL::RIGHT);
    EXPECT_EQ(hair.listItem[0]->GetColorMain(), engine::Color::FromBytes(90, 60, 40, 255));
    EXPECT_FALSE((*parsed)[3]->isShow);
    EXPECT_EQ(hair.listItem[0]->GetSkinName(), "03_HairColor/00_L");
}

TEST(ItemDataJson, BadTextIsRefused) {
    // Covers a wrong top level, wrong element and field types, a posCell out of range, cut-off
    // text and costs outside int. Cut to 32 bits, 4294967296 would become 0 and so free,
    // 2147483648 would become -2147483648, and 18446744073709551615 would become -1.
    for (const char* bad :
         {"", "{}", "[1]", "[{\"listItem\": 3}]", "[{\"listItem\": [{\"cost\": \"x\"}]}]",
          "[{\"listItem\": [{\"posCell\": 7}]}]", "[{",
          // Costs past int: no wrapping into a free or negative price.
          "[{\"listItem\": [{\"cost\": 4294967296}]}]", "[{\"listItem\": [{\"cost\": 2147483648}]}]",
          "[{\"listItem\": [{\"cost\": 18446744073709551615}]}]", "[{\"listItem\": [{\"cost\": 8e121}]}]",
          "[{\"listItem\": [{\"cost\": -3e9}]}]"}) {
        std::string error;
        EXPECT_FALSE(ParseItemDataJson(bad, &error)) << bad;
        // A refusal must also fill in the reason.
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(ColorString, ExactlyFourBytes) {
    EXPECT_EQ(ParseColorString("255,255,255,255"), engine::Color::White());
    // Too few or too many parts, values outside 0 to 255, a space after a comma and a trailing
    // comma are each refused.
    for (const char* bad :
         {"", "1,2,3", "1,2,3,4,5", "256,0,0,0", "-1,0,0,0", "1, 2,3,4", "a,b,c,d", "1,2,3,"})
        EXPECT_FALSE(ParseColorString(bad)) << bad;
    ItemData item;
    item.colors = {engine::Color{1, 0.5f, 0, 1}};
    item.UpdateData("03_HairColor");
    // UpdateData writes the float colours out as byte strings and cuts the fraction: 0.5 * 255 is
    // 127.5 and becomes 127.
    EXPECT_EQ(item.colorData, std::vector<std::string>{"255,127,0,255"});
}

TEST(CategoryController, AnEmptyReferenceListKeepsEverythingAndMarksNothing) {
    Fixture f({}, ",07_Dress/02");
    const auto& cats = CategoryController::CategoryData();
    ASSERT_EQ(cats.size(), 4u);
    EXPECT_EQ(cats[0]->listItem.size(), 3u);
    // The stored record names this very item, yet it keeps its price of 900 because no reference
    // list was given.
    EXPECT_EQ(CategoryController::GetItemData("07_Dress", "02")->cost, 900)
        << "no unlock marking without a filter";
}

TEST(CategoryController, TheReferenceListFiltersAndUnlockedItemsComeOutFree) {
    // Leaves out dress 01, shirt " 02 " and two whole categories. Dress 02 is both listed and
    // unlocked, so its 900 turns into 0, while 03 keeps 1500.
    Fixture f({Ref("07_Dress", {"02", "03"}), Ref("08_Shirt", {"01"})}, ",07_Dress/02");
    const auto& cats = CategoryController::CategoryData();
    ASSERT_EQ(cats.size(), 2u) << "categories missing from the reference list are gone";
    EXPECT_EQ(cats[0]->categoryName, "07_Dress");
    ASSERT_EQ(cats[0]->listItem.size(), 2u);
    EXPECT_EQ(cats[0]->listItem[0]->itemName, "02") << "JSON order kept";
    EXPECT_EQ(cats[0]->listItem[0]->cost, 0);
    EXPECT_EQ(cats[0]->listItem[1]->cost, 1500);
    EXPECT_EQ(cats[1]->listItem.size(), 1u) << "\" 02 \" is not in the reference list";

    // A second text in another order keeps what the live catalog holds.
    CategoryController::Init(R"([
        {"categoryName": "08_Shirt", "listItem": [{"itemName": "01", "cost": 5, "categoryName": "08_Shirt"}]},
        {"categoryName": "07_Dress", "listItem": [{"itemName": "03", "cost": 7, "categoryName": "07_Dress"},
                                                  {"itemName": "02", "cost": 9, "categoryName": "07_Dress"}]}])");
    // cats is still the reference taken before Init, so this also relies on the live list being
    // refilled in place. The order now follows the new text, with the shirts first.
    ASSERT_EQ(cats.size(), 2u);
    EXPECT_EQ(cats[0]->categoryName, "08_Shirt");
    // The text asks 9 for it, but the unlock record is applied again on each successful Init here;
    // 03 is not in the record and takes its new price of 7.
    EXPECT_EQ(CategoryController::GetItemData("07_Dress", "02")->cost, 0) << "still unlocked";
    EXPECT_EQ(CategoryController::GetItemData("07_Dress", "03")->cost, 7);
}

TEST(CategoryController, AFailedInitFallsBackToTheShippedTextUnfiltered) {
    Fixture f({Ref("07_Dress", {"02"})});
    // Holds a shared pointer, which keeps the old record alive when Init replaces the catalog.
    ItemPtr held = CategoryController::GetItemData("07_Dress", "02");
    CategoryController::Init("");
    // The live catalog held one category after filtering; all four of kJson are back, so the
    // fallback ignores the reference list.
    EXPECT_EQ(CategoryController::CategoryData().size(), 4u);
    EXPECT_EQ(held->itemName, "02") << "a record handed out earlier stays valid";
}

// A text that parses but leaves no item of the live catalog would empty the wardrobe: it is refused
// (logged) and the live catalog stays as it was.
TEST(CategoryController, ATextWithNoUsableItemIsRefusedAndTheLiveCatalogKept) {
    Fixture f;
    const size_t before = CategoryController::CategoryData().size();
    ASSERT_EQ(before, 4u);
    // Four ways to end up with nothing: no category, a known category without items, an unknown
    // category, and an unknown item in a known category.
    const char* texts[] = {
        "[]",
        R"([{"categoryName": "07_Dress", "listItem": []}])",
        R"([{"categoryName": "99_Unknown", "listItem": [{"itemName": "01", "categoryName": "99_Unknown"}]}])",
        R"([{"categoryName": "07_Dress", "listItem": [{"itemName": "77", "categoryName": "07_Dress"}]}])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Made anew for each text, so the count of 1 below belongs to this Init alone.
        testsupport::LogCapture log;
        CategoryController::Init(text);
        EXPECT_EQ(CategoryController::CategoryData().size(), before);
        EXPECT_NE(CategoryController::GetItemData("07_Dress", "03"), nullptr);
        EXPECT_EQ(log.Count("kept the live catalog"), 1);
    }
    // One usable item is enough to be taken.
    CategoryController::Init(
        R"([{"categoryName": "07_Dress", "listItem": [{"itemName": "03", "categoryName": "07_Dress"}]}])");
    // The accepted text replaces the catalog rather than being merged into it: the other three
    // categories are gone.
    EXPECT_EQ(CategoryController::CategoryData().size(), 1u);
}

TEST(CategoryController, Lookups) {
    Fixture f;
    // The stored name is " 02 ". GetItemInCategory finds it without the spaces, whereas
    // GetItemData compares the name exactly.
    EXPECT_TRUE(CategoryController::GetItemInCategory("08_Shirt", "02"));
    EXPECT_FALSE(CategoryController::GetItemData("08_Shirt", "02"));
    EXPECT_TRUE(CategoryController::GetItemData("08_Shirt", " 02 "));
    EXPECT_FALSE(CategoryController::GetItemData("08_shirt", "01")) << "category names are exact";
    // The number is the one at the front of the category name. Without a default item the answer
    // is the word "default", and with two, as in 03_HairColor, the first one counts.
    EXPECT_EQ(CategoryController::GetNameDefault(8), "08_Shirt/01");
    EXPECT_EQ(CategoryController::GetNameDefault(7), "default");
    EXPECT_EQ(CategoryController::GetNameDefault(3), "03_HairColor/00_L");
    EXPECT_EQ(CategoryController::GetNameDefault(std::string_view("08_Shirt")), "08_Shirt/01");
    EXPECT_EQ(CategoryController::GetNameDefault(std::string_view("09_Jacket")), "default");
    EXPECT_EQ(CategoryController::GameNameDefaultOnCategory(*CategoryController::CategoryData()[0]),
              "default");
}

TEST(CategoryController, UnlockItemMakesItFreeAndRecordsItFoundOrNot) {
    Fixture f;
    CategoryController::UnlockItem(ItemData("03", "07_Dress"));
    EXPECT_EQ(CategoryController::GetItemData("07_Dress", "03")->cost, 0);
    // No such item exists in the catalog, but the purchase is still appended to the record after
    // the first one.
    CategoryController::UnlockItem(ItemData("99", "07_Dress"));
    EXPECT_EQ(f.prefs.GetString("ITEM_UNLOCK_DOLL_HC1", ""), ",07_Dress/03,07_Dress/99");
}

TEST(CategoryController, ASecondControllerRemovesItself) {
    Fixture f;
    engine::Node* other = f.scene.CreateNode("Other");
    other->AddComponent<CategoryController>();
    // The check comes after one step of the scene. The whole node has to go, not just the second
    // component, and the first controller has to remain the instance.
    f.scene.Step(1.0 / 60);
    EXPECT_EQ(f.scene.FindNode("Other"), nullptr);
    EXPECT_EQ(CategoryController::Instance(), f.catalog);
}
