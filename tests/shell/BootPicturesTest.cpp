// The start-up prefetch decodes every page of the doll's atlas, however many the wardrobe needs, and
// the loading uploads them one a frame after the first, before the doll steps in.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "platform/Files.h"
#include "shell/GameScene.h"
#include "shell/Stage.h"
#include "shell/UIManager.h"
#include "skeleton/SkeletonRenderer.h"
#include "tests/support/harness/GameHarness.h"

namespace {

// Compares the page files named in the generated doll's JSON with the paths the boot list returns,
// then boots the whole game in the harness and counts the pages still pending after each stepped
// frame. The first test runs no game and needs only the build directory's resources. The second
// reads the live doll's skeleton data and takes the doll's x position as the sign that it has
// stepped in.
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
    // File names alone are compared below, so the folder is checked here: a picture of the same
    // name elsewhere must not pass for a doll page.
    for (const auto& file : CoreUI::BootPictures(files))
        if (file.parent_path().filename() == "Doll")
            booted.insert(file.filename().string());
    for (const std::string& page : pages)
        EXPECT_TRUE(booted.count(page)) << page << " is decoded only when the doll loads";
}

TEST(BootPictures, TheLoadingUploadsOneAtlasPageAFrameAndThenShowsTheDoll) {
    testsupport::GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    SimpleDoll::CharacterController* doll = game.Hub().player.Get();
    ASSERT_TRUE(doll);
    const auto* renderer = doll->GetNode().GetComponent<skeleton::SkeletonRenderer>();
    const auto& pages = renderer->GetSkeleton().Data().Pages();
    auto pending = [&] {
        return std::count_if(pages.begin(), pages.end(), [](const auto& page) { return page.pending; });
    };
    auto onStage = [&] { return doll->GetNode().LocalPosition().x < CoreUI::Stage::kOffStageX; };
    ASSERT_EQ(pending(), static_cast<long>(pages.size())) << "the scene's build uploads no page";

    game.StepFrames(1);
    EXPECT_EQ(pending(), static_cast<long>(pages.size())) << "the first frame waits for no page";
    long before = pending();
    int frames = 1;
    // The bound of 60 ends the test if the doll never appears. With 3 pages, one idle frame and
    // three uploads reach frame 4, and the limit below of 3 + 3 leaves two to spare.
    while (!onStage() && frames < 60) {
        game.StepFrames(1);
        ++frames;
        EXPECT_GE(pending(), before - 1) << "frame " << frames << " uploaded more than one page";
        before = pending();
    }
    EXPECT_TRUE(onStage()) << "the doll never stepped in";
    EXPECT_EQ(pending(), 0) << "the doll stepped in with pages still to upload";
    EXPECT_LE(frames, static_cast<int>(pages.size()) + 3);
}

}  // namespace
