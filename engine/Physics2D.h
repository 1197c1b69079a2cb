#pragma once

namespace engine {

// Settings of the 2D physics solver. The game moves everything with tweens, so nothing steps a
// solver yet; the value is kept for the day one does.
struct Physics2DSettings {
    int velocityIterations = 8;
};

inline Physics2DSettings& Physics2D() {
    static Physics2DSettings settings;
    return settings;
}

}  // namespace engine
