/*
 * Maps layer names to indices and back through one small table, and combines names into a bit
 * mask.
 */
#include "engine/Layers.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

struct NamedLayer {
    std::string_view name;
    int index;
};

constexpr NamedLayer kLayers[] = {
    {"Default", kLayerDefault},
    {"UI", kLayerUI},
    {"Character", kLayerCharacter},
};

}  // namespace

int LayerFromName(std::string_view name) {
    for (const NamedLayer& layer : kLayers) {
        if (layer.name == name)
            return layer.index;
    }
    return -1;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view LayerName(int layer) {
    for (const NamedLayer& named : kLayers) {
        if (named.index == layer)
            return named.name;
    }
    return {};
}

// "Default" and "UI" give bits 0 and 5: 1 | 32 = 33. An empty list gives 0.
uint32_t LayerMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = LayerFromName(name);
        if (layer < 0) {
            // A typo here would silently hide everything on that layer.
            spdlog::warn("render layers: no layer named {:?}", name);
            continue;
        }
        mask |= LayerBit(layer);
    }
    return mask;
}

}  // namespace engine
