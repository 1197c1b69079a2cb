#pragma once
// The doll's body: the base pieces that skin colours tint, and the body shapes clothes are cut to.
#include <string>
#include <vector>

#include "DollPaint.h"

namespace assetgen::doll {

// A part drawn into one slot: `attachment` defaults to the slot's setup attachment name.
struct Piece {
    std::string slot;
    Painter paint;
    std::string attachment;
};

// The three arm chains: the right arm, and the left arm of body pose 1 (hanging) and pose 2 (akimbo).
enum class Arm { kR, kL1, kL2 };
struct ArmJoints {
    Pt shoulder, elbow, wrist;
    double side;  // -1 right (screen left), +1 left
};
ArmJoints JointsOf(Arm arm);
// Slot name of a layer on an arm: ArmSlot("SHIRT_ARM", Arm::kL1) is "SHIRT_ARM_L1".
std::string ArmSlot(const std::string& layer, Arm arm);
const char* ArmSuffix(Arm arm);

// The outline of one leg (side +1 left, -1 right) from y0 down to y1, grown outward by `grow`;
// reaching y 0 includes the foot. Closed path points.
std::vector<K> LegOutline(double side, double y0, double y1, double grow, bool foot);
// Half widths of the left leg at height y (art space): inner and outer x.
void LegEdges(double y, double& inner, double& outer);
// Half width of the torso at height y, between the armpits and the crotch.
double TorsoHalfWidth(double y);

// The base skin: head, torso, legs and their shading parts (the "default" skin).
std::vector<Piece> BodyPieces();
// The arms and hands of body pose 1 or 2 ("01_Pose/01", "01_Pose/02"), including the hand shapes
// the animations switch to.
std::vector<Piece> PosePieces(int pose);

// Named hand attachments the animations key.
inline constexpr const char* kHandWave = "wave";
inline constexpr const char* kHandPeace = "peace";
inline constexpr const char* kHandYayR = "yay";
inline constexpr const char* kHandYayL = "yay";
inline constexpr const char* kHandThumb = "thumb";

}  // namespace assetgen::doll
