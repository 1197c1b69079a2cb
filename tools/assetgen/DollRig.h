#pragma once
// The doll's rig: where its bones sit, which slots it has in draw order, and the landmarks every
// piece of art is drawn against.
//
// All doll art is drawn in one "art space": pixels, x to the right, y DOWN, origin between the feet,
// so a shirt is drawn exactly where it sits on the body. Skeleton space is the same with y up.
// Bones have no setup rotation, so an attachment's offset is its art position minus its bone's.
#include <string>
#include <vector>

#include "Paint.h"

namespace assetgen::doll {

struct Pt {
    double x = 0, y = 0;
};

inline Pt Lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Landmarks in art space (y down, feet at 0). About 850 px from the soles to the top of the head.
namespace land {
inline constexpr double kHeadTop = -848;
inline constexpr Pt kSkull{0, -736};  // centre of the round skull
inline constexpr double kSkullR = 112;
inline constexpr double kChin = -612;
inline constexpr Pt kEyeL{46, -684};  // the doll's left eye (screen right)
inline constexpr double kBrowY = -738;
inline constexpr double kMouthY = -640;
inline constexpr double kNeckHalf = 17;
inline constexpr double kNeckBase = -598;
inline constexpr double kShoulderY = -584;
inline constexpr double kWaistY = -482;
inline constexpr double kWaistHalf = 41;
inline constexpr double kHipY = -420;
inline constexpr double kHipHalf = 57;
inline constexpr double kCrotchY = -390;
inline constexpr double kKneeY = -236;
inline constexpr double kAnkleY = -44;
// Arms: side s is +1 for the doll's left (screen right), -1 for its right.
inline constexpr Pt kShoulderJoint{64, -578};
inline constexpr Pt kElbow{78, -476};
inline constexpr Pt kWrist{86, -384};
// The left arm of the second body pose rests its hand on the hip.
inline constexpr Pt kElbowAkimbo{114, -500};
inline constexpr Pt kWristAkimbo{66, -446};
inline constexpr double kUpperArmR0 = 14, kUpperArmR1 = 11, kForearmR1 = 9;
inline constexpr Pt kHipJoint{28, -412};
}  // namespace land

inline constexpr double kLine = 3.6;    // outline width of every piece
inline constexpr double kDetail = 2.2;  // inner lines (folds, seams, strands)

struct BoneDef {
    std::string name;
    std::string parent;  // empty for the root
    Pt at;               // setup position in art space
};

// Parents come before children.
const std::vector<BoneDef>& Bones();
const BoneDef& FindBone(const std::string& name);

struct SlotDef {
    std::string name;
    std::string bone;
    std::string attachment;  // setup attachment name; empty for slots only animations fill
};

// In draw order, back to front.
const std::vector<SlotDef>& Slots();
bool HasSlot(const std::string& name);

// The slots each colour item tints, in the order the doll sets them.
const std::vector<std::string>& SkinBaseSlots();
const std::vector<std::string>& SkinShadeSlots();
const std::vector<std::string>& HairUpSlots();
const std::vector<std::string>& HairDownSlots();

// Names of the doll's animations, index = `tracks` entry.
const std::vector<std::string>& AnimationTable();

}  // namespace assetgen::doll
