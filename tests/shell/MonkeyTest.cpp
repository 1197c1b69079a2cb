// The monkey: what it may tap, how it draws its actions, and a seeded run on the whole game that
// closes the house ad, reaches screens and replays action for action.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "shell/Monkey.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/UiNode.h"

namespace {

using CoreUI::MonkeyAction;
using engine::Vec2;

// Tests the monkey from its smallest part up: the random choice of an action, the search for
// elements that can be tapped, the names it gives them, and whole runs in a booted game. The
// choice is compared between two equally seeded generators. The search works on a small canvas
// where each excluded element breaks one condition. The full runs collect the logged action lines,
// which must match for equal seeds and differ for another.
TEST(MonkeyChoice, ASeedDrawsOneSequenceOfActionsWithinTheTargetsAndTheCanvas) {
    const Vec2 canvas{1080, 2400};
    for (size_t targets : {size_t{0}, size_t{1}, size_t{7}}) {
        SCOPED_TRACE("targets " + std::to_string(targets));
        // Both generators have to stay in step over all the draws. A choice that used anything
        // besides its arguments, or a varying number of random values, would make them part.
        std::mt19937 a(42), b(42);
        // Indexed by the action kind's numeric value: element taps, point taps, then the back key.
        int kinds[3] = {};
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const MonkeyAction x = CoreUI::ChooseMonkeyAction(a, targets, canvas);
            const MonkeyAction y = CoreUI::ChooseMonkeyAction(b, targets, canvas);
            ASSERT_EQ(x.kind, y.kind);
            ASSERT_EQ(x.target, y.target);
            ASSERT_EQ(x.point.x, y.point.x);
            ASSERT_EQ(x.point.y, y.point.y);
            ++kinds[static_cast<int>(x.kind)];
            if (x.kind == MonkeyAction::Kind::TapElement) {
                ASSERT_LT(x.target, targets);
            }
            if (x.kind == MonkeyAction::Kind::TapPoint) {
                // On the canvas, and in whole units so the logged point is the tapped one.
                ASSERT_LE(std::abs(x.point.x), canvas.x / 2);
                // Points are measured from the canvas centre, so y runs from -1200 to 1200 here.
                ASSERT_LE(std::abs(x.point.y), canvas.y / 2);
                ASSERT_EQ(x.point.x, std::round(x.point.x));
                ASSERT_EQ(x.point.y, std::round(x.point.y));
            }
        }
        const int elements = kinds[0], points = kinds[1], backs = kinds[2];
        if (targets == 0) {
            // With nothing to tap, an element action would have no valid index, so its share has
            // to go to the points: over 3200 of the 4000 draws.
            EXPECT_EQ(elements, 0);
            EXPECT_GT(points, draws * 8 / 10);
        } else {
            // Of 4000 draws, more than 2800 must tap an element and more than 400 a free point.
            // The limits are loose, so they hold for a rough distribution and not for exact odds.
            EXPECT_GT(elements, draws * 7 / 10);
            EXPECT_GT(points, draws / 10);
        }
        EXPECT_GT(backs, draws / 20) << "the back key now and then";
    }
}

struct TargetScene {
    engine::Scene scene;
    testsupport::ScriptedHost host;
    ui::Canvas* canvas;

    TargetScene() {
        scene.SetHost(&host);
        canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
        canvas->SetScreenSize(1080, 1920);
    }
    // Members are destroyed in reverse order, the host before the scene, so the scene lets go of
    // it first.
    ~TargetScene() { scene.SetHost(nullptr); }
    ui::Button* Add(const char* name, Vec2 at, ui::RectTransform* parent = nullptr) {
        // Without a parent the element goes straight under the canvas root, where later elements
        // lie over earlier ones; the cover in the test below relies on that.
        ui::Image* img = ui::CreateUiElement<ui::Image>(scene, name, parent ? parent : canvas->Root());
        img->GetRectTransform()->SetSizeDelta({100, 100});
        img->GetRectTransform()->SetAnchoredPosition(at);
        return img->GetNode().AddComponent<ui::Button>();
    }
    std::set<std::string> Targets() {
        std::vector<CoreUI::MonkeyTarget> found;
        CoreUI::FindMonkeyTargets(scene, found);
        std::set<std::string> names;
        for (const auto& t : found) names.insert(t.node->Name());
        return names;
    }
};

