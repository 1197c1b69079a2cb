// Every name the game's data refers to exists in what the build generated: skins and thumbnails of
// catalog items, the doll's slots, skins and animations, tab icons, sounds, and the items named by
// hints, daily rewards and preset outfits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "GeneratedAssets.h"
#include "doll/ItemDataJson.h"
#include "platform/Files.h"
#include "skeleton/AnimationState.h"

namespace fs = std::filesystem;
using namespace assets_test;
using namespace SimpleDoll::Tool;

namespace {

// The order matters: the catalog test compares the whole list, and the position of a name matches
// its number.
const std::vector<std::string> kCategories = {
    "01_Pose",  "02_Hair",  "03_HairColor", "04_Eyebrows", "05_Eyes", "06_Mouth",   "07_Dress",
    "08_Shirt", "09_Jacket", "10_Skirt",    "11_Pants",    "12_Socks", "13_Shoes",  "14_HeadAccs",
    "15_Glasses", "16_Bag",  "17_Back",     "18_SkinColor"};

// The hint popup shows this many recommended items.
constexpr size_t kHintSlots = 4;

// The catalog and the doll are loaded once for the whole suite and shared through statics, so
// tests must only read them. SetUp checks them again before each test, which makes a failed load
// show its reason instead of letting a test body run on an empty catalog or a null doll.
class GeneratedAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        catalog_ = LoadCatalog();
        auto loaded = skeleton::SkeletonData::Load(ResourceDir() / kDollSkeleton);
        doll_ = loaded.data;
        dollError_ = loaded.error;
    }
    static void TearDownTestSuite() {
        catalog_.clear();
        doll_.reset();
    }
    void SetUp() override {
        ASSERT_FALSE(BuildDir().empty()) << "VELMORA_BUILD_DIR is not set";
        ASSERT_FALSE(catalog_.empty()) << "Data/ItemData.json missing or unreadable in " << ResourceDir();
        ASSERT_TRUE(doll_) << dollError_;
    }
    // A missing file gives a null value and malformed text gives a discarded one, because
    // exceptions are switched off for parsing. Neither is an array or an object, so the type
    // checks in the tests catch both.
    static nlohmann::json Json(const fs::path& file) {
        const auto text = ReadText(file);
        if (!text)
            return nullptr;
        return nlohmann::json::parse(*text, nullptr, false);
    }
    // The result points into catalog_ and is null for an unknown name, so tests assert it before
    // use.
    const CategoryData* Category(const std::string& name) const {
        for (const CategoryPtr& c : catalog_)
            if (c->categoryName == name)
                return c.get();
        return nullptr;
    }

    static inline std::vector<CategoryPtr> catalog_;
    static inline std::shared_ptr<skeleton::SkeletonData> doll_;
    static inline std::string dollError_;
};

}  // namespace

TEST_F(GeneratedAssets, CatalogHasTheEighteenCategoriesInOrderWithSeventeenTabs) {
    std::vector<std::string> names;
    int tabs = 0;
    for (const CategoryPtr& c : catalog_) {
        names.push_back(c->categoryName);
        tabs += c->isShow;
        for (const ItemPtr& i : c->listItem) EXPECT_EQ(i->categoryName, c->categoryName) << i->itemName;
    }
    // Comparing the vectors checks the count, the spelling and the order at once.
    EXPECT_EQ(names, kCategories);
    EXPECT_EQ(tabs, 17);
    // Seventeen of the eighteen are tabs; this pins down which one is hidden.
    ASSERT_TRUE(Category("01_Pose"));
    EXPECT_FALSE(Category("01_Pose")->isShow);
}

