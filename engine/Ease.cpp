/*
 * Turns tween progress into eased progress through a table of plain functions, one row per
 * enumerator. Each family but linear supplies an in and an out curve, and most in-out forms are
 * joined from such a pair by Mirror. Evaluate settles both ends itself, so a table function is
 * entered only with t strictly between 0 and 1. Lookups by name and by value read the same table.
 */
#include "engine/Ease.h"

#include <array>
#include <cmath>

#include "engine/Math.h"

namespace engine {
namespace {

using EaseFunction = float (*)(float);

// The in-out form of every family: the in curve on the first half, the out curve on the second.
template <EaseFunction In, EaseFunction Out>
float Mirror(float t) {
    // With the quad curves, 0.25 gives In(0.5) / 2 = 0.125 and 0.75 gives Out(0.5) / 2 + 0.5 =
    // 0.875. At 0.5 the second branch calls Out(0), so an out curve must start at 0 or the halves
    // would not meet.
    return t < 0.5f ? In(2 * t) * 0.5f : Out(2 * t - 1) * 0.5f + 0.5f;
}

namespace linear {
float None(float t) {
    return t;
}
}  // namespace linear

namespace sine {
float In(float t) {
    return 1 - std::cos(t * (kPi / 2));
}
float Out(float t) {
    return std::sin(t * (kPi / 2));
}
float InOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1);
}
}  // namespace sine

