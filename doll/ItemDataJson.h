#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doll/CatalogRecords.h"

namespace SimpleDoll::Tool {

// Parses the item data JSON: an array of categories. Keys match without regard to case, unknown
// keys are ignored, missing keys keep their defaults. nullopt (with `error` set) when the text is
// not such an array or a known key has a value of the wrong kind.
std::optional<std::vector<CategoryPtr>> ParseItemDataJson(std::string_view text,
                                                          std::string* error = nullptr);

}  // namespace SimpleDoll::Tool
