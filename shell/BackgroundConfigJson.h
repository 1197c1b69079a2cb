#pragma once
// Reading the background configuration document: one object whose member "data" is a list of
// entries; members are matched by name, missing ones keep their defaults.
#include <string>
#include <string_view>

#include "shell/BackgroundConfigData.h"

namespace CoreUI {

struct BackgroundConfigParse {
    enum class Status {
        Parsed,  // value holds the document
        Absent,  // the document is JSON null
        Failed,  // malformed, or a member of the wrong type; error says what
    };
    Status status = Status::Failed;
    AllBackgroundConfigData value;
    std::string error;
};

BackgroundConfigParse ParseBackgroundConfigJson(std::string_view json);

// Whether an item key is a plain name that cannot lead out of the folder it is looked up in.
bool IsPlainItemName(std::string_view name);

}  // namespace CoreUI
