// The shipped catalog keeps the price shape of docs/assets.md "Economy": a player who starts with no
// coins and earns 250 or 500 a battle finds a free first row in every tab, about a third of the
// items free, half at coin prices one to three battles buy, and the rest premium (shown with the ad
// badge until the player has saved that much).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedAssets.h"

using namespace assets_test;
using namespace SimpleDoll::Tool;

namespace {

// The dress-up grid's cells a row (BodyTypeScroller::columns).
constexpr size_t kFirstRow = 6;

const std::set<int> kCoinSteps = {250, 500, 750, 1000, 1250, 1500};
const std::set<int> kPremiumSteps = {2000, 2500, 3000};

// Garment and accessory tabs held to the shares. The face tabs are short, so their free first row
// is more than a third of them: they are held to a size, the first row and the steps. Hair and
// skin colours are tints, held to the first row and the steps only.
const std::vector<std::string> kGarmentTabs = {"07_Dress",   "08_Shirt", "09_Jacket", "10_Skirt",
                                               "11_Pants",   "12_Socks", "13_Shoes",  "14_HeadAccs",
                                               "15_Glasses", "16_Bag",   "17_Back"};
const std::vector<std::pair<std::string, size_t>> kFaceTabs = {
    {"02_Hair", 16}, {"04_Eyebrows", 10}, {"05_Eyes", 12}, {"06_Mouth", 10}};
const std::vector<std::string> kColourTabs = {"03_HairColor", "18_SkinColor"};

struct Shares {
    int free = 0, coin = 0, premium = 0;
    int Total() const { return free + coin + premium; }
};

std::vector<ItemPtr> Shown(const std::vector<CategoryPtr>& catalog, const std::string& name) {
    std::vector<ItemPtr> out;
    for (const CategoryPtr& c : catalog)
        if (c->categoryName == name)
            for (const ItemPtr& i : c->listItem)
                if (i->isShow)
                    out.push_back(i);
    return out;
}

// Counts the tab's items by kind and checks each price is free or on a step.
Shares PricesOf(const std::vector<ItemPtr>& items) {
    Shares s;
    for (const ItemPtr& i : items) {
        if (i->cost == 0)
            ++s.free;
        else if (kCoinSteps.count(i->cost))
            ++s.coin;
        else if (kPremiumSteps.count(i->cost))
            ++s.premium;
        else
            ADD_FAILURE() << i->itemName << " costs " << i->cost << ", not free nor a price step";
    }
    return s;
}

void ExpectFirstRowFree(const std::vector<ItemPtr>& items) {
    for (size_t k = 0; k < std::min(kFirstRow, items.size()); ++k)
        EXPECT_EQ(items[k]->cost, 0) << items[k]->itemName << " is in the first row";
}

void ExpectShare(int part, int total, double want, double tolerance, const char* what) {
    const double share = static_cast<double>(part) / total;
    EXPECT_NEAR(share, want, tolerance) << what << ": " << part << " of " << total;
}

}  // namespace

TEST(Economy, GarmentTabsAreRichFreeInTheFirstRowAndPricedInShares) {
    const std::vector<CategoryPtr> catalog = LoadCatalog();
    ASSERT_FALSE(catalog.empty()) << "Data/ItemData.json missing or unreadable in " << ResourceDir();
    Shares all;
    for (const std::string& tab : kGarmentTabs) {
        SCOPED_TRACE(tab);
        const std::vector<ItemPtr> items = Shown(catalog, tab);
        EXPECT_GE(items.size(), 24u);
        ExpectFirstRowFree(items);
        const Shares s = PricesOf(items);
        ASSERT_GT(s.Total(), 0);
        // Per tab a little looser than over the whole wardrobe: a tab of 24 moves 4 % an item.
        ExpectShare(s.free, s.Total(), 1.0 / 3, 0.09, "free");
        ExpectShare(s.coin, s.Total(), 1.0 / 2, 0.09, "coin");
        ExpectShare(s.premium, s.Total(), 1.0 / 6, 0.09, "premium");
        all.free += s.free;
        all.coin += s.coin;
        all.premium += s.premium;
    }
    ExpectShare(all.free, all.Total(), 1.0 / 3, 0.05, "free overall");
    ExpectShare(all.coin, all.Total(), 1.0 / 2, 0.05, "coin overall");
    ExpectShare(all.premium, all.Total(), 1.0 / 6, 0.05, "premium overall");
}

TEST(Economy, FaceTabsHaveTheirSizeAFreeFirstRowAndPricesOnTheSteps) {
    const std::vector<CategoryPtr> catalog = LoadCatalog();
    ASSERT_FALSE(catalog.empty()) << "Data/ItemData.json missing or unreadable in " << ResourceDir();
    for (const auto& [tab, size] : kFaceTabs) {
        SCOPED_TRACE(tab);
        const std::vector<ItemPtr> items = Shown(catalog, tab);
        EXPECT_GE(items.size(), size);
        ExpectFirstRowFree(items);
        const Shares s = PricesOf(items);
        EXPECT_GT(s.coin, 0) << "something to buy with a battle's coins";
    }
}

TEST(Economy, ColourTabsAreFreeInTheFirstRowAndPricedOnTheSteps) {
    const std::vector<CategoryPtr> catalog = LoadCatalog();
    ASSERT_FALSE(catalog.empty()) << "Data/ItemData.json missing or unreadable in " << ResourceDir();
    for (const std::string& tab : kColourTabs) {
        SCOPED_TRACE(tab);
        const std::vector<ItemPtr> items = Shown(catalog, tab);
        ASSERT_FALSE(items.empty());
        ExpectFirstRowFree(items);
        PricesOf(items);
    }
}