TEST_F(GeneratedAssets, CatalogContentMeetsWhatTheDollNeeds) {
    // Categories that may have nothing on. Those outside the set, 01_Pose included, need at least
    // one default item, while those in it must have none.
    const std::set<std::string> bareAllowed = {"07_Dress",    "09_Jacket", "10_Skirt", "12_Socks",
                                               "14_HeadAccs", "15_Glasses", "16_Bag",  "17_Back"};
    int maxCost = 0, aboveAWin = 0, free = 0;
    for (const CategoryPtr& c : catalog_) {
        SCOPED_TRACE(c->categoryName);
        std::set<std::string> unique;
        int defaults = 0, shown = 0;
        for (const ItemPtr& i : c->listItem) {
            // Names have to be unique within a category only, since the set starts afresh for each
            // one. The same item name may appear in two categories.
            EXPECT_TRUE(unique.insert(i->itemName).second) << "duplicate item " << i->itemName;
            defaults += i->isDefault;
            shown += i->isShow;
            EXPECT_GE(i->cost, 0);
            maxCost = std::max(maxCost, i->cost);
            // The comparison is strict, so an item that costs exactly 500 does not count.
            aboveAWin += i->cost > 500;
            free += i->cost == 0;
        }
        // The pose category is exempt from the limits on shown items.
        if (c->categoryName != "01_Pose") {
            EXPECT_GE(shown, 6);
            EXPECT_LE(shown, 48);
        }
        if (bareAllowed.count(c->categoryName)) {
            EXPECT_EQ(defaults, 0) << "this category may be bare";
        } else {
            EXPECT_GE(defaults, 1) << "this category needs a default item";
        }
    }
    EXPECT_GT(free, 10);
    EXPECT_GE(aboveAWin, 5) << "a few items should cost more than one battle pays";
    EXPECT_LE(maxCost, 5000);

    // Hair colours: the two defaults, both cells, one colour string each.
    const CategoryData* hair = Category("03_HairColor");
    ASSERT_TRUE(hair);
    std::set<POSITION_CELL> cells;
    for (const ItemPtr& i : hair->listItem) {
        cells.insert(i->posCell);
        // This has to stop the test on failure, because the next line reads element 0.
        ASSERT_EQ(i->colorData.size(), 1u) << i->itemName;
        EXPECT_TRUE(ParseColorString(i->colorData[0])) << i->itemName << " " << i->colorData[0];
    }
    EXPECT_TRUE(cells.count(POSITION_CELL::LEFT) && cells.count(POSITION_CELL::RIGHT));
    // The default pair is looked up by name: 00_L must sit in the left cell and 00_R in the right
    // one.
    ItemPtr up = FindItem(catalog_, "03_HairColor", "00_L"), down = FindItem(catalog_, "03_HairColor", "00_R");
    ASSERT_TRUE(up && down);
    EXPECT_EQ(up->posCell, POSITION_CELL::LEFT);
    EXPECT_EQ(down->posCell, POSITION_CELL::RIGHT);
    EXPECT_TRUE(up->isDefault && down->isDefault);

    // Skin colours: at least four, each a base and a shading tone.
    const CategoryData* skin = Category("18_SkinColor");
    ASSERT_TRUE(skin);
    EXPECT_GE(skin->listItem.size(), 4u);
    for (const ItemPtr& i : skin->listItem) {
        ASSERT_EQ(i->colorData.size(), 2u) << i->itemName;
        for (const std::string& s : i->colorData) EXPECT_TRUE(ParseColorString(s)) << i->itemName << " " << s;
    }

    // At least one dress puts the doll in the second body pose.
    const CategoryData* dress = Category("07_Dress");
    ASSERT_TRUE(dress);
    // An item qualifies when its name contains one of these fragments.
    // DressesDressTheArmOfTheirBodyPose uses the same list to decide which dresses belong to pose
    // 2, so the two lists have to change together.
    EXPECT_TRUE(std::any_of(dress->listItem.begin(), dress->listItem.end(), [](const ItemPtr& i) {
        for (const char* e : {"Ai01", "Anya01", "Hermione01", "Miku01", "Sakura01", "Kaori01"})
            if (i->itemName.find(e) != std::string::npos)
                return true;
        return false;
    }));
}