// The elements stand apart so that each is left out for its own reason alone: offCanvas lies at x
// = 2000 where the canvas ends at 540, and the 200-unit cover, added later at the same centre,
// hides the whole 100-unit button.
TEST(MonkeyTargets, OnlyShownEnabledUncoveredElementsOnTheCanvas) {
    TargetScene s;
    const ui::Button* shown = s.Add("shown", {-300, 600});
    s.Add("inactive", {-100, 600})->GetNode().SetActive(false);
    s.Add("disabled", {100, 600})->SetInteractable(false);
    s.Add("switchedOff", {300, 600})->SetEnabled(false);
    ui::RectTransform* group = ui::CreateUiNode(s.scene, "group", s.canvas->Root());
    group->GetNode().AddComponent<ui::CanvasGroup>()->interactable = false;
    s.Add("inBlockedGroup", {-300, 300}, group);
    s.Add("offCanvas", {2000, 0});
    s.Add("covered", {300, 300});
    ui::Image* cover = ui::CreateUiElement<ui::Image>(s.scene, "cover", s.canvas->Root());
    cover->GetRectTransform()->SetSizeDelta({200, 200});
    cover->GetRectTransform()->SetAnchoredPosition({300, 300});
    ui::InputField::Create(s.scene, "field", s.canvas->Root(), {300, 100})
        ->GetRectTransform()
        ->SetAnchoredPosition({0, -300});
    s.scene.Step(1.0 / 60);

    EXPECT_EQ(s.Targets(), (std::set<std::string>{"shown", "field"}));

    std::vector<CoreUI::MonkeyTarget> found;
    CoreUI::FindMonkeyTargets(s.scene, found);
    const auto it = std::find_if(found.begin(), found.end(),
                                 [&](const CoreUI::MonkeyTarget& t) { return t.node == &shown->GetNode(); });
    ASSERT_NE(it, found.end());
    // Canvas points count from the centre with y up, window pixels from the top left with y down.
    // At this screen size a unit is a pixel, so (-300, 600) becomes (240, 360).
    EXPECT_NEAR(it->pixel.x, 540 - 300, 0.5);  // the centre, in window pixels
    EXPECT_NEAR(it->pixel.y, 960 - 600, 0.5);

    // Taken away, the cover lets the button under it be tapped.
    cover->GetNode().SetActive(false);
    // No frame is stepped after the cover goes, so the search has to read the scene as it stands.
    EXPECT_TRUE(s.Targets().count("covered"));
}

TEST(MonkeyTargets, NamesRunUpToTheScreenOrCanvas) {
    TargetScene s;
    ui::RectTransform* screens = ui::CreateUiNode(s.scene, "Screens", s.canvas->Root());
    ui::RectTransform* home = ui::CreateUiNode(s.scene, "HomeScreen", screens);
    ui::RectTransform* panel = ui::CreateUiNode(s.scene, "Panel", home);
    const ui::Button* deep = s.Add("PlayBtn", {0, 0}, panel);
    const ui::Button* loose = s.Add("Loose", {0, 0});
    // The path starts at the screen and leaves out Screens and Canvas above it; a button under no
    // screen is named from the canvas.
    EXPECT_EQ(CoreUI::MonkeyName(deep->GetNode()), "HomeScreen/Panel/PlayBtn");
    EXPECT_EQ(CoreUI::MonkeyName(loose->GetNode()), "Canvas/Loose");
}

// The action lines of a seeded run: everything after the timestamp and level.
std::vector<std::string> MonkeyRun(uint32_t seed, double seconds, std::vector<std::string>* screens) {
    // Capturing starts before the game exists, so no action line can be missed.
    testsupport::LogCapture log;
    testsupport::HarnessOptions options;
    options.sdk = true;  // the app-open house ad opens over the loading: the monkey must close it
    options.render = false;
    testsupport::GameHarness game(options);
    if (!game.Boot()) {
        // The fatal ASSERT macros need a function returning void, so the failure is recorded and
        // an empty list returned.
        ADD_FAILURE() << game.Error();
        return {};
    }
    CoreUI::MonkeyDriver driver;
    driver.tap = [&game](Vec2 pixel) { game.TapPixel(pixel); };
    driver.back = [&game] { game.Scene().GetInput().KeyDown(engine::Key::Escape); };
    auto* monkey = game.Scene().CreateNode("Monkey")->AddComponent<CoreUI::MonkeyRunner>(seed, driver);
    game.StepSeconds(seconds);
    if (screens)
        *screens = monkey->ScreensReached();
    std::vector<std::string> actions;
    for (const auto& line : log.Lines())
        if (line.text.rfind("monkey: #", 0) == 0)
            actions.push_back(line.text);
    // The runner's own count guards the filter above: each action must have logged one line with
    // that prefix.
    EXPECT_EQ(static_cast<int64_t>(actions.size()), monkey->Actions());
    return actions;
}

TEST(MonkeyGame, ASeededRunClosesTheAdReachesScreensAndReplaysActionForAction) {
    std::vector<std::string> screens;
    const std::vector<std::string> first = MonkeyRun(7, 20, &screens);
    // 20 s at 6 to 36 frames a gap: about 57 actions.
    EXPECT_GE(first.size(), 40u);
    ASSERT_GE(screens.size(), 3u) << "the house ad, then screens behind it";
    EXPECT_EQ(screens[0], "HouseAd");
    EXPECT_TRUE(std::count(screens.begin(), screens.end(), "HomeScreen"));

    // Every run boots a fresh game, so equal lists mean that the whole game, not just the
    // generator, repeats itself for a seed.
    const std::vector<std::string> again = MonkeyRun(7, 20, nullptr);
    EXPECT_EQ(again, first);
    const std::vector<std::string> other = MonkeyRun(8, 20, nullptr);
    EXPECT_NE(other, first);
}

}  // namespace
