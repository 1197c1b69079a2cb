/*
 * Loads the generated catalog from the build tree and turns catalog items into an outfit, a vector
 * of strings in which position p is stored at index p - 1 as a skin name such as "08_Shirt/01", or
 * "default" for nothing worn. DefaultOutfit makes the vector, Wear changes it item by item, and
 * Compose merges the named skins and paints the colours. Positions 19 and 20 have no catalog
 * category of their own: they carry the two hair colours, which are looked up in 03_HairColor. The
 * file and text helpers report failure by an empty result, not by an exception of their own.
 */
#include "GeneratedAssets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "doll/DollAnimations.h"
#include "doll/ItemDataJson.h"

namespace fs = std::filesystem;
using namespace SimpleDoll::Tool;

namespace assets_test {

fs::path BuildDir() {
    const char* dir = std::getenv("VELMORA_BUILD_DIR");
    // With the variable unset the path is empty, so AssetDir gives the relative path "assets",
    // looked up from the working directory.
    return dir ? fs::path(dir) : fs::path();
}

fs::path AssetDir() {
    return BuildDir() / "assets";
}

fs::path ResourceDir() {
    return BuildDir() / "resources";
}

// Binary mode keeps line ends as they are on disk. An empty file gives an empty string; nullopt
// means only that the file could not be opened.
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives one piece more than there are separators and keeps empty ones: "a,,b" by ',' is "a", "",
// "b".
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == by) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Text that ends in a newline yields a last empty line, and a '\r' before the newline stays on its
// line.
std::vector<std::string> SplitLines(const std::string& text) {
    return Split(text, '\n');
}

std::vector<CategoryPtr> LoadCatalog() {
    const auto text = ReadText(ResourceDir() / "Data/ItemData.json");
    if (!text)
        return {};
    auto parsed = ParseItemDataJson(*text);
    return parsed ? *parsed : std::vector<CategoryPtr>{};
}

ItemPtr FindItem(const std::vector<CategoryPtr>& catalog, const std::string& category, const std::string& name) {
    for (const CategoryPtr& c : catalog) {
        if (c->categoryName != category)
            continue;
        for (const ItemPtr& i : c->listItem)
            if (i->itemName == name)
                return i;
    }
    return nullptr;
}

// Splits a key such as "07_Dress_01" by trying each category name plus "_" as its start, because
// the names contain underscores themselves; here "01" is left as the item name. A category that
// matches but lacks the item does not end the search.
ItemPtr FindItemByKey(const std::vector<CategoryPtr>& catalog, const std::string& key) {
    for (const CategoryPtr& c : catalog) {
        const std::string prefix = c->categoryName + "_";
        if (key.rfind(prefix, 0) != 0)
            continue;
        if (ItemPtr i = FindItem(catalog, c->categoryName, key.substr(prefix.size())))
            return i;
    }
    return nullptr;
}

// Slots painted with the first colour of the skin item; SkinShade below takes the second. The
// names must match the skeleton's slots.
const std::vector<std::string>& ColourGroups::SkinBase() {
    static const std::vector<std::string> s = {
        "HEAD",          "TORSO",          "SHOULDER_L1",   "SHOULDER_L2",      "SHOULDER_R",
        "FOREARM_L1",    "FOREARM_L2",     "FOREARM_R",     "HAND_Pose01_01_L1", "HAND_Pose01_01_R",
        "HAND_Anim01_R", "HAND_Anim02_R",  "HAND_Anim03_L", "HAND_Anim03_R",     "HAND_Pose02_R",
        "HAND_Pose03_R", "HAND_Pose02_L2", "LEG_L",         "LEG_R"};
    return s;
}

const std::vector<std::string>& ColourGroups::SkinShade() {
    static const std::vector<std::string> s = {"Blush", "NeckSD", "HAND_Pose01_02_L1", "HAND_Pose01_02_R",
                                               "KNEES", "KNEE_L", "KNEE_R"};
    return s;
}

const std::vector<std::string>& ColourGroups::HairUp() {
    static const std::vector<std::string> s = {"FrontHair_01", "BackHair_01",        "Pigtail_01_L",
                                               "Pigtail_01_R", "Pigtail_Front_01_R", "Pigtail_Front_01_L"};
    return s;
}

const std::vector<std::string>& ColourGroups::HairDown() {
    static const std::vector<std::string> s = {"FrontHair_02",       "BackHair_02",       "BackHairFront",
                                               "Pigtail_02_L",       "Pigtail_02_R",      "FrontHair_02B",
                                               "BackHair_02B",       "Pigtail_Front_02_R", "Pigtail_Front_02_L"};
    return s;
}

const std::vector<std::string>& AnimationTable() {
    return SimpleDoll::Tool::DollAnimationTracks();
}

namespace {
// atoi stops at the first character that is no digit, so "07_Dress" gives 7 and a name without a
// leading number gives 0.
int NumberOf(const std::string& category) {
    return std::atoi(category.c_str());
}
}  // namespace

std::string Dresser::DefaultSkinOf(const std::string& category) const {
    std::string name = "default";
    for (const CategoryPtr& c : catalog_)
        if (c->categoryName == category)
            for (const ItemPtr& i : c->listItem)
                if (i->isDefault) {
                    name = i->GetSkinName();
                    return name;
                }
    return name;
}

