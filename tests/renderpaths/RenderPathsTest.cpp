// The GL and the software renderer draw the same game: the same scenes, played the same way on the
// fixed clock from the same seed, read back from each path and compared pixel by pixel. The paths
// rasterise edges and filter textures a little differently, so a pixel may differ by a few levels
// and an edge pixel by more; a missing, shifted or wrongly blended element fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Renderer.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/GameServices.h"
#include "shell/UIManager.h"
#include "tests/support/harness/GameHarness.h"

namespace {

using engine::RendererChoice;

struct Picture {
    std::vector<uint8_t> rgb;
    int width = 0, height = 0;
};

// Where the two paths are compared.
enum class Shot { Home, SettingsPopup, DressUpGrid };
const char* ShotName(Shot s) {
    switch (s) {
        case Shot::Home:
            return "home";
        case Shot::SettingsPopup:
            return "settings popup";
        case Shot::DressUpGrid:
            return "dress-up grid";
    }
    return "?";
}

// Boots the game on `path`, plays to the shot and reads it back. Empty on failure (reported).
Picture Play(RendererChoice path, Shot shot) {
    Extensions::Rng().seed(7);  // the home outfit and the loading lines draw from it
    testsupport::HarnessOptions options;
    options.width = 1080;
    options.height = 1920;
    options.renderer = path;
    testsupport::GameHarness game(options);
    if (!game.Boot()) {
        ADD_FAILURE() << game.Error();
        return {};
    }
    if (path == RendererChoice::Gl)
        EXPECT_FALSE(game.Renderer().IsSoftware());
    else
        EXPECT_TRUE(game.Renderer().IsSoftware());
    DataCore::DataBaseManager& db = *DataCore::DataBaseManager::Instance();
    db.SetTutId(2);
    db.SetShowedDailyBosnus(Services().Today());
    // Drawing does not change what the game does: only the first frame (which sizes the canvases)
    // and the shot are drawn, which keeps the software path quick at the phone's size.
    game.StepFrames(1);
    game.SetRendering(false);
    CoreUI::UIManager& hub = game.Hub();
    const bool home = game.StepUntil(
        [&] { return !hub.isFirstLoading && hub.homeScr && hub.homeScr->GetNode().ActiveInHierarchy(); }, 12);
    EXPECT_TRUE(home) << "home did not come up";
    game.StepSeconds(3);  // entrance settled, the cover gone
    switch (shot) {
        case Shot::Home:
            break;
        case Shot::SettingsPopup:
            EXPECT_TRUE(game.Tap("HomeSettingBtn"));
            game.StepSeconds(1.5);
            break;
        case Shot::DressUpGrid:
            EXPECT_TRUE(game.Tap("HomeAvatarBtn"));
            game.StepSeconds(4);
            EXPECT_TRUE(game.CanTap("GameUndoBtn")) << "the dress-up screen is not up";
            break;
    }
    Picture p;
    if (!game.ReadScreen(p.rgb, p.width, p.height))
        ADD_FAILURE() << "the screen could not be read back";
    return p;
}

// The two rasterisers place the edges of tilted parts (the doll's limbs) up to a pixel apart and
// sample textures a little differently (GL filters, the software one mostly takes the nearest
// texel). So a pixel counts as matching when one of its eight neighbours or itself in the other
// picture is within kNear levels in every channel; an element that is missing, moved by more than
// a pixel or blended wrongly leaves pixels with no such partner.
struct Difference {
    double meanLevels = 0;  // mean absolute difference per channel, 0..255
    double farShare = 0;    // share of pixels without a near partner, either way round
    static constexpr int kNear = 40;
};
// A 100 x 100 icon of the 1080 x 1920 screen is 0.5% of it.
constexpr double kMaxFarShare = 0.003;

double ShareWithoutPartner(const Picture& a, const Picture& b) {
    uint64_t far = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const uint8_t* p = &a.rgb[(static_cast<size_t>(y) * a.width + x) * 3];
            bool partner = false;
            for (int dy = -1; dy <= 1 && !partner; ++dy)
                for (int dx = -1; dx <= 1 && !partner; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height)
                        continue;
                    const uint8_t* q = &b.rgb[(static_cast<size_t>(qy) * b.width + qx) * 3];
                    partner = std::abs(p[0] - q[0]) <= Difference::kNear &&
                              std::abs(p[1] - q[1]) <= Difference::kNear &&
                              std::abs(p[2] - q[2]) <= Difference::kNear;
                }
            far += partner ? 0 : 1;
        }
    return static_cast<double>(far) / (static_cast<double>(a.width) * a.height);
}

