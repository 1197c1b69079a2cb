#pragma once
// The background configuration delivered by remote configuration ("bg_remote_config").
#include <string>
#include <vector>

struct ReplaceBackgroundData {
    std::string name;
    std::string description;
    std::vector<std::string> itemNames;  // item keys
};

struct BackgroundConfigData {
    std::string version;
    int id = 0;
    float rate = 0;
    bool isReplace = false;
    ReplaceBackgroundData replaceData;
};

struct AllBackgroundConfigData {
    std::vector<BackgroundConfigData> data;
};
