// The --script language: what each line parses to, what a bad line says, and a run that drives
// pointer, wheel, keys and text into a small scene through the runner.
#include "shell/GameScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

using CoreUI::ParseGameScript;
using CoreUI::ScriptCommand;
using engine::Key;
using engine::Vec2;
using K = ScriptCommand::Kind;

// Feeds script text to the parser and compares the commands or the error it gives, then plays
// parsed scripts through a GameScriptRunner in a bare scene. The runner calls the driver's
// callbacks. In the long run these queue closures on a host, which applies them to the scene's
// input at the next poll, so each event takes effect one frame after the runner issues it. A
// scroll view and a logging component then show what arrived.
TEST(GameScriptParse, EachCommandReadsItsArguments) {
    struct Case {
        const char* line;
        K kind;
        std::string text;
        Vec2 at{}, to{};
        double seconds = 0;
        Key key = Key::Escape;
    };
    // Fields left out of a row keep the defaults above. For wheel, `to` holds the notches and `at`
    // the optional point: "wheel 0.5 2 -100 250" gives to (0.5, 2) and at (-100, 250), and without
    // a point `at` is (0, 0).
    const Case cases[] = {
        {"wait 1.5", K::Wait, "", {}, {}, 1.5},
        {"tap Cell 0/ArchivesRight/ArchivesDeleteBtn", K::Tap, "Cell 0/ArchivesRight/ArchivesDeleteBtn"},
        {"tap-at 100 -200.5", K::TapAt, "", {100, -200.5f}},
        {"drag 0 -300 0 300 0.5", K::Drag, "", {0, -300}, {0, 300}, 0.5},
        {"drag\t-10 20\t30 -40 2", K::Drag, "", {-10, 20}, {30, -40}, 2},
        {"wheel 0 -1", K::Wheel, "", {0, 0}, {0, -1}},
        {"wheel 0.5 2 -100 250", K::Wheel, "", {-100, 250}, {0.5f, 2}},
        {"key Escape", K::Key, "", {}, {}, 0, Key::Escape},
        {"key enter", K::Key, "", {}, {}, 0, Key::Return},
        {"key BACKSPACE", K::Key, "", {}, {}, 0, Key::Backspace},
        {"type Zoë Åsa", K::Type, "Zoë Åsa"},
        {"  type   two  words  ", K::Type, "two  words"},
        {"screenshot out/a.png", K::Screenshot, "out/a.png"},
        {"log hello there", K::Log, "hello there"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = ParseGameScript(std::string("# first\n\n") + c.line + "\n", error);
        ASSERT_TRUE(parsed) << c.line << ": " << error;
        ASSERT_EQ(parsed->size(), 1u) << c.line;
        const ScriptCommand& got = parsed->front();
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.line, 3) << c.line;
        EXPECT_EQ(got.text, c.text) << c.line;
        EXPECT_EQ(got.at, c.at) << c.line;
        EXPECT_EQ(got.to, c.to) << c.line;
        EXPECT_EQ(got.seconds, c.seconds) << c.line;
        // Rows of other commands never set a key, so theirs is not compared.
        if (c.kind == K::Key) {
            EXPECT_EQ(got.key, c.key) << c.line;
        }
    }
}

