#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Node.h"
#include "tests/support/ScriptedHost.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Key;
using engine::Vec2;
using testsupport::ScriptedHost;
namespace fs = std::filesystem;

namespace {

// Pointer frames from ScriptedHost, with typed text and keys alongside, frame for frame.
class KeyboardHost : public ScriptedHost {
  public:
    // One frame: text events (each as SDL would deliver one) and key presses.
    void Type(std::vector<std::string> textEvents, std::vector<Key> keys = {}) {
        Queue({});
        keyboard_.push_back({std::move(textEvents), std::move(keys)});
    }
    void Press(Key key) { Type({}, {key}); }
    void TapAt(Vec2 pixel) {
        Tap(pixel);
        keyboard_.push_back({});
    }

    void PollEvents(engine::Scene& scene) override {
        ScriptedHost::PollEvents(scene);
        if (keyboard_.empty())
            return;
        for (const std::string& text : keyboard_.front().text) scene.GetInput().AddText(text);
        for (Key key : keyboard_.front().keys) scene.GetInput().KeyDown(key);
        keyboard_.pop_front();
    }

  private:
    struct Frame {
        std::vector<std::string> text;
        std::vector<Key> keys;
    };
    std::deque<Frame> keyboard_;
};

struct Fixture {
    engine::Scene scene;
    KeyboardHost host;
    Canvas* canvas;
    InputField* field;
    std::vector<std::string> changes, ends;

    Fixture() {
        fs::path fonts = "/usr/share/fonts/truetype/dejavu";
        if (const char* build = std::getenv("VELMORA_BUILD_DIR");
            build && fs::exists(fs::path(build) / "assets/fonts" / Fonts::kRegularFile))
            fonts = fs::path(build) / "assets/fonts";
        Fonts::SetFolder(fonts);
        scene.SetHost(&host);
        canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        canvas->SetScreenSize(1080, 1920);  // pixel (540 + x, 960 - y) is canvas (x, y)
        field = InputField::Create(scene, "Name", canvas->Root(), {600, 100}, 48, "Your name");
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        // The app turns SDL's text input off at start; it is on only while a field has focus.
        SDL_StopTextInput();
        scene.Step(1.0 / 60);
    }
    ~Fixture() {
        scene.SetHost(nullptr);
        SDL_StopTextInput();
        Text::ClearCache();
        Fonts::Shutdown();
    }
    void Run(int extra = 1) { testsupport::RunScript(scene, host, extra); }
    Image* Caret() const {
        engine::Node* node = field->textComponent->GetNode().FindChild("Caret");
        return node ? node->GetComponent<Image>() : nullptr;
    }
};

class InputFieldTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

const Vec2 kFieldPixel{540, 960};
const Vec2 kElsewherePixel{540, 300};

}  // namespace

// ---- The character limit counts code points ----

struct LimitCase {
    const char* name;
    std::vector<std::vector<std::string>> frames;  // text events per frame
    std::string expected;
    size_t changes;  // onValueChanged calls
};

class InputFieldLimit : public InputFieldTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputFieldLimit, RefusesTheNinthCharacterWhole) {
    const LimitCase& c = GetParam();
    Fixture f;
    f.field->characterLimit = 8;
    f.field->ActivateInputField();
    for (const auto& frame : c.frames) f.host.Type(frame);
    f.Run();
    EXPECT_EQ(f.field->text(), c.expected);
    EXPECT_EQ(f.field->CaretIndex(), 8u);
    ASSERT_EQ(f.changes.size(), c.changes);
    EXPECT_EQ(f.changes.back(), c.expected);
    EXPECT_EQ(f.field->textComponent->text, c.expected) << "the Text shows the value";
}