namespace quad {
float In(float t) {
    return t * t;
}
float Out(float t) {
    // Equal to 1 - (1 - t)^2, so 0.5 gives 0.75.
    return -t * (t - 2);
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace quad

namespace cubic {
float In(float t) {
    return t * t * t;
}
float Out(float t) {
    const float s = t - 1;
    return s * s * s + 1;
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace cubic

namespace quart {
float In(float t) {
    return t * t * t * t;
}
float Out(float t) {
    const float s = t - 1;
    // An even power loses the sign of s, so it is subtracted from 1; the odd powers in cubic and
    // quint stay negative and are added.
    return 1 - s * s * s * s;
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace quart

namespace quint {
float In(float t) {
    return t * t * t * t * t;
}
float Out(float t) {
    const float s = t - 1;
    return s * s * s * s * s + 1;
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace quint

namespace expo {
// 2^(10(t-1)) is 2^-10 at 0, not 0: the ends are pinned as in the classic equations.
float In(float t) {
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}
float Out(float t) {
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace expo

namespace circ {
float In(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float Out(float t) {
    const float s = t - 1;
    return std::sqrt(1 - s * s);
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace circ

namespace back {
constexpr float kOvershoot = 1.70158f;
// Mirror halves the height of each curve, so the in-out pair needs a larger constant, about 2.595.
// InWith then dips to about -0.2, which halves to the same -0.1 that In reaches with kOvershoot.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

// The overshoot is an argument, not a template parameter: clang 14 (the fuzz build) has no
// floating-point template parameters.
float InWith(float t, float s) {
    // Negative while t is below s / (s + 1), about 0.63 for kOvershoot: this is the pull backwards
    // before the move.
    return t * t * ((s + 1) * t - s);
}
float OutWith(float t, float s) {
    const float u = t - 1;
    return u * u * ((s + 1) * u + s) + 1;
}
float In(float t) {
    return InWith(t, kOvershoot);
}
float Out(float t) {
    return OutWith(t, kOvershoot);
}
float InMore(float t) {
    return InWith(t, kInOutOvershoot);
}
float OutMore(float t) {
    return OutWith(t, kInOutOvershoot);
}
float InOut(float t) {
    return Mirror<InMore, OutMore>(t);
}
}  // namespace back

namespace elastic {
// Amplitude 1, so the phase shift is a quarter period.
float InWith(float t, float period) {
    // The sine does not vanish at the far end of the decay: with period 0.3 the formula would give
    // about -0.0005 at t = 0.
    if (t == 0 || t == 1)
        return t;
    const float s = t - 1;
    return -std::exp2(10 * s) * std::sin((s - period / 4) * (2 * kPi) / period);
}
float OutWith(float t, float period) {
    if (t == 0 || t == 1)
        return t;
    return std::exp2(-10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}
float In(float t) {
    return InWith(t, 0.3f);
}
float Out(float t) {
    return OutWith(t, 0.3f);
}
// Mirror plays each half in half the time, so a period of 0.45 lasts 0.225 of the whole tween.
float InLong(float t) {
    return InWith(t, 0.45f);
}
float OutLong(float t) {
    return OutWith(t, 0.45f);
}
float InOut(float t) {
    return Mirror<InLong, OutLong>(t);
}
}  // namespace elastic

namespace bounce {
float Out(float t) {
    // Four parabolas of the same steepness, where k is 2.75 squared so that the first reaches 1 at
    // t = 1 / 2.75. Each later one is shifted to its own lowest point and raised so that it meets
    // its neighbours at 1. For example, 0.5 falls in the second: t becomes about -0.045 and the
    // result is about 0.766.
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f)
        return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float In(float t) {
    // The out curve run backwards and upside down, so the small bounces come first.
    return 1 - Out(1 - t);
}
float InOut(float t) {
    return Mirror<In, Out>(t);
}
}  // namespace bounce

struct Entry {
    Ease ease;
    std::string_view name;
    EaseFunction function;
};

// A forgotten row leaves a zeroed entry at the end, whose ease reads as Linear, so the order check
// below also catches a short table at compile time.
constexpr std::array<Entry, kEaseCount> kEntries{{
    {Ease::Linear, "Linear", linear::None},
    {Ease::InSine, "InSine", sine::In},
    {Ease::OutSine, "OutSine", sine::Out},
    {Ease::InOutSine, "InOutSine", sine::InOut},
    {Ease::InQuad, "InQuad", quad::In},
    {Ease::OutQuad, "OutQuad", quad::Out},
    {Ease::InOutQuad, "InOutQuad", quad::InOut},
    {Ease::InCubic, "InCubic", cubic::In},
    {Ease::OutCubic, "OutCubic", cubic::Out},
    {Ease::InOutCubic, "InOutCubic", cubic::InOut},
    {Ease::InQuart, "InQuart", quart::In},
    {Ease::OutQuart, "OutQuart", quart::Out},
    {Ease::InOutQuart, "InOutQuart", quart::InOut},
    {Ease::InQuint, "InQuint", quint::In},
    {Ease::OutQuint, "OutQuint", quint::Out},
    {Ease::InOutQuint, "InOutQuint", quint::InOut},
    {Ease::InExpo, "InExpo", expo::In},
    {Ease::OutExpo, "OutExpo", expo::Out},
    {Ease::InOutExpo, "InOutExpo", expo::InOut},
    {Ease::InCirc, "InCirc", circ::In},
    {Ease::OutCirc, "OutCirc", circ::Out},
    {Ease::InOutCirc, "InOutCirc", circ::InOut},
    {Ease::InBack, "InBack", back::In},
    {Ease::OutBack, "OutBack", back::Out},
    {Ease::InOutBack, "InOutBack", back::InOut},
    {Ease::InElastic, "InElastic", elastic::In},
    {Ease::OutElastic, "OutElastic", elastic::Out},
    {Ease::InOutElastic, "InOutElastic", elastic::InOut},
    {Ease::InBounce, "InBounce", bounce::In},
    {Ease::OutBounce, "OutBounce", bounce::Out},
    {Ease::InOutBounce, "InOutBounce", bounce::InOut},
}};

// The table is indexed by the enumerator, so its order must follow the enumeration.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        if (static_cast<std::size_t>(kEntries[i].ease) != i)
            return false;
    }
    return true;
}
static_assert(InEnumOrder());

const Entry* Find(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A negative value converts to a huge index, so this one comparison rejects both sides of the
    // range.
    return index < kEntries.size() ? &kEntries[index] : nullptr;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pinning the ends keeps a finished tween exactly on its target whatever the curve's rounding.
    if (!(t > 0))
        return 0;  // also NaN
    if (t >= 1)
        return 1;
    const Entry* entry = Find(ease);
    // A value outside the enumeration eases linearly.
    return entry ? entry->function(t) : t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const Entry& entry : kEntries) {
        if (entry.name == name)
            return entry.ease;
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    const Entry* entry = Find(ease);
    return entry ? entry->name : std::string_view{};
}

}  // namespace engine
