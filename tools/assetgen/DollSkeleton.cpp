// The doll: one skeleton in our format with its atlas pages, written to the built-in resource folder
// as "Doll/Doll.json". Skins: "default" (the body), the pose skins "01_Pose/01" and "01_Pose/02"
// (arms and hands), and one skin per catalog item named by its skin name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "DollAnimations.h"
#include "DollAtlas.h"
#include "DollBody.h"
#include "DollRig.h"
#include "Generators.h"
#include "WardrobeItems.h"

namespace fs = std::filesystem;

namespace assetgen::doll {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to two decimals, so 3.14159 becomes 314.159, then 314, then 3.14. It keeps the offsets in
// the JSON short.
double R2(double v) {
    return std::round(v * 100) / 100;
}

// Formats a colour as RRGGBBAA with the alpha fixed at FF. Channels are clamped to 0..1 before
// scaling, so each takes exactly two digits: 0.5 gives 127.5, rounds to 128 and prints as 80.
std::string Hex(Rgb c) {
    char buf[16];
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    std::snprintf(buf, sizeof buf, "%02X%02X%02XFF", byte(c.r), byte(c.g), byte(c.b));
    return buf;
}

struct SkinPieces {
    std::string skin;
    std::vector<Piece> pieces;
};

// Puts the body first, then one skin per wardrobe item in table order. Pose items draw arms and
// hands through PosePieces, where any name other than "02" gets pose 1.
std::vector<SkinPieces> AllSkins() {
    std::vector<SkinPieces> skins;
    skins.push_back({"default", BodyPieces()});
    for (const wardrobe::Item& item : wardrobe::Items()) {
        if (item.category == "01_Pose")
            skins.push_back({item.SkinName(), PosePieces(item.name == "02" ? 2 : 1)});
        else
            skins.push_back({item.SkinName(), wardrobe::ItemPieces(item)});
    }
    return skins;
}

// Throws for an unknown name, so callers can use the reference without a check.
const SlotDef& SlotOf(const std::string& name) {
    for (const SlotDef& s : Slots())
        if (s.name == name)
            return s;
    throw std::out_of_range("no doll slot " + name);
}

// A piece's own attachment name wins; otherwise it takes the one its slot shows at setup. A slot
// with no setup attachment gives nothing to fall back on, so its pieces must carry a name.
std::string AttachmentName(const Piece& p) {
    if (!p.attachment.empty())
        return p.attachment;
    const SlotDef& s = SlotOf(p.slot);
    if (s.attachment.empty())
        throw std::logic_error("slot " + p.slot + " has no setup attachment; its pieces must be named");
    return s.attachment;
}

// Builds skin/slot, adding the attachment only when it differs from the slot name. Skin "default"
// with slot "A" gives "default/A" for attachment "A" and "default/A/B" for attachment "B".
std::string RegionName(const std::string& skin, const Piece& p) {
    const std::string a = AttachmentName(p);
    return skin + "/" + p.slot + (a == p.slot ? "" : "/" + a);
}

// Setup colours: the tinted slots start in the default skin and hair colours, so the doll looks right
// before any outfit colour is applied.
std::map<std::string, Rgb> SetupColours() {
    std::map<std::string, Rgb> colours;
    auto first = [](const char* category) -> const wardrobe::Item* {
        for (const wardrobe::Item* i : wardrobe::ItemsOf(category))
            if (i->isDefault)
                return i;
        return nullptr;
    };
    // The default skin colour item must hold at least two colours: the first tints the base slots,
    // the second the shade slots. If an item is not found, its slots stay out of the map and get
    // no "color" entry.
    if (const wardrobe::Item* skin = first("18_SkinColor")) {
        for (const std::string& s : SkinBaseSlots()) colours[s] = wardrobe::ColorOf(skin->colors[0]);
        for (const std::string& s : SkinShadeSlots()) colours[s] = wardrobe::ColorOf(skin->colors[1]);
    }
    if (const wardrobe::Item* up = wardrobe::FindItem("03_HairColor", "00_L"))
        for (const std::string& s : HairUpSlots()) colours[s] = wardrobe::ColorOf(up->colors[0]);
    if (const wardrobe::Item* down = wardrobe::FindItem("03_HairColor", "00_R"))
        for (const std::string& s : HairDownSlots()) colours[s] = wardrobe::ColorOf(down->colors[0]);
    return colours;
}

bool WriteDollOrThrow(const Output& out) {
    const fs::path dir = out.resources / "Doll";
    const std::vector<SkinPieces> skins = AllSkins();

    Atlas atlas;
    Json skinsJson = Json::object();
    for (const SkinPieces& s : skins) {
        Json slots = Json::object();
        std::set<std::string> seen;
        for (const Piece& p : s.pieces) {
            if (!HasSlot(p.slot))
                throw std::logic_error(s.skin + " draws into unknown slot " + p.slot);
            const std::string attachment = AttachmentName(p);
            // Attachments are keyed by slot and name, so a second piece with the same pair would
            // silently replace the first in the JSON.
            if (!seen.insert(p.slot + "/" + attachment).second)
                throw std::logic_error(s.skin + " fills " + p.slot + " twice");
            const std::string region = RegionName(s.skin, p);
            if (!atlas.Add(region, p.paint))
                continue;  // a piece that draws nothing
            const Region& r = *atlas.Find(region);
            const BoneDef& bone = FindBone(SlotOf(p.slot).bone);
            // The offset runs from the bone to the region's centre. Drawing y grows downwards and
            // skeleton y upwards, hence the swapped subtraction: a bone at (100, 200) and a centre
            // at (110, 180) give x 10, y 20.
            const Pt c = r.Centre();
            Json a;
            a["region"] = region;
            a["x"] = R2(c.x - bone.at.x);
            a["y"] = R2(bone.at.y - c.y);
            slots[p.slot][attachment] = std::move(a);
        }
        skinsJson[s.skin] = std::move(slots);
    }
    // Packing waits until every skin has added its regions, because the page loop below reads the
    // page numbers and rectangles it assigns.
    atlas.Pack(2048);

    bool ok = true;
    Json pages = Json::array();
    for (int page = 0; page < atlas.PageCount(); ++page) {
        // The first page has no number and the second is "Doll2.png". A failed page clears ok, but
        // the remaining files are still written.
        const std::string file = page == 0 ? "Doll.png" : "Doll" + std::to_string(page + 1) + ".png";
        const art::Picture picture = atlas.PagePicture(page);
        ok &= Report(dir / file, art::WritePng(Prepare(dir / file), picture));
        Json regions = Json::object();
        for (const Region& r : atlas.Regions())
            if (r.page == page)
                regions[r.name] = Json::array({r.x, r.y, r.Width(), r.Height()});
        // The stated size lets the game read the skeleton without its pages and upload them later.
        pages.push_back({{"file", file},
                         {"size", Json::array({picture.Width(), picture.Height()})},
                         {"regions", std::move(regions)}});
    }

    Json bones = Json::array();
    for (const BoneDef& b : Bones()) {
        Json j;
        j["name"] = b.name;
        // Child bones are stored relative to their parent, a root relative to the drawing origin,
        // both with y flipped. A parent at (50, 80) and a child at (60, 50) give x 10, y 30.
        if (!b.parent.empty()) {
            const BoneDef& p = FindBone(b.parent);
            j["parent"] = b.parent;
            j["x"] = R2(b.at.x - p.at.x);
            j["y"] = R2(p.at.y - b.at.y);
        } else {
            j["x"] = R2(b.at.x);
            j["y"] = R2(-b.at.y);
        }
        bones.push_back(std::move(j));
    }

    const std::map<std::string, Rgb> colours = SetupColours();
    Json slots = Json::array();
    // The array keeps the order of Slots(). Colour and attachment are written only where the slot
    // has them.
    for (const SlotDef& s : Slots()) {
        Json j;
        j["name"] = s.name;
        j["bone"] = s.bone;
        if (auto it = colours.find(s.name); it != colours.end())
            j["color"] = Hex(it->second);
        if (!s.attachment.empty())
            j["attachment"] = s.attachment;
        slots.push_back(std::move(j));
    }

    Json doc;
    doc["atlas"] = std::move(pages);
    doc["bones"] = std::move(bones);
    doc["slots"] = std::move(slots);
    doc["skins"] = std::move(skinsJson);
    doc["animations"] = DollAnimations();
    ok &= WriteText(dir / "Doll.json", doc.dump(1) + "\n");
    return ok;
}

// Turns exceptions into a logged failure, as a generator step must return false. Errors in the
// skin tables are thrown before the first page is written, so they leave existing output
// untouched.
bool WriteDoll(const Output& out) {
    try {
        return WriteDollOrThrow(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: doll: %s\n", e.what());
        return false;
    }
}

const Registrar kDoll("doll", WriteDoll);

}  // namespace
}  // namespace assetgen::doll
