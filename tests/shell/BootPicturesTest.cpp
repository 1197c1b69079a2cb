// The start-up prefetch decodes every page of the doll's atlas, however many the wardrobe needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/Files.h"
#include "shell/GameScene.h"
#include "tests/support/harness/GameHarness.h"

namespace {

TEST(BootPictures, HoldEveryAtlasPageTheDollNames) {
    const auto build = testsupport::GameHarness::BuildDir();
    const platform::FileLocations files{build / "unused-data", build / "assets", build / "resources"};
    const auto text = platform::ReadTextFile(files.resourceDir / "Doll/Doll.json");
    ASSERT_TRUE(text) << "the generated doll is missing";
    const auto doll = nlohmann::json::parse(*text);
    std::set<std::string> pages;
    for (const auto& page : doll.at("atlas")) pages.insert(page.at("file").get<std::string>());
    ASSERT_GE(pages.size(), 3u);

    std::set<std::string> booted;
    for (const auto& file : CoreUI::BootPictures(files))
        if (file.parent_path().filename() == "Doll")
            booted.insert(file.filename().string());
    for (const std::string& page : pages)
        EXPECT_TRUE(booted.count(page)) << page << " is decoded only when the doll loads";
}

}  // namespace
