/*
 * Holds the tables that describe the doll's rig: bones with their setup positions, slots in draw
 * order, and the groups of slots that share a tint. These tables are built on the first call and
 * handed out by reference, so a reference into them stays good while the program runs. They are
 * tied together only by name: a slot names its bone, a bone its parent, and a tint group its
 * slots, so a renamed entry must be changed everywhere it appears. FindBone throws for an unknown
 * name, while HasSlot just answers false.
 */
#include "DollRig.h"

#include "doll/DollAnimations.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen::doll {

using namespace land;

namespace {
Pt Mirror(Pt p) {
    return {-p.x, p.y};
}
}  // namespace

const std::vector<BoneDef>& Bones() {
    // Positions are absolute, not relative to the parent: the head at y -620 hangs on the neck at
    // -598, an offset of 22 up. The two left arms start at the same shoulder joint and part at the
    // elbow, (78, -476) against (114, -500).
    static const std::vector<BoneDef> bones = {
        {"root", "", {0, 0}},
        {"hips", "root", {0, -420}},
        {"leg_L", "hips", kHipJoint},
        {"leg_R", "hips", Mirror(kHipJoint)},
        {"torso", "hips", {0, -470}},
        {"neck", "torso", {0, kNeckBase}},
        {"head", "neck", {0, -620}},
        // Pigtails swing from where they are tied, high on the sides of the head.
        {"pigtail_L", "head", {96, -770}},
        {"pigtail_R", "head", {-96, -770}},
        {"upperarm_R", "torso", Mirror(kShoulderJoint)},
        {"forearm_R", "upperarm_R", Mirror(kElbow)},
        {"hand_R", "forearm_R", Mirror(kWrist)},
        {"upperarm_L1", "torso", kShoulderJoint},
        {"forearm_L1", "upperarm_L1", kElbow},
        {"hand_L1", "forearm_L1", kWrist},
        {"upperarm_L2", "torso", kShoulderJoint},
        {"forearm_L2", "upperarm_L2", kElbowAkimbo},
        {"hand_L2", "forearm_L2", kWristAkimbo},
    };
    return bones;
}

const BoneDef& FindBone(const std::string& name) {
    for (const BoneDef& b : Bones())
        if (b.name == name)
            return b;
    // The root's empty parent name ends up here too, so a walk up the chain must stop at the root.
    throw std::out_of_range("no doll bone " + name);
}

