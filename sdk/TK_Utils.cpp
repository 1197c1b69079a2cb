/*
 * Writes the layer's log lines through spdlog under one prefix, and reads a boolean from text.
 */
#include "sdk/TK_Utils.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

namespace TavrickSDK {

void TK_Utils::Log(std::string_view message, LogType type) {
    switch (type) {
        case LogType::Warning:
            spdlog::warn("{}{}", PREFIX, message);
            break;
        case LogType::Log:
            spdlog::info("{}{}", PREFIX, message);
            break;
        default:
            spdlog::error("{}{}", PREFIX, message);
            break;
    }
}

bool TK_Utils::StringToBool(std::string_view value) {
    constexpr std::string_view kTrue = "true";
    // The size test comes first because std::equal would read past kTrue for a longer value. The
    // cast keeps tolower defined for negative char values.
    return value.size() == kTrue.size() &&
           std::equal(value.begin(), value.end(), kTrue.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace TavrickSDK
