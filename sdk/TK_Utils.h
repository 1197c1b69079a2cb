#pragma once

#include <string>
#include <string_view>

namespace TavrickSDK {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The SDK layer's log and conversion helpers.
class TK_Utils {
  public:
    TK_Utils() = delete;

    static constexpr std::string_view PREFIX = "====> Tavrick SDK: ";

    // PREFIX + message: a warning for Warning, information for Log, an error for every other type.
    static void Log(std::string_view message, LogType type = LogType::Log);

    static bool IntToBool(int value) { return value == 1; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
    // "true" in any letter case; everything else, "1" included, is false.
    static bool StringToBool(std::string_view value);
};

}  // namespace TavrickSDK