const std::vector<SlotDef>& Slots() {
    static const std::vector<SlotDef> slots = [] {
        std::vector<SlotDef> s;
        // With setup true the attachment gets the slot's own name; with false the slot starts
        // empty.
        auto add = [&s](const std::string& name, const std::string& bone, bool setup = true) {
            s.push_back({name, bone, setup ? name : std::string()});
        };
        // Behind the body: capes, back hair, pigtails, then wings and bows over the back hair.
        add("BACK_FAR", "torso");
        // In each hair group the _02 pieces come before the _01 ones, so the colour from
        // HairUpSlots lies over the one from HairDownSlots.
        add("BackHair_02B", "head");
        add("BackHair_02", "head");
        add("BackHair_01", "head");
        add("Pigtail_02_L", "pigtail_L");
        add("Pigtail_01_L", "pigtail_L");
        add("Pigtail_02_R", "pigtail_R");
        add("Pigtail_01_R", "pigtail_R");
        add("BACK", "torso");
        // Legs and what is worn on them, inside out.
        add("LEG_L", "leg_L");
        add("KNEE_L", "leg_L");
        add("LEG_R", "leg_R");
        add("KNEE_R", "leg_R");
        add("KNEES", "hips");
        // The torso over the tops of the legs; everything worn goes over both.
        add("TORSO", "torso");
        add("NeckSD", "torso");
        // Trousers follow socks and shoes, so a trouser leg covers both where they overlap, and
        // the hip piece then covers the tops of the trouser legs.
        add("SOCK_L", "leg_L");
        add("SOCK_R", "leg_R");
        add("SHOE_L", "leg_L");
        add("SHOE_R", "leg_R");
        add("PANTS_L", "leg_L");
        add("PANTS_R", "leg_R");
        add("PANTS", "hips");
        // Clothes over the body.
        add("SKIRT", "hips");
        add("DRESS_SKIRT", "hips");
        add("SHIRT", "torso");
        add("DRESS", "torso");
        add("JACKET", "torso");
        add("BAG", "torso");
        // Head, face and everything on it.
        add("HEAD", "head");
        add("Blush", "head");
        add("EYES", "head");
        add("EYEBROWS", "head");
        add("MOUTH", "head");
        add("GLASSES", "head");
        add("BackHairFront", "head");
        add("FrontHair_02B", "head");
        add("FrontHair_02", "head");
        add("FrontHair_01", "head");
        add("Pigtail_Front_02_L", "pigtail_L");
        add("Pigtail_Front_01_L", "pigtail_L");
        add("Pigtail_Front_02_R", "pigtail_R");
        add("Pigtail_Front_01_R", "pigtail_R");
        // Ties and ribbons that come with a hairstyle; untinted, unlike the hair itself.
        add("HAIR_DECO", "head");
        add("HEAD_ACC", "head");
        // Arms last, so a raised hand passes in front of the face and hair. Upper pieces of every
        // layer first, then the lower ones, so a bent elbow never shows skin over a sleeve.
        add("SHOULDER_R", "upperarm_R");
        add("SHIRT_ARM_R", "upperarm_R");
        add("DRESS_ARM_R", "upperarm_R");
        add("JACKET_ARM_R", "upperarm_R");
        add("FOREARM_R", "forearm_R");
        add("SHIRT_FOREARM_R", "forearm_R");
        add("DRESS_FOREARM_R", "forearm_R");
        add("JACKET_FOREARM_R", "forearm_R");
        add("HAND_Pose01_01_R", "hand_R");
        add("HAND_Pose01_02_R", "hand_R");
        add("HAND_Pose02_R", "hand_R");
        // This hand and the three below start empty, so that in the setup pose they do not cover
        // the Pose01 and Pose02 hands.
        add("HAND_Pose03_R", "hand_R", false);
        add("HAND_Anim01_R", "hand_R", false);
        add("HAND_Anim02_R", "hand_R", false);
        add("HAND_Anim03_R", "hand_R", false);
        add("SHOULDER_L1", "upperarm_L1");
        add("SHIRT_ARM_L1", "upperarm_L1");
        add("DRESS_ARM_L1", "upperarm_L1");
        add("JACKET_ARM_L1", "upperarm_L1");
        add("FOREARM_L1", "forearm_L1");
        add("SHIRT_FOREARM_L1", "forearm_L1");
        add("DRESS_FOREARM_L1", "forearm_L1");
        add("JACKET_FOREARM_L1", "forearm_L1");
        add("HAND_Pose01_01_L1", "hand_L1");
        add("HAND_Pose01_02_L1", "hand_L1");
        // Spelled without the 1 although it hangs on hand_L1; SkinBaseSlots uses the same
        // spelling.
        add("HAND_Anim03_L", "hand_L1", false);
        // The second left arm has slots for dress sleeves but none for shirts or jackets.
        add("SHOULDER_L2", "upperarm_L2");
        add("DRESS_ARM_L2", "upperarm_L2");
        add("FOREARM_L2", "forearm_L2");
        add("DRESS_FOREARM_L2", "forearm_L2");
        add("HAND_Pose02_L2", "hand_L2");
        return s;
    }();
    return slots;
}

bool HasSlot(const std::string& name) {
    const auto& s = Slots();
    return std::any_of(s.begin(), s.end(), [&](const SlotDef& d) { return d.name == name; });
}

const std::vector<std::string>& SkinBaseSlots() {
    // Includes the hands that start empty, so they can already carry the skin's tint when an
    // animation shows them.
    static const std::vector<std::string> slots = {
        "HEAD",          "TORSO",         "SHOULDER_L1",       "SHOULDER_L2",      "SHOULDER_R",
        "FOREARM_L1",    "FOREARM_L2",    "FOREARM_R",         "HAND_Pose01_01_L1", "HAND_Pose01_01_R",
        "HAND_Anim01_R", "HAND_Anim02_R", "HAND_Anim03_L",     "HAND_Anim03_R",     "HAND_Pose02_R",
        "HAND_Pose03_R", "HAND_Pose02_L2", "LEG_L",            "LEG_R"};
    return slots;
}

const std::vector<std::string>& SkinShadeSlots() {
    // Each of these comes after its base piece in Slots(), NeckSD after TORSO for instance, so its
    // own tint shows on top.
    static const std::vector<std::string> slots = {"Blush", "NeckSD", "HAND_Pose01_02_L1", "HAND_Pose01_02_R",
                                                   "KNEES", "KNEE_L", "KNEE_R"};
    return slots;
}

const std::vector<std::string>& HairUpSlots() {
    static const std::vector<std::string> slots = {"FrontHair_01", "BackHair_01",        "Pigtail_01_L",
                                                   "Pigtail_01_R", "Pigtail_Front_01_R", "Pigtail_Front_01_L"};
    return slots;
}

const std::vector<std::string>& HairDownSlots() {
    // BackHairFront belongs to this group although its name has no _02.
    static const std::vector<std::string> slots = {
        "FrontHair_02",  "BackHair_02",   "BackHairFront",      "Pigtail_02_L",      "Pigtail_02_R",
        "FrontHair_02B", "BackHair_02B",  "Pigtail_Front_02_R", "Pigtail_Front_02_L"};
    return slots;
}

const std::vector<std::string>& AnimationTable() {
    // Passed through, not copied, so an index here means the same animation as in the shared
    // table.
    return SimpleDoll::Tool::DollAnimationTracks();
}

}  // namespace assetgen::doll