TEST_F(GeneratedAssets, ReferenceListNamesExactlyTheCatalogItems) {
    const auto text = ReadText(ResourceDir() / "Data/CategoryReference.json");
    ASSERT_TRUE(text);
    auto reference = ParseItemDataJson(*text);
    ASSERT_TRUE(reference);
    // Flattens a catalog to strings such as "11_Pants/02", in list order. The comparison below
    // therefore also fails when the same items come in a different order; a category without items
    // adds nothing to the list.
    auto names = [](const std::vector<CategoryPtr>& list) {
        std::vector<std::string> out;
        for (const CategoryPtr& c : list)
            for (const ItemPtr& i : c->listItem) out.push_back(c->categoryName + "/" + i->itemName);
        return out;
    };
    EXPECT_EQ(names(*reference), names(catalog_));
}

TEST_F(GeneratedAssets, EveryCatalogItemHasItsSkinAndThumbnail) {
    for (const CategoryPtr& c : catalog_) {
        for (const ItemPtr& i : c->listItem) {
            EXPECT_TRUE(doll_->FindSkin(i->GetSkinName())) << "no skin " << i->GetSkinName();
            const fs::path thumb = ResourceDir() / "Thumbnails" / (c->categoryName + "_" + i->itemName + ".png");
            EXPECT_TRUE(fs::is_regular_file(thumb)) << "no thumbnail " << thumb;
        }
    }
    // These skins are requested by fixed names, whatever the catalog lists.
    for (const char* skin : {"default", "01_Pose/01", "01_Pose/02"}) EXPECT_TRUE(doll_->FindSkin(skin)) << skin;
}

TEST_F(GeneratedAssets, DollHasEverySlotOfTheColourGroups) {
    // FindSlotIndex returns a negative index for an unknown slot, so 0 is a valid result.
    for (const auto* group : {&ColourGroups::SkinBase(), &ColourGroups::SkinShade(), &ColourGroups::HairUp(),
                              &ColourGroups::HairDown()})
        for (const std::string& slot : *group) EXPECT_GE(doll_->FindSlotIndex(slot), 0) << "no slot " << slot;
}

TEST_F(GeneratedAssets, EverySetupAttachmentAndAnimationKeyIsInSomeSkin) {
    // A name no skin provides draws nothing; the runtime only warns about it.
    std::set<std::pair<int, std::string>> provided;
    // Collects pairs of slot index and attachment name over all skins. A name counts only for the
    // slot that provides it: the same name in another slot does not satisfy the checks below.
    for (const skeleton::Skin& skin : doll_->Skins())
        for (const skeleton::Skin::Entry& e : skin.Entries())
            provided.insert({e.SlotIndex(), e.attachment->name});
    for (const skeleton::SlotData& slot : doll_->Slots()) {
        const std::string& name = doll_->AttachmentName(slot.attachment);
        // An empty name means that the slot starts with nothing attached, which needs no skin.
        if (!name.empty()) {
            EXPECT_TRUE(provided.count({slot.index, name})) << "slot " << slot.name << " shows " << name;
        }
    }
    for (const skeleton::Animation& a : doll_->Animations()) {
        for (const skeleton::Timeline& t : a.timelines) {
            if (t.type != skeleton::TimelineType::Attachment)
                continue;
            for (skeleton::NameId n : t.names) {
                // A kNoName key refers to no attachment, so there is nothing to look for.
                if (n != skeleton::kNoName) {
                    EXPECT_TRUE(provided.count({t.target, doll_->AttachmentName(n)}))
                        << a.name << " shows " << doll_->AttachmentName(n);
                }
            }
        }
    }
}

TEST_F(GeneratedAssets, DressesDressTheArmOfTheirBodyPose) {
    // Pose 1 has the hanging left arm (slots ending _L1), pose 2 the akimbo one (_L2). A piece on the
    // other arm would float where no arm is.
    auto fills = [&](const skeleton::Skin& skin, const std::string& suffix) {
        for (const skeleton::Skin::Entry& e : skin.Entries()) {
            const std::string& slot = doll_->Slots()[static_cast<size_t>(e.SlotIndex())].name;
            if (slot.size() > suffix.size() && slot.compare(slot.size() - suffix.size(), suffix.size(), suffix) == 0)
                return true;
        }
        return false;
    };
    for (const CategoryPtr& c : catalog_) {
        if (c->categoryName == "01_Pose")
            continue;
        for (const ItemPtr& i : c->listItem) {
            const skeleton::Skin* skin = doll_->FindSkin(i->GetSkinName());
            ASSERT_TRUE(skin) << i->GetSkinName();
            bool gown = false;
            // Only an item of 07_Dress can be a gown; a fragment in another category's item name
            // has no effect.
            for (const char* e : {"Ai01", "Anya01", "Hermione01", "Miku01", "Sakura01", "Kaori01"})
                gown |= c->categoryName == "07_Dress" && i->itemName.find(e) != std::string::npos;
            // A gown must stay off the _L1 slots and every other item off the _L2 slots. The check
            // is for absence only, so a skin without arm pieces passes.
            EXPECT_FALSE(fills(*skin, gown ? "_L1" : "_L2")) << i->GetSkinName();
        }
    }
}

