/*
 * Turns the text of a ConfigValue into a number or a boolean, and prints a time point for log
 * lines. Both conversions trim white space first and answer nullopt for text they cannot read in
 * full, so a caller can tell a bad value from a real 0 or false.
 */
#include "sdk/RemoteConfigService.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace TavrickSDK {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<double> ConfigValue::DoubleValue() const {
    std::string_view s = Trim(text);
    // Blank text is 0 when the service has no value for the key, but is not a number when it came
    // from a default or a fetch.
    if (s.empty())
        return source == ValueSource::Static ? std::optional<double>(0.0) : std::nullopt;
    // from_chars takes a leading minus but not a plus.
    if (s.front() == '+')
        s.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so "12abc" leaves end short of the
    // text's end and is refused; it also accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> ConfigValue::BooleanValue() const {
    const std::string s = Lower(Trim(text));
    static constexpr std::string_view kTrue[] = {"true", "t", "yes", "y", "on", "1"};
    static constexpr std::string_view kFalse[] = {"false", "f", "no", "n", "off", "0", ""};
    if (std::find(std::begin(kTrue), std::end(kTrue), s) != std::end(kTrue))
        return true;
    if (std::find(std::begin(kFalse), std::end(kFalse), s) != std::end(kFalse))
        return false;
    return std::nullopt;
}

std::string FormatUtcTime(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 0 print as 2026-01.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace TavrickSDK
