#pragma once
// The doll's animation table, shared by the asset generator that writes the animations and the
// stage that plays them: 0 idle (looping); 1..3 the poses played once and held; 4..6 the same
// poses looping or returning to idle.
#include <string>
#include <vector>

namespace SimpleDoll::Tool {

inline const std::vector<std::string>& DollAnimationTracks() {
    static const std::vector<std::string> names = {"idle",      "wave",       "peace",   "yay",
                                                   "wave_loop", "peace_loop", "yay_loop"};
    return names;
}

}  // namespace SimpleDoll::Tool
