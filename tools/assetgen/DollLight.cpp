// The light behind the doll: a small skeleton ("Doll/CharacterLight.json" in the built-in resource
// folder) whose animation "animation" loops a soft glow, slowly turning rays and twinkling sparkles.
#include <cmath>
#include <nlohmann/json.hpp>

#include "ArtCore.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen::doll {
namespace {

using Json = nlohmann::ordered_json;

// Page width: the two 256 px sprites side by side. The height of 320 given to Render is 256 plus
// the 64 px row that holds the sparkle.
constexpr int kPage = 512;
constexpr double kLoop = 6.0;  // seconds

void Glow(cairo_t* cr) {
    // 256 x 256 at (0, 0).
    art::CirclePath(cr, 128, 128, 127);
    art::FillRadial(cr, 128, 128, 127,
                    {{0, {1, 1, 1}, 0.95}, {0.3, {1, 0.93, 0.86}, 0.7}, {0.65, palette::kPink, 0.25}, {1, palette::kPink, 0}});
}

void Rays(cairo_t* cr) {
    // 256 x 256 at (256, 0): eight soft beams from the middle.
    const double cx = 384, cy = 128;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4, w = 0.17;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 127, a - w, a + w);
        cairo_close_path(cr);
        art::FillRadial(cr, cx, cy, 127, {{0, {1, 1, 1}, 0.8}, {0.5, {1, 0.95, 0.8}, 0.35}, {1, {1, 0.95, 0.8}, 0}});
    }
}

void SparkleSprite(cairo_t* cr) {
    // 64 x 64 at (0, 256).
    art::Glow(cr, 32, 288, 30, {1, 1, 1}, 0.5);
    art::SparklePath(cr, 32, 288, 28, 0.18);
    art::FillRadial(cr, 32, 288, 28, {{0, {1, 1, 1}}, {0.6, palette::kGold}, {1, palette::kGold, 0.6}});
}

// One timeline key with a single value. Each inner pair starts with a string, so nlohmann builds
// an object from them and not a nested array.
Json Key(double t, const char* field, double v) {
    return {{"time", t}, {field, v}};
}

bool WriteLight(const Output& out) {
    const fs::path dir = out.resources / "Doll";
    const art::Picture page = art::Render(kPage, 320, false, [](cairo_t* cr) {
        Glow(cr);
        Rays(cr);
        SparkleSprite(cr);
    });
    bool ok = Report(dir / "CharacterLight.png", art::WritePng(Prepare(dir / "CharacterLight.png"), page));

    Json doc;
    // Rectangles are x, y, width, height and must match where the three painters draw; moving a
    // sprite means changing both.
    doc["atlas"] = Json::array({{{"file", "CharacterLight.png"},
                                 {"regions",
                                  {{"glow", {0, 0, 256, 256}}, {"rays", {256, 0, 256, 256}}, {"sparkle", {0, 256, 64, 64}}}}}});
    Json bones = Json::array({{{"name", "root"}}, {{"name", "rays"}, {"parent", "root"}}, {{"name", "glow"}, {"parent", "root"}}});
    Json slots = Json::array({{{"name", "rays"}, {"bone", "rays"}, {"color", "FFFFFFB0"}, {"attachment", "rays"}},
                              {{"name", "glow"}, {"bone", "glow"}, {"attachment", "glow"}}});
    Json skin;
    skin["rays"]["rays"] = {{"width", 1100}, {"height", 1100}};
    skin["glow"]["glow"] = {{"width", 900}, {"height", 900}};

    // Sparkles on a loose ring round the doll, each twinkling once per loop at its own moment.
    const double spots[][2] = {{-300, 260}, {320, 180}, {-250, -120}, {280, -260}, {-60, 400}, {120, -380}};
    Json animBones;
    Json animSlots;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "sparkle" + std::to_string(i + 1);
        bones.push_back({{"name", name}, {"parent", "root"}, {"x", spots[i][0]}, {"y", spots[i][1]}});
        slots.push_back({{"name", name}, {"bone", name}, {"color", "FFFFFF00"}, {"attachment", "sparkle"}});
        skin[name]["sparkle"] = {{"region", "sparkle"}, {"width", 72}, {"height", 72}};
        // Starts are one second apart: sparkle1 runs from 0 to 1, sparkle6 from 5 to 6. Those two
        // therefore get a doubled key at 0 or at kLoop, with the same transparent colour in both
        // copies.
        const double t0 = i * kLoop / 6, mid = t0 + 0.5, end = t0 + 1.0;  // ends by kLoop
        auto c = [](double t, const char* hex) { return Json{{"time", t}, {"color", hex}}; };
        Json color = Json::array({c(0, "FFFFFF00"), c(t0, "FFFFFF00"), c(mid, "FFFFFFFF"), c(end, "FFFFFF00"),
                                  c(kLoop, "FFFFFF00")});
        animSlots[name]["color"] = std::move(color);
        // The angle jumps from -90 back to 0 when the loop restarts, but each sparkle is fully
        // transparent at both ends, so the jump is not seen.
        animBones[name]["rotate"] = Json::array({Key(0, "angle", 0), Key(kLoop, "angle", -90)});
    }
    // Eight rays 45 degrees apart: a 45 degree turn per loop joins up seamlessly.
    animBones["rays"]["rotate"] = Json::array({Key(0, "angle", 0), Key(kLoop, "angle", -45)});
    Json pulse = Json::array();
    for (double t : {0.0, kLoop / 4, kLoop / 2, 3 * kLoop / 4, kLoop}) {
        // t in quarters of the loop, rounded so that a tiny division error cannot change the
        // parity: the scales are 1, 1.08, 1, 1.08, 1, which is two pulses, and the equal ends join
        // up.
        const double s = (static_cast<int>(std::lround(t / (kLoop / 4))) % 2) ? 1.08 : 1.0;
        Json k = {{"time", t}, {"x", s}, {"y", s}};
        // A curve shapes the way to the next key, so the last key has none.
        if (t < kLoop)
            k["curve"] = Json::array({0.42, 0, 0.58, 1});
        pulse.push_back(std::move(k));
    }
    animBones["glow"]["scale"] = std::move(pulse);

    doc["bones"] = std::move(bones);
    doc["slots"] = std::move(slots);
    doc["skins"] = {{"default", std::move(skin)}};
    doc["animations"] = {{"animation", {{"bones", std::move(animBones)}, {"slots", std::move(animSlots)}}}};
    // &= keeps an earlier failure while the JSON is still written, so the result is true only when
    // both files succeed.
    ok &= WriteText(dir / "CharacterLight.json", doc.dump(1) + "\n");
    return ok;
}

// WriteLight has internal linkage; this object hands it out by name while static objects are being
// initialised.
const Registrar kLight("doll-light", WriteLight);

}  // namespace
}  // namespace assetgen::doll
