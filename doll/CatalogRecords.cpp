/*
 * Converts colours between "r,g,b,a" text and engine colours, and reads the number in front of a
 * category name. GetColorMain and UpdateData share one strict parser, but the first passes a
 * failure on as nullopt while the second leaves the bad string out.
 */
#include "doll/CatalogRecords.h"

#include "foundation/Extensions.h"

namespace SimpleDoll::Tool {

std::optional<engine::Color> ParseColorString(std::string_view text) {
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        const size_t comma = text.find(',');
        // The comma must be missing on the fourth piece and on no other: "1,2,3" fails at i = 2
        // and "1,2,3,4,5" at i = 3.
        if ((comma == std::string_view::npos) != (i == 3))
            return std::nullopt;
        const std::string_view piece = text.substr(0, comma);
        // Digits only: no spaces or signs in a colour string.
        if (piece.empty() || piece.size() > 3 ||
            piece.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        // One to three digits give at most 999, so the conversion has a value to dereference.
        const int value = *Extensions::ConvertStringToInt(piece);
        if (value > 255)
            return std::nullopt;
        parts[i] = value;
        if (comma != std::string_view::npos)
            text.remove_prefix(comma + 1);
    }
    return engine::Color::FromBytes(parts[0], parts[1], parts[2], parts[3]);
}

std::string ToColorString(const engine::Color& c) {
    // The cast truncates: 0.5 * 255 = 127.5 becomes 127.
    auto byte = [](float v) { return std::to_string(static_cast<int>(v * 255)); };
    return byte(c.r) + "," + byte(c.g) + "," + byte(c.b) + "," + byte(c.a);
}

std::optional<engine::Color> ItemData::GetColorMain() const {
    if (colorData.empty())
        return std::nullopt;
    return ParseColorString(colorData[0]);
}

void ItemData::UpdateData(const std::string& category) {
    categoryName = category;
    // If both forms are filled, colors wins and colorData is rebuilt from it.
    if (!colors.empty()) {
        colorData.clear();
        for (const auto& c : colors) colorData.push_back(ToColorString(c));
    } else if (!colorData.empty()) {
        colors.clear();
        for (const auto& s : colorData) {
            if (auto c = ParseColorString(s))
                colors.push_back(*c);
        }
    }
}

std::optional<int> CategoryNumber(std::string_view categoryName) {
    const size_t underscore = categoryName.find('_');
    if (underscore == std::string_view::npos)
        return std::nullopt;
    return Extensions::ConvertStringToInt(categoryName.substr(0, underscore));
}

}  // namespace SimpleDoll::Tool
