/*
 * Formats and parses numbers and times, and helps with random draws, delayed callbacks, render
 * target formats and scene nodes. The helpers are static and mostly depend on their arguments
 * alone; the random generator is the exception, living for the whole run and shared by its
 * callers. Money text builds on the comma grouping, and the parameterless format query supplies
 * the device check to the general one.
 */
#include "foundation/Extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <SDL_pixels.h>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/Renderer.h"

namespace {

// Expects zero or more; a minus sign would end up behind the inserted zero.
std::string TwoDigits(std::int64_t value) {
    std::string digits = std::to_string(value);
    if (value < 10)
        digits.insert(digits.begin(), '0');
    return digits;
}

// The range from tab to carriage return also takes in newline, vertical tab and form feed. Unlike
// std::isspace, the result does not depend on the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

// 1234 gives 123.4 hundredths, rounded up to 124 and shown as "1.24K". Trailing zeros go, so 1500
// reads "1.5K" and 2000 reads "2K". A million reads "1,000K", and negative amounts stay plain.
std::string Extensions::ConvertIntToMoneyStringValue(int money) {
    if (money <= 999)
        return std::to_string(money);

    // Hundredths of thousands, rounded up; the 10^-7 cut keeps 1100 / 1000 * 100 = 110.00000000000001
    // from reading as 1.11K.
    const double hundredths = money / 1000.0 * 100.0;
    double whole = 0;
    const double fraction = std::modf(hundredths, &whole);
    auto c = static_cast<std::int64_t>(whole);
    if (static_cast<std::int64_t>(fraction * 1e7) > 0)
        ++c;

    const std::string thousands = ConvertIntergerToString(static_cast<int>(c / 100));
    std::string decimals = TwoDigits(c % 100);
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
    return decimals.empty() ? thousands + "K" : thousands + "." + decimals + "K";
}

std::string Extensions::ConvertIntergerToString(int value) {
    std::string digits = std::to_string(value);
    if (value < 1000)
        return digits;

    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    // The first group takes the one to three digits left over, so no comma can lead: 1234567
    // starts with "1", 123456 with "123". Negatives have returned above, so a minus sign is never
    // counted as a digit.
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        grouped += ',';
        grouped.append(digits, i, 3);
    }
    return grouped;
}

std::string Extensions::ConvertFloatToTimeString(float _floatValue) {
    // Clamping would let NaN through, and converting it to an integer is undefined.
    if (std::isnan(_floatValue))
        return "00:00";
    // Clamped before the cut so an infinite or huge value cannot overflow the conversion.
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    const double cut = std::trunc(std::clamp(static_cast<double>(_floatValue), kLowest, kHighest));
    // 64 bits leave room for the added one at the top of the int range. 59.2 becomes 60 and reads
    // "01:00", 0 reads "00:01", and -1 becomes 0 and reads "00:00".
    const std::int64_t t = static_cast<std::int64_t>(cut) + 1;
    if (t <= 0)
        return "00:00";

    const std::int64_t minutes = t / 60;
    const std::int64_t seconds = t % 60;
    std::string text = std::to_string(minutes);
    // Below 600 seconds the minutes have one digit. Longer times are not wrapped into hours, so
    // 6000 reads "100:00".
    if (t < 600)
        text.insert(text.begin(), '0');
    text += ':';
    text += TwoDigits(seconds);
    return text;
}

std::optional<std::string> Extensions::Truncate(const std::optional<std::string>& value, int maxLength) {
    if (!value)
        return value;
    const std::string& text = *value;
    const auto limit = static_cast<std::size_t>(std::max(maxLength, 0));
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 bytes of the form 10xxxxxx continue a character and are not counted. In "aéb" with
        // a limit of 2, the cut falls at byte 3, where "b" begins, leaving "aé" whole.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation)
            continue;
        // Cut where the first character past the limit begins.
        if (characters == limit)
            return text.substr(0, i);
        ++characters;
    }
    return value;
}

// The old range must have a width, since it is the divisor. 5 in 0..10 maps to 50 in 0..100.
float Extensions::ScaleValue(float OldValue, float OldMin, float OldMax, float NewMin, float NewMax) {
    return (OldValue - OldMin) * (NewMax - NewMin) / (OldMax - OldMin) + NewMin;
}

