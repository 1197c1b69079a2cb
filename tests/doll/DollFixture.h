/*
 * Writes a skeleton and a catalog as JSON text and loads both into a scene, so that doll code can
 * run without asset files on disk. The two texts are tied by name: an item wears the skin called
 * "category/item", so a skin added to one needs its item in the other. Fixture points the global
 * services at its own members, brings up the catalog, then the skeleton and the doll; a test then
 * advances time with Steps and reads the result through Pos, Current and Shown.
 */
#pragma once

// A small doll for tests: a skeleton with every colour-group slot and a few wearable slots, part
// skins for a handful of catalog items, two pose skins and seven animations; and a catalog of all
// 18 categories that matches it.
#include <memory>
#include <string>

#include "doll/CategoryController.h"
#include "doll/CharacterController.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GlobalState.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonRenderer.h"

namespace dolltest {

// The colour slots are taken from CharacterController's own lists, so each slot named there exists
// here even when those lists change.
inline std::string SkeletonJson() {
    std::string slots;
    // Adds the separating comma before every slot but the first. Without an attachment the key is
    // left out, so the colour slots start empty.
    auto slot = [&](const std::string& name, const std::string& attachment = "") {
        if (!slots.empty())
            slots += ",";
        slots += "{\"name\":\"" + name + "\",\"bone\":\"root\"" +
                 (attachment.empty() ? "" : ",\"attachment\":\"" + attachment + "\"") + "}";
    };
    for (const char* s : SimpleDoll::CharacterController::kSkinBaseSlots) slot(s);
    for (const char* s : SimpleDoll::CharacterController::kSkinShadingSlots) slot(s);
    for (const char* s : SimpleDoll::CharacterController::kHairUpSlots) slot(s);
    for (const char* s : SimpleDoll::CharacterController::kHairDownSlots) slot(s);
    // Each wearable slot names an attachment equal to its own name, the same name that part uses
    // in the skins.
    for (const char* s : {"hair", "dress", "shirt", "skirt", "pants", "arms"}) slot(s, s);
    // Every skin for a slot uses one attachment name and differs only in its region: hair 01 shows
    // "r" and hair 02 shows "s", which lets a test tell them apart.
    auto part = [](const char* slotName, const char* region) {
        return std::string("{\"") + slotName + "\":{\"" + slotName + "\":{\"region\":\"" + region +
               "\",\"width\":10,\"height\":10}}}";
    };
    // Some catalog items, such as 09_Jacket/01, have no skin here. Each animation ends at its own
    // angle, for example 10 for pose1 and 11 for pose1b; idle lasts one second and the poses half
    // a second.
    return std::string(R"({"atlas":[{"file":"page.png","regions":{"r":[0,0,8,8],"s":[8,0,8,8]}}],)") +
           R"("bones":[{"name":"root"}],"slots":[)" + slots + "]," + R"("skins":{)" +
           "\"02_Hair/01\":" + part("hair", "r") + ",\"02_Hair/02\":" + part("hair", "s") +
           ",\"07_Dress/01\":" + part("dress", "r") + ",\"07_Dress/Hermione01_Gown\":" + part("dress", "s") +
           ",\"08_Shirt/01\":" + part("shirt", "r") + ",\"08_Shirt/02\":" + part("shirt", "s") +
           ",\"10_Skirt/01\":" + part("skirt", "r") + ",\"11_Pants/01\":" + part("pants", "r") +
           ",\"11_Pants/02\":" + part("pants", "s") + ",\"01_Pose/01\":" + part("arms", "r") +
           ",\"01_Pose/02\":" + part("arms", "s") + "}," +
           R"("animations":{)"
           R"("idle":{"bones":{"root":{"rotate":[{"time":0},{"time":1,"angle":2}]}}},)"
           R"("pose1":{"bones":{"root":{"rotate":[{"time":0},{"time":0.5,"angle":10}]}}},)"
           R"("pose2":{"bones":{"root":{"rotate":[{"time":0},{"time":0.5,"angle":20}]}}},)"
           R"("pose3":{"bones":{"root":{"rotate":[{"time":0},{"time":0.5,"angle":30}]}}},)"
           R"("pose1b":{"bones":{"root":{"rotate":[{"time":0},{"time":0.5,"angle":11}]}}},)"
           R"("pose2b":{"bones":{"root":{"rotate":[{"time":0},{"time":0.5,"angle":21}]}}},)"
           R"("pose3b":{"bones":{"root":{"rotate":[{"time":0},{"time":0.5,"angle":31}]}}}}})";
}

inline std::string CatalogJson() {
    // extra is raw JSON placed after the cost, so it must bring its own leading comma.
    auto item = [](const char* cat, const char* name, bool def, int cost = 0, const char* extra = "") {
        return std::string("{\"itemName\":\"") + name + "\",\"categoryName\":\"" + cat +
               "\",\"isShow\":true," + "\"isDefault\":" + (def ? "true" : "false") +
               ",\"cost\":" + std::to_string(cost) + extra + "}";
    };
    auto category = [](const char* name, const std::string& items) {
        return std::string("{\"categoryName\":\"") + name + "\",\"listItem\":[" + items + "]}";
    };
    // Categories with two free items and no default, so nothing from them is worn until a test
    // puts it on.
    const char* plain[] = {"04_Eyebrows", "05_Eyes",    "06_Mouth", "12_Socks", "13_Shoes",
                           "14_HeadAccs", "15_Glasses", "16_Bag",   "17_Back"};
    // Hair 01, the two 00 hair colours, shirt 01 and pants 01 are defaults, but no dress or skirt
    // is, so the default outfit is a shirt with pants. The categories are not in number order:
    // 04_Eyebrows comes after 11_Pants, so a category must be found by its name and not by its
    // index.
    std::string text =
        "[" + category("01_Pose", item("01_Pose", "01", false) + "," + item("01_Pose", "02", false)) + "," +
        category("02_Hair", item("02_Hair", "01", true) + "," + item("02_Hair", "02", false, 200)) + "," +
        category(
            "03_HairColor",
            item("03_HairColor", "00_L", true, 0, ",\"posCell\":1,\"colorData\":[\"10,20,30,255\"]") + "," +
                item("03_HairColor", "00_R", true, 0, ",\"posCell\":2,\"colorData\":[\"40,50,60,255\"]") +
                "," +
                item("03_HairColor", "01_L", false, 0, ",\"posCell\":1,\"colorData\":[\"200,0,0,255\"]") +
                "," +
                item("03_HairColor", "01_R", false, 0, ",\"posCell\":2,\"colorData\":[\"0,200,0,255\"]")) +
        "," +
        category("07_Dress", item("07_Dress", "01", false, 800) + "," +
                                 item("07_Dress", "Hermione01_Gown", false, 2400)) +
        "," + category("08_Shirt", item("08_Shirt", "01", true) + "," + item("08_Shirt", "02", false)) + "," +
        category("09_Jacket", item("09_Jacket", "01", false)) + "," +
        category("10_Skirt", item("10_Skirt", "01", false)) + "," +
        category("11_Pants", item("11_Pants", "01", true) + "," + item("11_Pants", "02", false));
    for (const char* c : plain) text += "," + category(c, item(c, "01", false) + "," + item(c, "02", false));
    std::string skins;
    // Each row is one skin tone, the base colour first and the shading colour second.
    const char* tones[][2] = {{"255,220,200,255", "240,180,170,255"},
                              {"230,190,160,255", "210,150,130,255"},
                              {"190,140,110,255", "170,110,90,255"},
                              {"120,80,60,255", "100,60,45,255"}};
    for (int i = 0; i < 4; ++i) {
        // Names run from "01" to "04", and the first is the default.
        const std::string name = "0" + std::to_string(i + 1);
        skins +=
            (i ? "," : "") +
            item("18_SkinColor", name.c_str(), i == 0, 0,
                 (std::string(",\"colorData\":[\"") + tones[i][0] + "\",\"" + tones[i][1] + "\"]").c_str());
    }
    text += "," + category("18_SkinColor", skins) + "]";
    return text;
}

// Scene with the data store, the catalog and one doll dressed from its stored (or default) outfit.
struct Fixture {
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    engine::Scene scene;
    // The three raw pointers do not own anything: the components belong to nodes of the scene.
    SimpleDoll::CategoryController* catalog = nullptr;
    SimpleDoll::CharacterController* doll = nullptr;
    skeleton::SkeletonRenderer* renderer = nullptr;
    std::shared_ptr<skeleton::SkeletonData> data;