TEST(GameScriptParse, ABadLineIsRefusedWithItsNumberAndWhy) {
    struct Case {
        const char* line;
        const char* says;
    };
    // `says` is only a fragment of the expected message. The rows cover too few and too many
    // numbers, words in place of numbers, infinity and NaN, and a drag time of zero.
    const Case cases[] = {
        {"drag 0 0 10 10", "drag takes X1 Y1 X2 Y2"},
        {"drag 0 0 10 10 0", "seconds above 0"},
        {"drag 0 0 10 10 1 5", "drag takes"},
        {"drag 0 0 x 10 1", "drag takes"},
        {"drag 0 0 10 10 inf", "drag takes"},
        {"wheel", "wheel takes DX DY"},
        {"wheel 1", "wheel takes"},
        {"wheel 0 1 5", "wheel takes"},
        {"wheel 0 1 5 5 5", "wheel takes"},
        {"wheel 0 nan", "wheel takes"},
        {"key", "key takes Escape, Enter or Backspace"},
        {"key F11", "got 'F11'"},
        {"type", "type needs the text"},
        {"press Escape", "unknown command 'press'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseGameScript(std::string("wait 1\n") + c.line, error)) << c.line;
        // Finding the prefix at position 0 means the message starts with it; the number must lead,
        // not merely occur.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << c.line << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
    }
}

namespace {

// Hands the scene, in the next frame, what the driver was given in this one.
struct NextFrameHost : engine::FrameHost {
    std::vector<std::function<void(engine::Input&)>> next;
    void PollEvents(engine::Scene& scene) override {
        // The queue is emptied before its closures run, so one that queued another would leave it
        // for the next frame. A moved-from vector has no promised content, hence the explicit
        // clear.
        auto given = std::move(next);
        next.clear();
        for (auto& give : given) give(scene.GetInput());
    }
    void Render(engine::Scene&) override {}
};

// What reached the input, frame by frame.
struct InputLog : engine::Component {
    std::string typed;
    std::vector<Key> keys;
    void Update() override {
        // Text is appended and keys are pushed in every frame, so input that lasted longer than
        // its own frame would show up twice in the log.
        const engine::Input& in = GetScene().GetInput();
        typed += in.Text();
        for (Key k : {Key::Escape, Key::Return, Key::Backspace})
            if (in.KeyPressed(k))
                keys.push_back(k);
    }
};

}  // namespace

TEST(GameScriptRun, DragWheelKeysAndTextReachTheGameAsInputDoes) {
    engine::Scene scene;
    NextFrameHost host;
    scene.SetHost(&host);
    auto* canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
    canvas->SetScreenSize(540, 960);  // half the reference: a pixel is two canvas units
    ui::ScrollRect* list = ui::CreateScrollView(scene, "List", canvas->Root(), true);
    // The list spans 600 by 1000 units around the centre, so x = 400 in the script lies outside
    // its half width of 300. The content set below is 5000 high and has 4000 units to scroll.
    list->GetNode().GetComponent<ui::RectTransform>()->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0},
                                                           {600, 1000});
    list->content->SetSizeDelta({0, 5000});
    list->inertia = false;  // the drag's own distance, no glide after it
    auto* log = scene.CreateNode("Log")->AddComponent<InputLog>();

    std::string error;
    auto script = ParseGameScript(
        "drag 0 -300 0 100 0.5\n"
        "wheel 0 -1 0 -100\n"
        "wheel 0 -1 400 0\n"  // beside the list
        "type Mia\n"
        "key Enter\n"
        "key Backspace\n",
        error);
    ASSERT_TRUE(script) << error;
    CoreUI::ScriptDriver driver;
    std::vector<std::string> pointer;
    // The driver's callbacks hold `host` and `pointer` by reference, so both must live for as long
    // as the runner can call them.
    driver.pointer = [&](CoreUI::ScriptPointer phase, Vec2 pixel) {
        pointer.push_back(phase == CoreUI::ScriptPointer::Down   ? "down"
                          : phase == CoreUI::ScriptPointer::Move ? "move"
                                                                 : "up");
        // Phase and pixel are captured by value because the closure runs in the next frame, after
        // this call's parameters are gone.
        host.next.push_back([phase, pixel](engine::Input& in) {
            phase == CoreUI::ScriptPointer::Down   ? in.PointerDown(pixel)
            : phase == CoreUI::ScriptPointer::Move ? in.PointerMove(pixel)
                                                   : in.PointerUp(pixel);
        });
    };
    driver.wheel = [&](Vec2 notches, Vec2 pixel) {
        // The pointer is moved first so that the notches count at the script's point and not where
        // the drag ended.
        host.next.push_back([=](engine::Input& in) {
            in.PointerMove(pixel);
            in.AddWheel(notches);
        });
    };
    driver.key = [&](Key key) { host.next.push_back([key](engine::Input& in) { in.KeyDown(key); }); };
    driver.type = [&](const std::string& text) {
        host.next.push_back([text](engine::Input& in) { in.AddText(text); });
    };
    auto* runner =
        scene.CreateNode("Script")->AddComponent<CoreUI::GameScriptRunner>(std::move(*script), driver);
    // Minus one marks that no position has been taken yet; the drag leaves the content at a
    // positive y.
    float afterDrag = -1;
    for (int frame = 0; frame < 200 && !runner->Finished(); ++frame) {
        scene.Step(1.0 / 60);
        // "up" is noted when the runner calls the driver, and a wheel command can reach the input
        // only in a later frame, so this position holds the drag alone. The size check comes first
        // because back() needs a non-empty vector.
        if (afterDrag < 0 && pointer.size() > 1 && pointer.back() == "up")
            afterDrag = list->content->AnchoredPosition().y;
    }
    ASSERT_TRUE(runner->Finished());
    EXPECT_EQ(runner->ExitCode(), 0);

    // A press, a move in each of the 30 frames of half a second and one more to the end, a release.
    ASSERT_EQ(pointer.size(), 33u);
    EXPECT_EQ(pointer.front(), "down");
    EXPECT_EQ(pointer.back(), "up");
    // The content followed the pointer's 400 units up from its second move on (13 units a move: the
    // second is past the 10-pixel drag threshold).
    EXPECT_NEAR(afterDrag, 400 - 2 * (400.0f / 30), 1e-2);
    // Then one wheel notch over the list moved it a step down the page; the one beside it nothing.
    EXPECT_NEAR(list->content->AnchoredPosition().y, afterDrag + ui::ScrollRect::kWheelStep * 1000, 1e-2);
    EXPECT_EQ(log->typed, "Mia");
    EXPECT_EQ(log->keys, (std::vector<Key>{Key::Return, Key::Backspace}));
    // The host is declared after the scene and so destroyed before it; detaching it leaves the
    // scene no pointer to a dead host.
    scene.SetHost(nullptr);
}

// All the driver's callbacks are empty, so "key Escape" has nothing to call. The run has to finish
// within five frames with exit code 1, rather than skip the line and report success.
TEST(GameScriptRun, ACommandThisRunCannotPlayEndsItWithExitOne) {
    engine::Scene scene;
    std::string error;
    auto script = ParseGameScript("log before\nkey Escape\nlog never\n", error);
    ASSERT_TRUE(script) << error;
    auto* runner = scene.CreateNode("Script")->AddComponent<CoreUI::GameScriptRunner>(std::move(*script),
                                                                                      CoreUI::ScriptDriver{});
    for (int frame = 0; frame < 5 && !runner->Finished(); ++frame) scene.Step(1.0 / 60);
    ASSERT_TRUE(runner->Finished());
    EXPECT_EQ(runner->ExitCode(), 1);
}