TEST_F(GeneratedAssets, DollStandsOnItsOriginAboutEightAndAHalfUnitsTall) {
    skeleton::Skeleton s(doll_);
    skeleton::Skin composed("Character");
    // Composing comes before the world transforms, and the loop below reads the resulting
    // attachments and bones together.
    Dresser(catalog_).Compose(s, composed, Dresser(catalog_).DefaultOutfit());
    s.UpdateWorldTransform();
    float minY = 1e9f, maxY = -1e9f;
    for (const skeleton::Slot& slot : s.Slots()) {
        // The cast gives null for an empty slot as well as for an attachment of another type; both
        // are left out of the measurement.
        const auto* a = dynamic_cast<const skeleton::RegionAttachment*>(slot.attachment);
        if (!a)
            continue;
        const skeleton::Bone& bone = s.Bones()[static_cast<size_t>(slot.data->bone)];
        // Only the middles of the lower and upper edges are measured. With y = 10 and height = 40
        // the two points are at -10 and 30 in the bone's space, and LocalToWorld then applies the
        // bone's placement.
        for (float dy : {-a->height / 2, a->height / 2}) {
            const engine::Vec2 p = bone.LocalToWorld({a->x, a->y + dy});
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    // The soles may be up to 15 off the origin. The height limits of 800 and 920 surround 850, the
    // eight and a half units of the test's name at 100 to the unit.
    EXPECT_NEAR(minY, 0, 15) << "the soles are at the origin";
    EXPECT_GT(maxY - minY, 800);
    EXPECT_LT(maxY - minY, 920);
}

TEST_F(GeneratedAssets, AnimationTableLoopsReturnAndPosesHold) {
    // The loop at the end gives positions in this table a meaning, so its length is checked first,
    // and each name is resolved before its duration is read.
    ASSERT_GE(AnimationTable().size(), 7u);
    for (const std::string& name : AnimationTable()) ASSERT_TRUE(doll_->FindAnimation(name)) << name;
    // Where every bone is at a time of an animation.
    auto pose = [&](const std::string& name, float time) {
        skeleton::Skeleton s(doll_);
        skeleton::AnimationState state(doll_);
        state.SetAnimation(0, name, false);
        state.Update(time);
        state.Apply(s);
        s.UpdateWorldTransform();
        std::vector<float> out;
        // Two numbers per bone in skeleton order, so equal indices in two samples refer to the
        // same coordinate.
        for (const skeleton::Bone& b : s.Bones()) {
            out.push_back(b.world.tx);
            out.push_back(b.world.ty);
        }
        return out;
    };
    // The reference is the first animation at time 0, not the skeleton's setup pose.
    const std::vector<float> setup = pose(AnimationTable()[0], 0);
    // Returns the largest change in a single coordinate, not a length: a bone moved by 3 and 4
    // counts as 4. Both lists must have the same size, which holds for samples of the same doll.
    auto distance = [](const std::vector<float>& a, const std::vector<float>& b) {
        float d = 0;
        for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(a[i] - b[i]));
        return d;
    };
    for (size_t i = 0; i < AnimationTable().size(); ++i) {
        const std::string& name = AnimationTable()[i];
        SCOPED_TRACE(name);
        const float end = doll_->FindAnimation(name)->duration;
        EXPECT_GT(end, 0.5f);
        // Sampled halfway, because an animation that returns to its start would show no movement
        // at the end.
        const float movedMid = distance(pose(name, end / 2), setup);
        EXPECT_GT(movedMid, 2.0f) << "the animation moves the doll";
        const float atEnd = distance(pose(name, end), setup);
        // Entries 1 to 3 are the poses that hold; entry 0 and those from 4 on must come back to
        // the reference. Reordering the table changes which rule an animation is held to.
        if (i == 0 || i >= 4) {
            EXPECT_LT(atEnd, 0.5f) << "loops and returns end where they start";
        } else {
            EXPECT_GT(atEnd, 20.0f) << "a held pose ends away from the standing pose";
        }
    }
}

TEST_F(GeneratedAssets, LightBehindTheDollLoopsItsAnimation) {
    auto light = skeleton::SkeletonData::Load(ResourceDir() / kLightSkeleton);
    ASSERT_TRUE(light) << light.error;
    const skeleton::Animation* a = light.data->FindAnimation("animation");
    ASSERT_TRUE(a);
    EXPECT_GT(a->duration, 1.0f);
}

TEST_F(GeneratedAssets, PresetOutfitsAreFullOutfitsOfRealItems) {
    const auto text = ReadText(ResourceDir() / "Data/PresetOutfits.txt");
    ASSERT_TRUE(text);
    const std::vector<std::string> lines = SplitLines(*text);
    EXPECT_GE(lines.size(), 8u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> e = Split(line, ',');
        // One entry per category in catalog order, then two more for the upper and lower hair
        // colours.
        ASSERT_EQ(e.size(), 20u);
        for (size_t k = 0; k < e.size(); ++k) {
            if (e[k] == "default")
                continue;
            const size_t slash = e[k].find('/');
            ASSERT_NE(slash, std::string::npos) << e[k];
            const std::string category = e[k].substr(0, slash), name = e[k].substr(slash + 1);
            // atoi stops at the underscore, so "07_Dress" reads as 7 and has to be at index 6. The
            // last two entries are held to the same rule and need categories starting with 19 and
            // 20.
            ASSERT_EQ(std::atoi(category.c_str()), static_cast<int>(k + 1)) << e[k] << " in position " << k + 1;
            // The last two entries are looked up among the hair colours whatever their own prefix
            // says. The first of them must be a left-cell item and the second a right-cell one.
            if (k == 18 || k == 19) {
                ItemPtr i = FindItem(catalog_, "03_HairColor", name);
                ASSERT_TRUE(i) << e[k];
                EXPECT_EQ(i->posCell, k == 18 ? POSITION_CELL::LEFT : POSITION_CELL::RIGHT) << e[k];
            } else {
                EXPECT_TRUE(FindItem(catalog_, category, name)) << e[k];
            }
        }
        EXPECT_NE(e[1], "default") << "hair";
        EXPECT_NE(e[17], "default") << "skin colour";
        if (e[6] != "default") {
            // Indices 7 to 10 are shirt, jacket, skirt and pants.
            for (size_t k : {7, 8, 9, 10}) EXPECT_EQ(e[k], "default") << "a dress is worn alone";
        }
        // Leaving both at "default" passes as well.
        EXPECT_FALSE(e[9] != "default" && e[10] != "default") << "a skirt or pants, not both";
    }
}

TEST_F(GeneratedAssets, HintsAndDailyRewardsNameRealItems) {
    const nlohmann::json hints = Json(ResourceDir() / "Data/HintData.json");
    ASSERT_TRUE(hints.is_array());
    ASSERT_EQ(hints.size(), 10u) << "one entry per battle theme";
    for (const auto& h : hints) {
        // The order of the conditions matters: the key must exist before it is read, and
        // get<std::string>() throws on a value of another type.
        ASSERT_TRUE(h.contains("title") && h["title"].is_string() && !h["title"].get<std::string>().empty());
        ASSERT_TRUE(h.contains("items") && h["items"].is_array());
        EXPECT_GE(h["items"].size(), kHintSlots) << h["title"];
        // A key is the category and the item name joined by an underscore, unlike the slash used
        // in the preset outfits.
        for (const auto& key : h["items"]) EXPECT_TRUE(FindItemByKey(catalog_, key.get<std::string>())) << key;
    }

    const nlohmann::json rewards = Json(ResourceDir() / "Data/DailyBonus.json");
    ASSERT_TRUE(rewards.is_array());
    ASSERT_EQ(rewards.size(), 7u);
    std::set<std::string> unique;
    for (const auto& key : rewards) {
        ItemPtr i = FindItemByKey(catalog_, key.get<std::string>());
        ASSERT_TRUE(i) << key;
        EXPECT_GT(i->cost, 0) << key << " is a reward, so it should cost something";
        // No item may be given twice within the seven rewards.
        EXPECT_TRUE(unique.insert(key.get<std::string>()).second) << key;
    }
}

TEST_F(GeneratedAssets, NameListHasPlausibleUniqueFirstNames) {
    const auto text = ReadText(ResourceDir() / "Name.txt");
    ASSERT_TRUE(text);
    const std::vector<std::string> names = SplitLines(*text);
    EXPECT_GE(names.size(), 60u);
    std::set<std::string> unique;
    for (const std::string& n : names) {
        // Stops at a short line, so the next check can read the first character.
        ASSERT_GE(n.size(), 2u) << "an empty or one-letter line";
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(n[0]))) << n;
        // Letters only: a space, a hyphen or a digit fails. The cast is needed because isalpha is
        // undefined for negative char values.
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << n;
        EXPECT_TRUE(unique.insert(n).second) << n;
    }
}