    Fixture() {
        // Clears what an earlier test left before the services are set; done later, it would act
        // on the pointers installed just below.
        ResetGlobalState();
        Services().prefs = &prefs;
        Services().reachability = &online;
        engine::Scene::SetCurrent(&scene);
        engine::Node* catalogNode = scene.CreateNode("Catalog");
        // Kept inactive until the text is set, because the controller builds its catalog when it
        // wakes.
        catalogNode->SetActive(false);
        catalog = catalogNode->AddComponent<SimpleDoll::CategoryController>();
        catalog->_dataDefault = CatalogJson();
        catalogNode->SetActive(true);

        auto loaded = skeleton::SkeletonData::LoadFromText(SkeletonJson(), ".");
        // A mistake in the skeleton text stops the test here with the loader's own message.
        if (!loaded)
            throw std::runtime_error(loaded.error);
        data = loaded.data;
        engine::Node* dollNode = scene.CreateNode("Doll");
        // The renderer is already on the node when the doll component is added next to it.
        renderer = dollNode->AddComponent<skeleton::SkeletonRenderer>(data);
        doll = dollNode->AddComponent<SimpleDoll::CharacterController>();
        // These settings go in before the scene is first stepped. tracks lists the animations of
        // SkeletonJson by index: 0 is idle, 1 to 3 the plain poses, 4 to 6 the "b" ones.
        doll->isGetDataMain = true;
        doll->tracks = {"idle", "pose1", "pose2", "pose3", "pose1b", "pose2b", "pose3b"};
    }
    ~Fixture() { ResetGlobalState(); }
    // Each step is a sixtieth of a second, so 30 steps play a half-second pose to its end.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
    }
    // Positions count from 1, so Pos(7) reads index 6, the dress; one outside the outfit throws.
    std::string Pos(int position) const { return doll->combinedSkins.at(static_cast<size_t>(position - 1)); }
    // Looks at track 0 only and gives an empty name when nothing plays there.
    std::string Current() const {
        auto* e = renderer->GetAnimationState().GetCurrent(0);
        return e ? e->GetAnimation().name : "";
    }
    // A slot name the skeleton does not have also reads as "empty", so a misspelt name can pass a
    // check for an empty slot.
    const char* Shown(const char* slot) const {
        auto* s = renderer->GetSkeleton().FindSlot(slot);
        return s && s->attachment ? "shown" : "empty";
    }
};

}  // namespace dolltest
