#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

// Off-screen target pixel formats, in the order snapshots prefer them.
enum class RenderTextureFormat { ARGB64, ARGB32, ARGBHalf, RGB565, DefaultHDR, ARGBFloat, Default };

// Every value of an enumeration, for RandomEnumValue. The enumeration's owner specialises it:
//   template <> struct EnumValues<Mood> {
//       static constexpr std::array values{Mood::Calm, Mood::Happy};
//   };
template <class T>
struct EnumValues;

template <class T>
concept EnumWithValues = std::is_enum_v<T> &&
    std::is_same_v<typename std::remove_cvref_t<decltype(EnumValues<T>::values)>::value_type, T> &&
    (EnumValues<T>::values.size() > 0);

// The game's small shared utilities.
class Extensions {
  public:
    Extensions() = delete;

    // Money as shown in the UI: plain up to 999, then thousands rounded up to hundredths ("1.24K").
    static std::string ConvertIntToMoneyStringValue(int money);
    // Thousands separated by commas from 1000 up; anything below, negatives included, plain.
    static std::string ConvertIntergerToString(int value);
    // Countdown "mm:ss" of the whole seconds left plus one, so the last second still reads 00:01.
    static std::string ConvertFloatToTimeString(float _floatValue);
    // At most maxLength characters, counted as code points so a multi-byte character is never cut.
    static std::optional<std::string> Truncate(const std::optional<std::string>& value, int maxLength);

    // Fisher-Yates from the end with the shared generator; lists of 0 or 1 element draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937& generator = Rng();
        std::size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<std::size_t> draw(0, n - 1);
            const std::size_t k = draw(generator);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // Any value of T with equal chance, from a generator of its own so Shuffle's sequence is untouched.
    template <EnumWithValues T>
    static T RandomEnumValue() {
        const auto& values = EnumValues<T>::values;
        std::mt19937 generator(std::random_device{}());
        std::uniform_int_distribution<std::size_t> draw(0, values.size() - 1);
        return values[draw(generator)];
    }

    // Maps OldValue from the old range onto the new one; no clamping.
    static float ScaleValue(float OldValue, float OldMin, float OldMax, float NewMin, float NewMax);
    // timer / secondsToMaxDifficulty, clamped to 0..1.
    static float GetDifficultyPercent(float timer, float secondsToMaxDifficulty);
    // From min at timer 0 to max once secondsToMaxDifficulty have passed.
    static float ValueIncreaseOverTime(float min, float max, float timer, float secondsToMaxDifficulty);
    // Decimal 32-bit integer, optionally signed and surrounded by whitespace; nullopt for anything else.
    static std::optional<int> ConvertStringToInt(std::string_view text);

    // Routines for the caller to start on a component of its choice.
    // Waits `time` seconds of game time, then calls back once.
    static engine::Routine DelayCallBackByTime(std::function<void()> callback, float time);
    // Waits until the end of the current frame, then calls back once.
    static engine::Routine DelayCallBackByFrame(std::function<void()> callback);

    // The first format the graphics device can render into, in RenderTextureFormat order.
    static RenderTextureFormat GetRenderTextureFormat();
    static RenderTextureFormat GetRenderTextureFormat(
        const std::function<bool(RenderTextureFormat)>& supported);

    // Descendants of parent (not parent itself) tagged `tag`: each child in order, then its own matches.
    static std::vector<engine::Node*> FindObjectsWithTag(const engine::Node* parent, std::string_view tag);
    // Gives the node the world scale globalScale whatever its parents' scale.
    static void SetGlobalScale(engine::Node* transform, engine::Vec3 globalScale);
    static void ChangePhysic2DVelocityInteration(int step);

    // The generator behind Shuffle, made on first use; tests reseed it.
    static std::mt19937& Rng();
};
