/*
 * Compares easing curves with independently worked numbers, then checks that names and enum values
 * convert both ways. A table gives the interior values, while loops over the indices below
 * kEaseCount cover the ends, clamping, continuity and names. Those loops turn an index into an
 * Ease by a plain cast, so they rely on the enumerators running from zero without gaps.
 */
#include "engine/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace engine {
namespace {

Ease EaseAt(std::size_t index) {
    return static_cast<Ease>(index);
}

// The order of expected must match kTimes in MatchesClosedFormsInside, which pairs the two by
// index.
struct Sample {
    Ease ease;
    std::array<float, 3> expected;  // at t = 0.25, 0.5, 0.75
};

// Written out from the closed-form equations, not from Evaluate.
constexpr Sample kSamples[] = {
    {Ease::Linear, {0.25f, 0.5f, 0.75f}},
    {Ease::InSine, {0.07612047f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f}},
    {Ease::InQuad, {0.0625f, 0.25f, 0.5625f}},
    {Ease::OutQuad, {0.4375f, 0.75f, 0.9375f}},
    {Ease::InOutQuad, {0.125f, 0.5f, 0.875f}},
    {Ease::InCubic, {0.015625f, 0.125f, 0.421875f}},
    {Ease::OutCubic, {0.578125f, 0.875f, 0.984375f}},
    {Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f}},
    {Ease::InQuart, {0.00390625f, 0.0625f, 0.3164062f}},
    {Ease::OutQuart, {0.6835938f, 0.9375f, 0.9960938f}},
    {Ease::InOutQuart, {0.03125f, 0.5f, 0.96875f}},
    {Ease::InQuint, {0.0009765625f, 0.03125f, 0.2373047f}},
    {Ease::OutQuint, {0.7626953f, 0.96875f, 0.9990234f}},
    {Ease::InOutQuint, {0.015625f, 0.5f, 0.984375f}},
    {Ease::InExpo, {0.005524272f, 0.03125f, 0.1767767f}},
    {Ease::OutExpo, {0.8232233f, 0.96875f, 0.9944757f}},
    {Ease::InOutExpo, {0.015625f, 0.5f, 0.984375f}},
    {Ease::InCirc, {0.03175416f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, {0.0669873f, 0.5f, 0.9330127f}},
    {Ease::InBack, {-0.06413656f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, {0.8174097f, 1.087697f, 1.064137f}},
    {Ease::InOutBack, {-0.09968184f, 0.5f, 1.099682f}},
    {Ease::InElastic, {-0.005524272f, -0.015625f, 0.08838835f}},
    {Ease::OutElastic, {0.9116117f, 1.015625f, 1.005524f}},
    {Ease::InOutElastic, {0.01196944f, 0.5f, 0.9880306f}},
    {Ease::InBounce, {0.02734375f, 0.234375f, 0.5273438f}},
    {Ease::OutBounce, {0.4726562f, 0.765625f, 0.9726562f}},
    {Ease::InOutBounce, {0.1171875f, 0.5f, 0.8828125f}},
};

TEST(EaseTest, MatchesClosedFormsInside) {
    constexpr float kTimes[] = {0.25f, 0.5f, 0.75f};
    for (const Sample& sample : kSamples) {
        for (std::size_t i = 0; i < 3; ++i) {
            // The tolerance is absolute, so samples near zero and the overshooting ones above 1
            // get the same allowance for float rounding.
            EXPECT_NEAR(Evaluate(sample.ease, kTimes[i]), sample.expected[i], 2e-6f)
                << EaseName(sample.ease) << " at t = " << kTimes[i];
        }
    }
}

TEST(EaseTest, EndsAreExactAndInputIsClamped) {
    for (std::size_t i = 0; i < kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        SCOPED_TRACE(std::string(EaseName(ease)));
        // Exact equality needs the ends pinned: the formula behind the InExpo samples, 2^(10t -
        // 10), would by itself give about 0.00098 at t = 0.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

// A wrong branch threshold or a missing half-offset in an in-out curve shows as a jump here; the
// bound leaves room for the circ curves, which are vertical at one end.
TEST(EaseTest, CurvesAreContinuous) {
    // One step is 0.0005 of the time range. OutCirc, sqrt(1 - (t - 1)^2), climbs about 0.032 in
    // its first step, which still fits under the 0.05 bound.
    constexpr int kSteps = 2000;
    for (std::size_t i = 0; i < kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        float previous = Evaluate(ease, 0);
        for (int step = 1; step <= kSteps; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / kSteps);
            // ASSERT leaves the whole test at the first jump, so the curves after a broken one are
            // not examined in that run.
            ASSERT_LT(std::abs(value - previous), 0.05f) << EaseName(ease) << " at step " << step;
            previous = value;
        }
    }
}

// A join time may round to either side of its branch threshold. The pieces on both sides must
// reach 1 there, so the result is the same whichever one is picked.
TEST(EaseTest, BounceTouchesDownAtTheSegmentJoins) {
    // The out-bounce lands (reaches 1) at 1/2.75, 2/2.75 and 2.5/2.75 before its last hop ends.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 2 / 2.75f), 1.0f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 2.5f / 2.75f), 1.0f, 1e-6f);
    // 1.5/2.75 lies midway between the first two landings, the lowest point of that hop.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-6f);
}

TEST(EaseTest, NamesRoundTripForEveryEase) {
    // The set keeps views rather than copies, so the text behind each name has to outlive the
    // loop.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        const std::string_view name = EaseName(ease);
        EXPECT_FALSE(name.empty());
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        // An unrecognised name yields nullopt, which compares unequal to any Ease, so a failed
        // lookup fails here too.
        EXPECT_EQ(EaseFromName(name), ease) << name;
    }
    EXPECT_EQ(EaseName(Ease::Linear), "Linear");
    EXPECT_EQ(EaseName(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(EaseName(Ease::InOutBounce), "InOutBounce");
    EXPECT_EQ(EaseFromName("InOutElastic"), Ease::InOutElastic);
}

TEST(EaseTest, UnknownNamesAreRejected) {
    // Near misses: matching is case-sensitive, does not trim spaces, and accepts neither a part of
    // a name nor an added prefix.
    for (std::string_view name : {"", "outquad", "OutQuad ", "Quad", "InOut", "EaseOutQuad"}) {
        EXPECT_EQ(EaseFromName(name), std::nullopt) << '"' << name << '"';
    }
    // kEaseCount is the first value past the valid indices, and its name must be empty.
    EXPECT_EQ(EaseName(static_cast<Ease>(kEaseCount)), "");
}

}  // namespace
}  // namespace engine
