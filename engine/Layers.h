#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// Render layers by index; a node has one, a camera's culling mask has a bit per layer.
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerUI = 5;
inline constexpr int kLayerCharacter = 8;
inline constexpr int kLayerCount = 32;

inline constexpr uint32_t kMaskNothing = 0;
inline constexpr uint32_t kMaskEverything = 0xFFFFFFFFu;

// -1 for a name that is not a layer.
int LayerFromName(std::string_view name);
// Empty for an index that has no name.
std::string_view LayerName(int layer);
// Bits of the named layers; an unknown name is logged and adds nothing.
uint32_t LayerMask(std::initializer_list<std::string_view> names);

constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
}
constexpr bool MaskHas(uint32_t mask, int layer) {
    return (mask & LayerBit(layer)) != 0;
}

}  // namespace engine