float Extensions::GetDifficultyPercent(float timer, float secondsToMaxDifficulty) {
    return engine::Clamp01(timer / secondsToMaxDifficulty);
}

float Extensions::ValueIncreaseOverTime(float min, float max, float timer, float secondsToMaxDifficulty) {
    return engine::Lerp(min, max, GetDifficultyPercent(timer, secondsToMaxDifficulty));
}

std::optional<int> Extensions::ConvertStringToInt(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but not a plus; strip one plus, and only in front of a digit.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would be read as -5, because from_chars accepts the minus that
        // remains.
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A number out of range sets the error, as does empty text. The second test rejects leftovers
    // such as the "a" in "12a".
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

// Returned by reference so that each draw advances the one sequence; UpRank's draws therefore
// shift what Shuffle gets next.
std::mt19937& Extensions::Rng() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// The callback is taken by value so the suspended routine owns it; a reference could outlive the
// caller's object.
engine::Routine Extensions::DelayCallBackByTime(std::function<void()> callback, float time) {
    co_await engine::WaitSeconds(static_cast<double>(time));
    if (callback)
        callback();
}

engine::Routine Extensions::DelayCallBackByFrame(std::function<void()> callback) {
    co_await engine::WaitEndOfFrame();
    if (callback)
        callback();
}

RenderTextureFormat Extensions::GetRenderTextureFormat(
    const std::function<bool(RenderTextureFormat)>& supported) {
    constexpr RenderTextureFormat kPreference[] = {
        RenderTextureFormat::ARGB64, RenderTextureFormat::ARGB32,     RenderTextureFormat::ARGBHalf,
        RenderTextureFormat::RGB565, RenderTextureFormat::DefaultHDR, RenderTextureFormat::ARGBFloat};
    // The order of the table decides, not the order of the device's formats. An empty predicate,
    // or one that refuses everything, yields Default.
    for (RenderTextureFormat f : kPreference) {
        if (supported && supported(f))
            return f;
    }
    return RenderTextureFormat::Default;
}

RenderTextureFormat Extensions::GetRenderTextureFormat() {
    const engine::Renderer* renderer = engine::Renderer::Current();
    // SDL has 8-bit RGBA and packed 5-6-5 targets; the wider formats do not exist there.
    return GetRenderTextureFormat([renderer](RenderTextureFormat f) {
        if (!renderer)
            return false;
        switch (f) {
            case RenderTextureFormat::ARGB32:
                // Either channel order counts as ARGB32, as both hold 8 bits per channel.
                return renderer->SupportsTargetFormat(SDL_PIXELFORMAT_ARGB8888) ||
                       renderer->SupportsTargetFormat(SDL_PIXELFORMAT_ABGR8888);
            case RenderTextureFormat::RGB565:
                return renderer->SupportsTargetFormat(SDL_PIXELFORMAT_RGB565);
            default:
                return false;
        }
    });
}

namespace {
// A match goes in ahead of its own descendants and does not stop the descent, so tagged nodes
// inside tagged nodes are found too.
void CollectTagged(const engine::Node* parent, std::string_view tag, std::vector<engine::Node*>& out) {
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Node* child = parent->Child(i);
        if (child->Tag() == tag)
            out.push_back(child);
        CollectTagged(child, tag, out);
    }
}
}  // namespace

std::vector<engine::Node*> Extensions::FindObjectsWithTag(const engine::Node* parent, std::string_view tag) {
    std::vector<engine::Node*> found;
    if (parent)
        CollectTagged(parent, tag, found);
    return found;
}

void Extensions::SetGlobalScale(engine::Node* transform, engine::Vec3 globalScale) {
    // With the local scale at 1, the world scale read next is the parents' share alone. A target
    // of 2 under parents scaled by 4 then gives a local scale of 0.5.
    transform->SetLocalScale({1, 1, 1});
    const engine::Vec3 world = transform->LossyScale();
    // An axis the parents flatten to zero cannot be divided out, so it takes the target value
    // unchanged.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    transform->SetLocalScale(
        {divide(globalScale.x, world.x), divide(globalScale.y, world.y), divide(globalScale.z, world.z)});
}

void Extensions::ChangePhysic2DVelocityInteration(int step) {
    engine::Physics2D().velocityIterations = step;
}
