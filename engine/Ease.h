#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Robert Penner's easing curves; the enumerator names are also the names used in data.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr std::size_t kEaseCount = static_cast<std::size_t>(Ease::InOutBounce) + 1;

// Used by every tween that names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1. t is clamped, so every ease gives exactly 0 at 0 and exactly 1 at 1;
// Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

// Names match the enumerators exactly ("OutQuad"); lookup is case-sensitive.
std::optional<Ease> EaseFromName(std::string_view name);
// Empty for a value outside the enumeration.
std::string_view EaseName(Ease ease);

}  // namespace engine