INSTANTIATE_TEST_SUITE_P(
    Typing, InputFieldLimit,
    ::testing::Values(
        // One character a frame: é (2 bytes), 中 (3), 👗 (4) count one each; the 9th and 10th are refused.
        LimitCase{"OneByOne",
                  {{"a"}, {"é"}, {"中"}, {"👗"}, {"b"}, {"é"}, {"中"}, {"👗"}, {"c"}, {"é"}},
                  "aé中👗bé中👗",
                  8},
        LimitCase{"MultiByteNinth", {{"1234567"}, {"é"}, {"中"}, {"👗"}}, "1234567é", 2},
        // A paste in one event: the first eight are kept, nothing of the ninth.
        LimitCase{"Pasted", {{"aé中👗bé中👗中c"}}, "aé中👗bé中👗", 1},
        // SDL splits text at 32 bytes: nine dresses arrive as two events in the same frame.
        LimitCase{"TwoEventsOneFrame", {{"👗👗👗👗👗👗👗👗", "👗"}}, "👗👗👗👗👗👗👗👗", 1},
        // Malformed bytes and control characters are not characters of the value.
        LimitCase{"MalformedDropped", {{"ab\xC3", "\xE4\xB8", "cd\n\tefghij"}}, "abcdefgh", 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputFieldTest, SetTextTruncatesAtACharacterBoundary) {
    struct Case {
        int limit;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {3, "ééééé", "ééé"},     {2, "中👗x", "中👗"},
        {5, "👗👗👗👗👗👗", "👗👗👗👗👗"},  {0, "no limit at all", "no limit at all"},
        {4, "ab\ncd", "abcd"},   {3, "a\xC3", "a"},
        {1, "\xF0\x9F\x91", ""},  // a cut-off four-byte sequence is not a character
    };
    Fixture f;
    for (const Case& c : cases) {
        f.field->characterLimit = c.limit;
        f.field->SetText(c.in);
        EXPECT_EQ(f.field->text(), c.out) << c.limit << " " << c.in;
    }
}

// ---- Editing keys ----

TEST_F(InputFieldTest, EditingKeysMoveAndDeleteWholeCharacters) {
    struct Case {
        const char* name;
        std::vector<Key> keys;  // one a frame
        const char* text;
        size_t caret;  // characters
    };
    const Case cases[] = {
        {"backspace", {Key::Backspace}, "a中", 2},
        {"twice", {Key::Backspace, Key::Backspace}, "a", 1},
        {"all and more", {Key::Backspace, Key::Backspace, Key::Backspace, Key::Backspace}, "", 0},
        {"left then backspace", {Key::Left, Key::Backspace}, "a👗", 1},
        {"home then delete", {Key::Home, Key::Delete}, "中👗", 0},
        {"home right delete", {Key::Home, Key::Right, Key::Delete}, "a👗", 1},
        {"end after left", {Key::Left, Key::Left, Key::End, Key::Backspace}, "a中", 2},
        {"right at end", {Key::Right, Key::Delete}, "a中👗", 3},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.field->SetText("a中👗");
        f.field->ActivateInputField();
        for (Key k : c.keys) f.host.Press(k);
        f.Run();
        EXPECT_EQ(f.field->text(), c.text) << c.name;
        EXPECT_EQ(f.field->CaretIndex(), c.caret) << c.name;
    }
}

TEST_F(InputFieldTest, TypingInsertsAtTheCaret) {
    Fixture f;
    f.field->SetText("ac");
    f.field->ActivateInputField();
    f.host.Press(Key::Left);
    f.host.Type({"中"});
    f.host.Press(Key::Home);
    f.host.Type({"👗"});
    f.Run();
    EXPECT_EQ(f.field->text(), "👗a中c");
    EXPECT_EQ(f.field->CaretIndex(), 1u);
}

// ---- Events and focus ----

TEST_F(InputFieldTest, ValueChangedAndEndEditFireOncePerChangeAndPerEdit) {
    Fixture f;
    f.field->characterLimit = 3;
    f.field->ActivateInputField();
    f.host.Type({"h"});
    f.host.Type({"i"});
    f.host.Type({"!?"});             // one change; only "!" fits
    f.host.Type({"x"});              // refused: no change
    f.host.Press(Key::Left);         // caret moves: no change
    f.host.Press(Key::Backspace);    // "h!"
    f.host.Type({}, {Key::Return});  // ends the edit
    f.host.Type({"ignored"});        // not focused any more
    f.Run();
    EXPECT_EQ(f.changes, (std::vector<std::string>{"h", "hi", "hi!", "h!"}));
    EXPECT_EQ(f.ends, (std::vector<std::string>{"h!"}));
    EXPECT_FALSE(f.field->IsFocused());

    // Deselect by tapping elsewhere; a tap on the field itself keeps the focus.
    f.field->characterLimit = 0;
    f.host.TapAt(kFieldPixel);
    f.host.Type({"y"});
    f.host.TapAt(kFieldPixel + Vec2{200, 0});
    f.host.Type({"z"});
    f.host.TapAt(kElsewherePixel);
    f.host.Type({"lost"});
    f.Run();
    EXPECT_EQ(f.ends, (std::vector<std::string>{"h!", "h!yz"}));
    EXPECT_EQ(f.changes.back(), "h!yz");

    // From code; ending twice notifies once. SetText notifies only when the value changes.
    f.field->ActivateInputField();
    f.field->DeactivateInputField();
    f.field->DeactivateInputField();
    EXPECT_EQ(f.ends.size(), 3u);
    const size_t changesBefore = f.changes.size();
    f.field->SetText("h!yz");
    f.field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(f.changes.size(), changesBefore);
    f.field->SetText("new");
    EXPECT_EQ(f.changes.back(), "new");
}

TEST_F(InputFieldTest, EnterAndEscapeEndTheEditAndAreUsedUpThere) {
    for (const Key key : {Key::Return, Key::Escape}) {
        Fixture f;
        f.field->ActivateInputField();
        f.host.Type({"a"});
        f.host.Press(key);
        f.Run(0);
        EXPECT_FALSE(f.field->IsFocused());
        EXPECT_EQ(f.ends, (std::vector<std::string>{"a"}));
        EXPECT_FALSE(f.scene.GetInput().KeyPressed(key)) << "what holds the field does not hear it";
        f.host.Press(key);
        f.Run(0);
        EXPECT_TRUE(f.scene.GetInput().KeyPressed(key)) << "without focus the key is left for others";
    }
}

TEST_F(InputFieldTest, FocusTurnsSdlTextInputOnAndEndingTurnsItOff) {
    Fixture f;
    ASSERT_FALSE(SDL_IsTextInputActive());
    f.field->ActivateInputField();
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_TRUE(f.field->IsFocused());
    EXPECT_EQ(EventSystem::For(f.scene).Selected(), f.field);
    f.host.Press(Key::Return);
    f.Run();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "Return";
    EXPECT_EQ(EventSystem::For(f.scene).Selected(), nullptr);

    f.host.TapAt(kFieldPixel);
    f.Run();
    EXPECT_TRUE(SDL_IsTextInputActive()) << "a tap focuses";
    f.host.TapAt(kElsewherePixel);
    f.Run();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "a tap elsewhere";

    // Moving focus to another field keeps input on and ends the first edit.
    InputField* other = InputField::Create(f.scene, "Other", f.canvas->Root(), {600, 100});
    other->GetRectTransform()->SetAnchoredPosition({0, -300});
    f.field->ActivateInputField();
    const size_t ends = f.ends.size();
    other->ActivateInputField();
    EXPECT_FALSE(f.field->IsFocused());
    EXPECT_EQ(f.ends.size(), ends + 1);
    EXPECT_TRUE(SDL_IsTextInputActive());

    // A focused field that goes away does not leave input on.
    f.scene.Destroy(&other->GetNode());
    f.Run();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "destroyed while focused";
    f.field->ActivateInputField();
    f.field->GetNode().SetActive(false);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "deactivated while focused";
    EXPECT_FALSE(f.field->IsFocused());
}

// A listener that adds listeners grows the list it is called from: it must stay valid while it
// runs, and the new ones wait for the next call. Both events, since both are raised from inside.
TEST_F(InputFieldTest, ListenersAddedDuringACallAreFirstCalledOnTheNext) {
    Fixture f;
    std::vector<std::string> seen;
    // Two references: small enough to be stored inside the listener list itself.
    auto addsMore = [&seen](InputField::TextEvent& event) {
        return [&event, &seen](const std::string& value) {
            seen.push_back("outer " + value);
            for (int i = 0; i < 3; ++i)
                event.AddListener([&seen](const std::string& v) { seen.push_back("added " + v); });
            seen.push_back("outer done");  // reads its captures after the list grew
        };
    };
    f.field->onValueChanged.AddListener(addsMore(f.field->onValueChanged));
    f.field->onEndEdit.AddListener(addsMore(f.field->onEndEdit));

    f.field->SetText("a");
    EXPECT_EQ(seen, (std::vector<std::string>{"outer a", "outer done"}));
    seen.clear();
    f.field->ActivateInputField();
    f.field->DeactivateInputField();
    EXPECT_EQ(seen, (std::vector<std::string>{"outer a", "outer done"}));
    seen.clear();
    f.field->SetText("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"outer b", "outer done", "added b", "added b", "added b"}));
    EXPECT_EQ(f.field->onValueChanged.ListenerCount(), 1u + 1u + 6u);
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    Fixture f;
    EXPECT_TRUE(f.field->placeholder->Enabled());
    f.field->ActivateInputField();
    f.host.Type({"é"});
    f.Run();
    EXPECT_FALSE(f.field->placeholder->Enabled());
    f.host.Press(Key::Backspace);
    f.Run();
    EXPECT_TRUE(f.field->placeholder->Enabled());
    EXPECT_EQ(f.field->text(), "");
}

// ---- The caret ----

TEST_F(InputFieldTest, CaretBlinksHalfASecondAndFollowsTheCaretPosition) {
    Fixture f;
    f.field->SetText("Ab");
    f.field->ActivateInputField();
    Image* caret = f.Caret();
    ASSERT_TRUE(caret);
    // Two seconds of frames: on for 30, off for 30, twice.
    std::string pattern;
    for (int frame = 0; frame < 120; ++frame) {
        f.scene.Step(1.0 / 60);
        if (frame % 15 == 7)
            pattern += caret->Enabled() ? '1' : '0';
    }
    EXPECT_EQ(pattern, "11001100");

    // Typing shows it at once, after the new character.
    const float xBefore = caret->GetNode().LocalPosition().x;
    while (caret->Enabled()) f.scene.Step(1.0 / 60);
    f.host.Type({"中"});
    f.Run(0);
    EXPECT_TRUE(caret->Enabled());
    const float xAfter = caret->GetNode().LocalPosition().x;
    EXPECT_GT(xAfter - xBefore, 20) << "one wide character further right";
    EXPECT_NEAR(xAfter, f.field->textComponent->CaretPosition(f.field->text().size()).x, 0.01f);
    f.host.Press(Key::Left);
    f.Run(0);
    EXPECT_NEAR(caret->GetNode().LocalPosition().x, xBefore, 0.01f);
    EXPECT_NEAR(caret->GetRectTransform()->SizeDelta().y, f.field->textComponent->LineHeight(), 0.01f);

    f.field->DeactivateInputField();
    f.scene.Step(1.0 / 60);
    EXPECT_FALSE(caret->Enabled()) << "no caret without focus";
}

TEST_F(InputFieldTest, ATapPutsTheCaretAtTheNearestCharacter) {
    Fixture f;
    f.field->SetText("abcdef");
    // The text starts at the field's left edge plus padding: pixel 540 - 300 + 19.2.
    f.host.TapAt({245, 960});
    f.Run();
    EXPECT_TRUE(f.field->IsFocused());
    EXPECT_EQ(f.field->CaretIndex(), 0u);
    f.host.TapAt({830, 960});
    f.Run();
    EXPECT_EQ(f.field->CaretIndex(), 6u);
    const Vec2 third = f.field->textComponent->CaretPosition(3);
    const Vec2 world = f.field->textComponent->GetNode().WorldMatrix().Apply(third);
    f.host.TapAt(f.canvas->CanvasToPixels().Apply(world) + Vec2{1, -5});
    f.Run();
    EXPECT_EQ(f.field->CaretIndex(), 3u);
}

TEST_F(InputFieldTest, AValueWiderThanTheFieldSlidesToKeepTheCaretInside) {
    Fixture f;
    InputField* narrow = InputField::Create(f.scene, "Narrow", f.canvas->Root(), {300, 100}, 48);
    narrow->GetRectTransform()->SetAnchoredPosition({0, -400});
    const engine::Rect field = narrow->GetRectTransform()->WorldRect();
    auto caretX = [&] {
        engine::Node* caret = narrow->textComponent->GetNode().FindChild("Caret");
        return caret->WorldMatrix().Apply({0, 0}).x;
    };
    const Vec2 home = narrow->textComponent->GetRectTransform()->AnchoredPosition();
    narrow->ActivateInputField();
    f.host.Type({"A rather long name for such a small box"});
    f.Run();
    EXPECT_GT(narrow->textComponent->PreferredSize().x, 2 * field.width);
    EXPECT_LE(caretX(), field.xMax());
    EXPECT_GT(caretX(), field.xMax() - 40) << "at the right edge";
    f.host.Press(Key::Home);
    f.Run();
    EXPECT_NEAR(caretX(), narrow->textComponent->GetRectTransform()->WorldRect().x, 0.5f);
    EXPECT_NEAR(narrow->textComponent->GetRectTransform()->AnchoredPosition().x, home.x, 0.01f);
    f.host.Press(Key::End);
    f.Run();
    EXPECT_LE(caretX(), field.xMax());
    narrow->DeactivateInputField();
    EXPECT_NEAR(narrow->textComponent->GetRectTransform()->AnchoredPosition().x, home.x, 0.01f)
        << "an unfocused field shows the start";
}
