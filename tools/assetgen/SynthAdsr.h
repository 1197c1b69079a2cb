#pragma once

#include <vector>

namespace assetgen {

// Attack, decay to the sustain level, and a release once the gate closes; all times in seconds.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;

    double Length(double gate) const { return gate + release; }
    // The whole envelope, one value per frame of Length(gate), ending exactly at zero.
    std::vector<float> Render(double gate) const;
};

}  // namespace assetgen
