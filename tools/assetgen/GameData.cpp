// The game's data text assets in the built-in resource folder, all derived from the wardrobe table:
//   Data/ItemData.json           the catalog (item data JSON)
//   Data/CategoryReference.json  the scene's reference list of categories and item names
//   Data/PresetOutfits.txt       one outfit string per line
//   Data/HintData.json           per battle theme: a title and the recommended item keys
//   Data/DailyBonus.json         the seven daily-bonus reward item keys, day 1 first
//   Name.txt                     first names of opponents and ranking players, one per line
//   RemoteConfig/RemoteConfigData.json  the remote-configuration defaults
// Every item any of them names is looked up in the table here, so a typo fails the build.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generators.h"
#include "WardrobeItems.h"

namespace fs = std::filesystem;

namespace assetgen::wardrobe {
namespace {

using Json = nlohmann::ordered_json;

const Item& Require(const std::string& category, const std::string& name) {
    const Item* item = FindItem(category, name);
    if (!item)
        throw std::invalid_argument("no wardrobe item " + category + "/" + name);
    return *item;
}

const Item& RequireKey(const std::string& key) {
    const Item* item = FindItemByKey(key);
    if (!item)
        throw std::invalid_argument("no wardrobe item with key " + key);
    return *item;
}

Json ItemDataJson() {
    Json doc = Json::array();
    for (const std::string& category : Categories()) {
        Json items = Json::array();
        for (const Item* i : ItemsOf(category)) {
            Json j;
            j["itemName"] = i->name;
            j["cost"] = i->cost;
            j["isShow"] = i->isShow;
            j["isDefault"] = i->isDefault;
            if (!i->colors.empty())
                j["colorData"] = i->colors;
            j["categoryName"] = i->category;
            if (i->cell != Cell::kNone)
                j["posCell"] = static_cast<int>(i->cell);
            items.push_back(std::move(j));
        }
        Json c;
        c["categoryName"] = category;
        c["listItem"] = std::move(items);
        c["isShow"] = category != "01_Pose";
        doc.push_back(std::move(c));
    }
    return doc;
}

Json ReferenceJson() {
    Json doc = Json::array();
    for (const std::string& category : Categories()) {
        Json items = Json::array();
        for (const Item* i : ItemsOf(category)) items.push_back({{"itemName", i->name}, {"categoryName", category}});
        doc.push_back({{"categoryName", category}, {"listItem", std::move(items)}});
    }
    return doc;
}

// A whole look; empty names leave a position at "default".
struct Preset {
    std::string hair, brows, eyes, mouth, dress, shirt, jacket, skirt, pants, socks, shoes, head, glasses, bag,
        back, skin, hairUp, hairDown;
};

std::string OutfitString(const Preset& p) {
    std::vector<std::string> e(20, "default");
    auto put = [&](int position, const std::string& category, const std::string& name) {
        if (!name.empty())
            e[static_cast<size_t>(position - 1)] = Require(category, name).SkinName();
    };
    const bool gown = !p.dress.empty() && IsPoseExceptionDress(p.dress);
    e[0] = Require("01_Pose", gown ? "02" : "01").SkinName();
    put(2, "02_Hair", p.hair);
    put(4, "04_Eyebrows", p.brows);
    put(5, "05_Eyes", p.eyes);
    put(6, "06_Mouth", p.mouth);
    put(7, "07_Dress", p.dress);
    put(8, "08_Shirt", p.shirt);
    put(9, "09_Jacket", p.jacket);
    put(10, "10_Skirt", p.skirt);
    put(11, "11_Pants", p.pants);
    put(12, "12_Socks", p.socks);
    put(13, "13_Shoes", p.shoes);
    put(14, "14_HeadAccs", p.head);
    put(15, "15_Glasses", p.glasses);
    put(16, "16_Bag", p.bag);
    put(17, "17_Back", p.back);
    e[17] = "18_SkinColor/" + Require("18_SkinColor", p.skin).name;
    const Item& up = Require("03_HairColor", p.hairUp);
    const Item& down = Require("03_HairColor", p.hairDown);
    if (up.cell != Cell::kLeft || down.cell != Cell::kRight)
        throw std::invalid_argument("preset hair colours must be an upper (LEFT) and a lower (RIGHT) swatch");
    e[18] = "19_HairUpColor/" + up.name;
    e[19] = "20_HairDownColor/" + down.name;
    // The outfit rules: a dress is worn alone; a skirt or pants, not both.
    if (!p.dress.empty() && (!p.shirt.empty() || !p.jacket.empty() || !p.skirt.empty() || !p.pants.empty()))
        throw std::invalid_argument("a preset with a dress wears no shirt, jacket, skirt or pants");
    if (!p.skirt.empty() && !p.pants.empty())
        throw std::invalid_argument("a preset wears a skirt or pants, not both");
    std::string s;
    for (size_t i = 0; i < e.size(); ++i) s += (i ? "," : "") + e[i];
    return s;
}

const std::vector<Preset>& Presets() {
    //                      hair  brow  eyes  mouth dress               shirt jacket skirt pants socks shoes head glass bag  back skin hairUp  hairDown
    static const std::vector<Preset> presets = {
        {"03", "01", "02", "01", "01", "", "", "", "", "05", "05", "03", "", "04", "", "01", "01_L", "01_R"},
        {"04", "02", "01", "02", "", "08", "01", "", "01", "01", "01", "", "", "06", "", "02", "00_L", "00_R"},
        {"10", "03", "06", "06", "06", "", "", "", "", "", "08", "04", "", "03", "", "03", "04_L", "03_R"},
        {"02", "01", "01", "04", "", "07", "", "02", "", "02", "02", "05", "", "01", "", "01", "02_L", "02_R"},
        {"09", "04", "02", "07", "", "06", "", "", "07", "01", "06", "06", "06", "", "", "04", "05_L", "05_R"},
        {"05", "03", "08", "06", "Hermione01_Gown", "", "", "", "", "", "04", "04", "", "", "", "02", "01_L", "01_R"},
        {"07", "01", "08", "01", "Sakura01_Bloom", "", "", "", "", "", "05", "03", "", "", "02", "01", "03_L", "04_R"},
        {"09", "05", "02", "02", "Miku01_Idol", "", "", "", "", "06", "08", "", "", "", "", "01", "05_L", "05_R"},
        {"08", "06", "03", "05", "", "04", "07", "01", "", "03", "07", "02", "", "05", "", "05", "02_L", "02_R"},
        {"06", "01", "05", "04", "", "05", "03", "", "03", "04", "05", "", "01", "", "", "03", "00_L", "03_R"},
        {"05", "04", "07", "01", "", "02", "06", "03", "", "", "03", "", "02", "", "06", "04", "04_L", "04_R"},
    };
    return presets;
}

struct Hint {
    const char* title;
    std::vector<std::string> items;
};

// Entry k - 1 is battle theme k. The hint popup shows four; each theme lists six.
const std::vector<Hint>& Hints() {
    static const std::vector<Hint> hints = {
        {"Friends' Party", {"07_Dress_23", "14_HeadAccs_19", "16_Bag_11", "13_Shoes_16", "15_Glasses_21", "06_Mouth_10"}},
        {"Summer Beach", {"07_Dress_15", "14_HeadAccs_15", "15_Glasses_12", "16_Bag_08", "13_Shoes_09", "02_Hair_15"}},
        {"Spring Breeze",
         {"07_Dress_Sakura01_Bloom", "14_HeadAccs_20", "09_Jacket_10", "10_Skirt_11", "16_Bag_13", "17_Back_16"}},
        {"Dance Music", {"08_Shirt_18", "10_Skirt_19", "14_HeadAccs_11", "13_Shoes_19", "15_Glasses_07", "16_Bag_10"}},
        {"Star Stage",
         {"07_Dress_Kaori01_Stars", "14_HeadAccs_13", "15_Glasses_18", "16_Bag_23", "17_Back_15", "02_Hair_16"}},
        {"Mature Evening", {"07_Dress_19", "14_HeadAccs_14", "15_Glasses_09", "16_Bag_22", "13_Shoes_22", "02_Hair_11"}},
        {"Romantic Scenery",
         {"07_Dress_Hermione01_Gown", "14_HeadAccs_16", "17_Back_07", "16_Bag_18", "05_Eyes_10", "06_Mouth_08"}},
        {"Sport Day", {"08_Shirt_12", "11_Pants_19", "13_Shoes_11", "14_HeadAccs_12", "16_Bag_12", "02_Hair_13"}},
        {"Fantasy World",
         {"07_Dress_Ai01_Fairy", "14_HeadAccs_18", "17_Back_14", "15_Glasses_15", "16_Bag_15", "05_Eyes_11"}},
        {"Home Sweet Home", {"07_Dress_13", "09_Jacket_13", "12_Socks_11", "13_Shoes_10", "14_HeadAccs_17", "16_Bag_16"}},
    };
    return hints;
}

// Day 1 first; each a priced item, so claiming it is worth something.
const std::vector<std::string>& DailyRewards() {
    static const std::vector<std::string> rewards = {"13_Shoes_02",  "08_Shirt_04", "10_Skirt_05",
                                                     "09_Jacket_02", "02_Hair_09",  "17_Back_19",
                                                     "07_Dress_Hermione01_Gown"};
    return rewards;
}

const std::vector<const char*>& Names() {
    static const std::vector<const char*> names = {
        "Amelia", "Sofia",  "Mia",     "Chloe",  "Lily",    "Emma",    "Zoe",     "Ava",     "Hana",    "Yuki",
        "Aiko",   "Mei",    "Lucia",   "Elena",  "Clara",   "Nora",    "Isla",    "Ruby",    "Grace",   "Luna",
        "Maya",   "Aria",   "Stella",  "Ella",   "Hazel",   "Ivy",     "Rosa",    "Nina",    "Lea",     "Alice",
        "Bella",  "Daisy",  "Olivia",  "Sara",   "Layla",   "Amira",   "Zara",    "Leila",   "Priya",   "Anika",
        "Diya",   "Ines",   "Marta",   "Julia",  "Paula",   "Vera",    "Anya",    "Mila",    "Kira",    "Talia",
        "Noemi",  "Fleur",  "Camille", "Elise",  "Margot",  "Freya",   "Astrid",  "Signe",   "Aurora",  "Celeste",
        "Jade",   "Naomi",  "Tessa",   "Lara",   "Keiko",   "Sakura",  "Rina",    "Mina",    "Suri",    "Ayla",
        "Leona",  "Coco",
    };
    return names;
}

struct RemoteDefault {
    const char* name;
    int type;  // 0 number, 1 boolean, 2 string
    const char* value;
};

const std::vector<RemoteDefault>& RemoteDefaults() {
    static const std::vector<RemoteDefault> defaults = {
        {"ads_interval", 0, "45"},      // seconds between interstitials
        {"resume_ads", 1, "true"},      // an interstitial on return to the foreground
        {"show_open_ads", 1, "true"},   // the app-open ad during the first loading
        {"rating_popup", 1, "true"},    // the rating popup may be offered
        {"rating_location", 0, "3"},    // battles and saved looks before it is offered
    };
    return defaults;
}

std::string Lines(const std::vector<std::string>& lines) {
    // Line feeds between lines and none after the last: readers split at every line feed.
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
}

bool WriteGameDataOrThrow(const Output& out) {
    const fs::path data = out.resources / "Data";
    bool ok = WriteText(data / "ItemData.json", ItemDataJson().dump(2) + "\n");
    ok &= WriteText(data / "CategoryReference.json", ReferenceJson().dump(2) + "\n");

    std::vector<std::string> outfits;
    for (const Preset& p : Presets()) outfits.push_back(OutfitString(p));
    ok &= WriteText(data / "PresetOutfits.txt", Lines(outfits));

    Json hints = Json::array();
    for (const Hint& h : Hints()) {
        for (const std::string& key : h.items) RequireKey(key);
        hints.push_back({{"title", h.title}, {"items", h.items}});
    }
    ok &= WriteText(data / "HintData.json", hints.dump(2) + "\n");

    for (const std::string& key : DailyRewards())
        if (RequireKey(key).cost <= 0)
            throw std::invalid_argument("daily reward " + key + " is free");
    ok &= WriteText(data / "DailyBonus.json", Json(DailyRewards()).dump(2) + "\n");

    std::vector<std::string> names(Names().begin(), Names().end());
    ok &= WriteText(out.resources / "Name.txt", Lines(names));

    Json remote = Json::array();
    for (const RemoteDefault& d : RemoteDefaults())
        remote.push_back({{"VariableName", d.name}, {"Type", d.type}, {"DefaultValue", d.value}});
    ok &= WriteText(out.resources / "RemoteConfig" / "RemoteConfigData.json",
                    Json{{"Data", std::move(remote)}}.dump(2) + "\n");
    return ok;
}

bool WriteGameData(const Output& out) {
    try {
        return WriteGameDataOrThrow(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: game data: %s\n", e.what());
        return false;
    }
}

const Registrar kGameData("gamedata", WriteGameData);

}  // namespace
}  // namespace assetgen::wardrobe