Difference Compare(const Picture& a, const Picture& b) {
    Difference d;
    uint64_t sum = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i)
        sum += static_cast<uint64_t>(std::abs(int{a.rgb[i]} - int{b.rgb[i]}));
    d.meanLevels = static_cast<double>(sum) / static_cast<double>(a.rgb.size());
    d.farShare = std::max(ShareWithoutPartner(a, b), ShareWithoutPartner(b, a));
    return d;
}

class RenderPaths : public ::testing::TestWithParam<Shot> {};

TEST_P(RenderPaths, GlAndSoftwareDrawTheSamePicture) {
    const Picture gl = Play(RendererChoice::Gl, GetParam());
    const Picture software = Play(RendererChoice::Software, GetParam());
    ASSERT_FALSE(gl.rgb.empty());
    ASSERT_FALSE(software.rgb.empty());
    ASSERT_EQ(gl.width, software.width);
    ASSERT_EQ(gl.height, software.height);
    // Not black or flat: a path that drew nothing would pass a comparison with another such path.
    const auto [lo, hi] = std::minmax_element(gl.rgb.begin(), gl.rgb.end());
    EXPECT_GT(*hi - *lo, 128) << "the GL picture is nearly flat";

    const Difference d = Compare(gl, software);
    EXPECT_LT(d.meanLevels, 4.0) << ShotName(GetParam());
    EXPECT_LT(d.farShare, kMaxFarShare) << ShotName(GetParam());
    std::printf("%s: mean %.2f levels, %.3f%% of pixels without a near partner\n", ShotName(GetParam()),
                d.meanLevels, d.farShare * 100);
    if (HasFailure()) {
        const auto out = testsupport::GameHarness::BuildDir() / "test-output";
        std::filesystem::create_directories(out);
        const std::string name = std::string("render-paths-") + ShotName(GetParam());
        engine::SavePngRGB24(gl.rgb.data(), gl.width, gl.height, out / (name + "-gl.png"));
        engine::SavePngRGB24(software.rgb.data(), software.width, software.height,
                             out / (name + "-software.png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderPaths,
                         ::testing::Values(Shot::Home, Shot::SettingsPopup, Shot::DressUpGrid),
                         [](const auto& param) {
                             switch (param.param) {
                                 case Shot::Home:
                                     return std::string("Home");
                                 case Shot::SettingsPopup:
                                     return std::string("SettingsPopup");
                                 case Shot::DressUpGrid:
                                     return std::string("DressUpGrid");
                             }
                             return std::string("Unknown");
                         });

// A picture that differs must fail: the comparison sees one element moved by four pixels.
TEST(RenderPathsCompare, AShiftedElementIsFarFromTheOriginal) {
    Picture a, b;
    a.width = b.width = 100;
    a.height = b.height = 100;
    a.rgb.assign(100 * 100 * 3, 20);
    b.rgb = a.rgb;
    auto square = [](Picture& p, int x0) {
        for (int y = 40; y < 60; ++y)
            for (int x = x0; x < x0 + 20; ++x)
                for (int c = 0; c < 3; ++c) p.rgb[(y * 100 + x) * 3 + c] = 230;
    };
    square(a, 10);
    square(b, 14);
    EXPECT_GT(Compare(a, b).farShare, kMaxFarShare);
    EXPECT_EQ(Compare(a, a).meanLevels, 0.0);
}

}  // namespace
