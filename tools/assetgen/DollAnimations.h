#pragma once
// The doll's animations in the skeleton format: idle, the three poses held, and the three poses that
// return to their start (for looping or going back to idle). Names are AnimationTable()'s.
#include <nlohmann/json.hpp>

namespace assetgen::doll {

nlohmann::ordered_json DollAnimations();

}  // namespace assetgen::doll