TEST_F(GeneratedAssets, RemoteConfigDefaultsCoverTheKeysTheGameReads) {
    const nlohmann::json doc = Json(ResourceDir() / "RemoteConfig/RemoteConfigData.json");
    ASSERT_TRUE(doc.is_object() && doc.contains("Data") && doc["Data"].is_array());
    // Type 0 stands for a whole number and type 1 for a boolean, as the value checks below apply
    // them. The default itself is stored as text in both cases.
    struct Expect {
        const char* key;
        int type;
    };
    for (const Expect& e : {Expect{"ads_interval", 0}, Expect{"resume_ads", 1}, Expect{"show_open_ads", 1},
                            Expect{"rating_popup", 1}, Expect{"rating_location", 0}}) {
        SCOPED_TRACE(e.key);
        // An entry without a VariableName reads as an empty string and so matches none of the
        // keys.
        const auto it = std::find_if(doc["Data"].begin(), doc["Data"].end(),
                                     [&](const auto& d) { return d.value("VariableName", "") == e.key; });
        ASSERT_NE(it, doc["Data"].end());
        EXPECT_EQ((*it)["Type"].get<int>(), e.type);
        const std::string value = (*it)["DefaultValue"].get<std::string>();
        if (e.type == 0) {
            // all_of is true for an empty string, hence the separate test. A sign or a decimal
            // point fails.
            EXPECT_TRUE(!value.empty() && std::all_of(value.begin(), value.end(), ::isdigit)) << value;
        } else {
            EXPECT_TRUE(value == "true" || value == "false") << value;
        }
    }
}

TEST_F(GeneratedAssets, EveryCategoryHasItsTabIcon) {
    // Goes by the fixed list and not by isShow, so the hidden 01_Pose needs an icon too.
    for (const std::string& c : kCategories)
        EXPECT_TRUE(fs::is_regular_file(AssetDir() / "TabIcons" / (c + ".png"))) << "no tab icon for " << c;
}

TEST_F(GeneratedAssets, EverySoundTheGamePlaysExists) {
    std::vector<std::string> ids = {"BGM", "BattleBGM", "Tap",    "Random", "Waiting", "Grading",
                                    "Winner", "Win",     "Lose",  "Collect"};
    // The voices are numbered without zero padding, from Voice1 to Voice11.
    for (int i = 1; i <= 11; ++i) ids.push_back("Voice" + std::to_string(i));
    // One file in any of the three formats is enough for an id.
    for (const std::string& id : ids)
        EXPECT_TRUE(platform::FindResource(ResourceDir(), "Sounds/" + id, {".ogg", ".wav", ".mp3"}))
            << "no sound " << id;
}