std::vector<std::string> Dresser::DefaultOutfit() const {
    // The two extra places are for the hair colours: 18 categories make 20 positions. The fixed
    // indexes 18 and 19 below need at least that many.
    std::vector<std::string> outfit(catalog_.size() + 2, "default");
    outfit[0] = "01_Pose/00";
    outfit[18] = "19_HairUpColor/00_L";
    outfit[19] = "20_HairDownColor/00_R";
    for (const CategoryPtr& c : catalog_) {
        const int n = NumberOf(c->categoryName);
        for (const ItemPtr& i : c->listItem)
            if (i->isDefault && n >= 1 && n <= static_cast<int>(outfit.size()))
                outfit[static_cast<size_t>(n - 1)] = i->GetSkinName();
    }
    // Where a category marks several items as default, the last one has won, while DefaultSkinOf
    // returns the first.
    return outfit;
}

// Expects an outfit shaped like DefaultOutfit's and an item whose category number is a position in
// it.
void Dresser::Wear(std::vector<std::string>& outfit, const ItemData& item) const {
    const int n = NumberOf(item.categoryName);
    // Hair colours are sold in category 3 but worn at 19 or 20, chosen by posCell; an item with
    // neither side changes nothing.
    if (n == 3) {
        if (item.posCell == POSITION_CELL::LEFT)
            outfit[18] = "19_HairUpColor/" + item.itemName;
        if (item.posCell == POSITION_CELL::RIGHT)
            outfit[19] = "20_HairDownColor/" + item.itemName;
        return;
    }
    if (n == 18) {
        outfit[17] = "18_SkinColor/" + item.itemName;
        return;
    }
    outfit[static_cast<size_t>(n - 1)] = item.GetSkinName();
    if (n == 7) {
        for (int p : {8, 9, 10, 11}) outfit[static_cast<size_t>(p - 1)] = "default";
    } else if (n >= 8 && n <= 11) {
        // Taking off a dress would leave the doll bare, so the default shirt and pants come first.
        // The item is then written again, since those defaults may have just overwritten it.
        // Example: 10_Skirt/01 over a dress gives the default shirt, the skirt, no dress, and
        // pants cleared by the last rule.
        if (outfit[6] != "default") {
            outfit[7] = DefaultSkinOf("08_Shirt");
            outfit[10] = DefaultSkinOf("11_Pants");
            outfit[static_cast<size_t>(n - 1)] = item.GetSkinName();
        }
        outfit[6] = "default";
        if (n == 11)
            outfit[9] = "default";
        if (n == 10)
            outfit[10] = "default";
    }
}

std::vector<std::string> Dresser::Compose(skeleton::Skeleton& skeleton, skeleton::Skin& composed,
                                          const std::vector<std::string>& outfit) const {
    std::vector<std::string> missing;
    composed.Clear();
    const ItemData* skinColour = nullptr;
    const ItemData* hairUp = nullptr;
    const ItemData* hairDown = nullptr;
    for (const std::string& entry : outfit) {
        if (entry.size() < 2 || entry == "default")
            continue;
        // The number in the entry's text decides how it is treated, not its index. Number 1
        // matches no branch, as the pose is picked further down.
        const int m = std::atoi(entry.substr(0, 2).c_str());
        const std::string name = entry.substr(entry.find('/') + 1);
        if (m >= 2 && m <= 17) {
            if (const skeleton::Skin* s = skeleton.Data().FindSkin(entry))
                composed.AddSkin(*s);
            else
                missing.push_back(entry);
        } else if (m == 18) {
            // The raw pointer outlives i because the catalog keeps the item. A colour that is not
            // found is left unpainted and is not added to the missing names.
            if (ItemPtr i = FindItem(catalog_, "18_SkinColor", name))
                skinColour = i.get();
        } else if (m == 19 || m == 20) {
            if (ItemPtr i = FindItem(catalog_, "03_HairColor", name))
                (m == 19 ? hairUp : hairDown) = i.get();
        }
    }
    // A dress whose name contains one of these words takes body pose 02, any other outfit 01. This
    // reads position 7 directly, so the outfit needs at least seven entries.
    bool gown = false;
    for (const char* e : {"Ai01", "Anya01", "Hermione01", "Miku01", "Sakura01", "Kaori01"})
        gown |= outfit[6].find(e) != std::string::npos;
    const char* pose = gown ? "01_Pose/02" : "01_Pose/01";
    skeleton.SetSkin(&composed);
    if (const skeleton::Skin* s = skeleton.Data().FindSkin(pose))
        composed.AddSkin(*s);
    else
        missing.push_back(pose);
    // Runs after the last skin is merged and before any painting, so the colours go on top of the
    // reset slots.
    skeleton.SetSlotsToSetupPose();
    // No item, too few colours or an unreadable colour string leaves the group as the reset put
    // it.
    auto paint = [&](const std::vector<std::string>& slots, const ItemData* item, size_t index) {
        if (!item || item->colorData.size() <= index)
            return;
        if (auto c = ParseColorString(item->colorData[index]))
            for (const std::string& s : slots) skeleton.SetSlotColor(s, *c);
    };
    paint(ColourGroups::SkinBase(), skinColour, 0);
    paint(ColourGroups::SkinShade(), skinColour, 1);
    paint(ColourGroups::HairUp(), hairUp, 0);
    paint(ColourGroups::HairDown(), hairDown, 0);
    return missing;
}

}  // namespace assets_test
