/*
 * Tests the avatars popup inside the booted game, from the tap on the home button to what ends up
 * in the database. A tap on an avatar is stored and shown at home immediately, while a typed name
 * stays in the input field until the settled close button or Escape saves it; closing through
 * ClosePopup drops it. Each test builds its own world, checks that it became ready, and then
 * drives it with taps, queued keys and stepped frames. The last groups cover the flag that holds
 * back resume ads during an edit and the layout on several phone shapes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "screens/home/HomeScreen.h"
#include "screens/profile/AvatarItem.h"
#include "screens/profile/AvatarsPopup.h"
#include "sdk/MediationManager.h"
#include "shell/GameScript.h"
#include "shell/SpawnManager.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "tests/support/PhoneShapes.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/ScrollRect.h"

namespace {

using CoreUI::AvatarItem;
using CoreUI::AvatarsPopup;
using TavrickSDK::MediationManager;

// The harness with a keyboard: what is queued goes into the next frame's input.
class KeyboardHarness : public testsupport::GameHarness {
  public:
    using GameHarness::GameHarness;
    std::string typed;
    std::vector<engine::Key> keys;

    // The base runs first and the queued input is added on top. Both queues are emptied
    // afterwards, so a key or text counts for exactly one frame. Text goes in before keys when
    // both are queued for the same frame.
    void PollEvents(engine::Scene& scene) override {
        GameHarness::PollEvents(scene);
        if (!typed.empty())
            scene.GetInput().AddText(typed);
        for (engine::Key key : keys) scene.GetInput().KeyDown(key);
        typed.clear();
        keys.clear();
    }
};

// The whole game up to a settled home screen, with the avatars popup's template registered.
struct ProfileWorld {
    KeyboardHarness game;
    bool ready = false;

    // When booting fails, ready stays false and the constructor returns before touching the
    // database. Otherwise the chain stops at the first wait that runs out: home active, then the
    // transition finished, then the avatar button tappable. Tests must check ready before they use
    // anything else.
    explicit ProfileWorld(testsupport::HarnessOptions options = {}) : game(options) {
        if (!game.Boot())
            return;
        Db().SetTutId(2);
        Db().SetShowedDailyBosnus(Services().Today());
        ready = game.StepUntil([this] { return Home() && Home()->GetNode().ActiveInHierarchy(); }, 12) &&
                game.StepUntil([this] { return !Hub().transitionUI->IsLoading(); }, 3) &&
                game.StepUntil([this] { return game.CanTap("HomeChangeAvatarBtn"); }, 3);
    }

    DataCore::DataBaseManager& Db() { return *DataCore::DataBaseManager::Instance(); }
    CoreUI::UIManager& Hub() { return game.Hub(); }
    CoreUI::HomeScreen* Home() { return dynamic_cast<CoreUI::HomeScreen*>(Hub().homeScr.Get()); }
    // The cast gives null while the hub holds no avatars popup, that is, until the first opening.
    // Item, Input and Closed dereference the result unchecked, so they may be called only after
    // the popup exists.
    AvatarsPopup* Popup() { return dynamic_cast<AvatarsPopup*>(Hub().avatarsPop.Get()); }
    AvatarItem& Item(int id) { return *Popup()->items.at(static_cast<size_t>(id - 1)).Get(); }
    ui::InputField& Input() { return *Popup()->nameInput.Get(); }

    // Opens the popup from home and waits for the zoom to end.
    bool Open() {
        if (!game.Tap("HomeChangeAvatarBtn"))
            return false;
        return game.StepUntil(
            [this] { return Popup() && Popup()->GetNode().ActiveSelf() && !Popup()->isScaling; }, 1);
    }
    bool Closed() {
        return game.StepUntil([this] { return !Popup()->GetNode().ActiveSelf(); }, 1);
    }
    // Steps the frame that consumes the text, so the field has received it when this returns.
    void Type(const std::string& text) {
        game.typed = text;
        game.StepFrames(1);
    }
    // Sends one key per frame, so that three Backspaces are three separate presses. With times at
    // 0 no key is sent and no frame runs.
    void Press(engine::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game.keys = {key};
            game.StepFrames(1);
        }
    }
    // Compares textures by identity. A missing image or an empty picture counts as not showing the
    // avatar, so two empty textures never pass as equal.
    bool Shows(const ui::Image* img, int avatarId) {
        return img && img->sprite.texture && img->sprite.texture == Hub().dicAvatars[avatarId].texture;
    }
    // Tint and selection object are checked together. An item caught halfway, with only one of
    // them switched, is neither chosen nor normal and fails both checks.
    bool LooksChosen(int id) {
        const AvatarItem& item = Item(id);
        return item.outline->color == AvatarItem::kChosenTint && item.selection->ActiveSelf();
    }
    bool LooksNormal(int id) {
        const AvatarItem& item = Item(id);
        return item.outline->color == engine::Color::White() && !item.selection->ActiveSelf();
    }
};

}  // namespace

TEST(ProfileShow, ShowsTheStoredAvatarAndNameAndMarksOnlyThatItem) {
    ProfileWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    w.Db().SetAvatarId(3);
    w.Db().SetDisplayName("Mia");
    ASSERT_TRUE(w.Open());
    AvatarsPopup& popup = *w.Popup();

    EXPECT_TRUE(w.Shows(popup.currentAvatar.Get(), 3));
    EXPECT_EQ(w.Input().text(), "Mia");
    EXPECT_EQ(w.Input().characterLimit, 8);
    ASSERT_EQ(popup.items.size(), 8u);
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(w.Item(id).id, id);
        EXPECT_TRUE(w.Item(id).GetNode().ActiveSelf()) << "visible once its picture is in";
        EXPECT_TRUE(w.Shows(w.Item(id).myImg.Get(), id));
        EXPECT_TRUE(id == 3 ? w.LooksChosen(id) : w.LooksNormal(id));
    }
    EXPECT_EQ(popup.currentItem.Get(), &w.Item(3));
    EXPECT_TRUE(w.game.CanTap("AvatarsItem1"));
    EXPECT_FALSE(MediationManager::IsSkipResumeAds) << "filling in the stored name is no edit";

    // A second opening starts from the stored values again and from the start of the row.
    ASSERT_TRUE(w.game.Tap("AvatarsItem2"));
    // The name is set in the field but not saved, whereas the tap on item 2 has already been
    // stored. After reopening, the name is therefore back to the old one, the mark is on 2, and
    // the row is scrolled back to its start.
    w.Input().SetText("Zed");
    popup.scrollRect->SetHorizontalNormalizedPosition(1);
    popup.ClosePopup(nullptr);
    ASSERT_TRUE(w.Closed());
    ASSERT_TRUE(w.Open());
    EXPECT_EQ(w.Input().text(), "Mia") << "a name not saved with the close button is gone";
    EXPECT_TRUE(w.LooksChosen(2));
    EXPECT_TRUE(w.LooksNormal(3));
    EXPECT_NEAR(popup.scrollRect->HorizontalNormalizedPosition(), 0, 1e-3);
}

// The second half plants two traps before tapping avatar 4 again: an emptied home picture and a
// stored id of 7. Both must survive, which also means that the tap is judged by what the popup
// holds as chosen and not by the stored id.
TEST(ProfileChoose, AnotherAvatarIsStoredAndShownAtHomeAtOnceTheSameOneChangesNothing) {
    ProfileWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_EQ(w.Db().GetAvatarId(), 1);
    ASSERT_TRUE(w.Open());
    AvatarsPopup& popup = *w.Popup();
    ui::Image* homePicture = w.Home()->avatarImg.Get();
    ASSERT_TRUE(w.Shows(homePicture, 1));

    ASSERT_TRUE(w.game.Tap("AvatarsItem4"));
    EXPECT_TRUE(popup.GetNode().ActiveSelf()) << "choosing does not close the popup";
    EXPECT_EQ(w.Db().GetAvatarId(), 4);
    EXPECT_TRUE(w.Shows(popup.currentAvatar.Get(), 4));
    EXPECT_TRUE(w.Shows(homePicture, 4)) << "home follows while the popup is still open";
    EXPECT_TRUE(w.LooksChosen(4));
    EXPECT_TRUE(w.LooksNormal(1));
    EXPECT_EQ(popup.currentItem.Get(), &w.Item(4));

    // The chosen one again: no store, no refresh of home.
    homePicture->sprite = {};
    w.Db().SetAvatarId(7);  // a write by the tap would put 4 back
    ASSERT_TRUE(w.game.Tap("AvatarsItem4"));
    EXPECT_EQ(w.Db().GetAvatarId(), 7);
    EXPECT_FALSE(homePicture->sprite.texture);
    EXPECT_TRUE(w.LooksChosen(4));
    EXPECT_EQ(popup.currentItem.Get(), &w.Item(4));
}

namespace {

// The field starts with the stored name "You", so erasing 3 empties it and erasing 0 appends to
// it.
struct NameCase {
    const char* name;
    int erase;          // Backspaces first
    const char* typed;  // then this
    const char* stored;
};

// The case's test name, also what a failure prints.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// The limit of 8 counts characters. "Alexandra" has 9 and loses its last letter; "Zoë Åsa " keeps
// all 8 including the final space, though it takes 10 bytes in UTF-8. The first column becomes
// part of the test name, so it must be unique and hold only letters, digits or underscores.
const NameCase kNames[] = {
    {"ANinthCharacterIsRefused", 3, "Alexandra", "Alexandr"},
    {"CharactersNotBytes", 3, "Zoë Åsa ñ", "Zoë Åsa "},
    {"AddedToTheOldName", 0, "lin", "Youlin"},
    {"AnEmptiedFieldKeepsTheOldName", 3, "", "You"},
    {"KeptAsTypedSpacesToo", 3, "  ", "  "},
};

class ProfileName : public testing::TestWithParam<NameCase> {};

}  // namespace

TEST_P(ProfileName, TheCloseButtonStoresWhatWasTypedUpToEightCharacters) {
    const NameCase& c = GetParam();
    ProfileWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_EQ(w.Db().GetDisplayName(), "You");
    ASSERT_TRUE(w.Open());
    ASSERT_TRUE(w.game.Tap("AvatarsEditBtn"));
    ASSERT_TRUE(w.Input().IsFocused()) << "the edit button puts the keyboard in the field";
    w.Press(engine::Key::Backspace, c.erase);
    w.Type(c.typed);
    EXPECT_EQ(w.Db().GetDisplayName(), "You") << "nothing is stored while typing";
    ASSERT_TRUE(w.game.Tap("AvatarsCloseBtn"));
    ASSERT_TRUE(w.Closed());
    EXPECT_EQ(w.Db().GetDisplayName(), c.stored);
    // Reopening reads the name back from the store. In the emptied case this shows "You" again and
    // not the blank field that was left behind.
    ASSERT_TRUE(w.Open());
    EXPECT_EQ(w.Input().text(), c.stored);
}

// The prefix puts these runs in a suite called Typing/ProfileName, apart from the plain
// ProfileName tests below.
INSTANTIATE_TEST_SUITE_P(Typing, ProfileName, testing::ValuesIn(kNames), testing::PrintToStringParamName());

// The scripted mode's keyboard: the name field tapped, typed into and ended with Enter, the popup
// closed with Escape, all from a script.
TEST(ProfileName, AScriptTypesTheNameAndEscapeClosesThePopupKeepingIt) {
    ProfileWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    std::string error;
    auto script = CoreUI::ParseGameScript(
        "tap HomeChangeAvatarBtn\n"
        "wait 0.5\n"
        "tap AvatarsNameInput\n"
        "key Backspace\nkey Backspace\nkey Backspace\n"
        "type Mia\n"
        "key Enter\n"
        "key Escape\n"
        "wait 0.5\n",
        error);
    ASSERT_TRUE(script) << error;
    CoreUI::ScriptDriver driver;
    driver.tap = [&](engine::Vec2 pixel) { w.game.TapPixel(pixel); };
    // The key is captured by value because the inner function runs with the next frame's input,
    // after this callback has returned and its parameter is gone. The text callback does the same.
    driver.key = [&](engine::Key key) {
        w.game.NextFrameInput([key](engine::Input& in) { in.KeyDown(key); });
    };
    driver.type = [&](const std::string& text) {
        w.game.NextFrameInput([text](engine::Input& in) { in.AddText(text); });
    };
    auto* runner = w.game.Scene().CreateNode("Script")->AddComponent<CoreUI::GameScriptRunner>(
        std::move(*script), driver);
    // Remembers a state that is over by the time the script finishes, since Escape has closed the
    // popup by then. Asking for the text "Mia" as well rules out the moments before typing, when
    // the popup is also open with the field unfocused.
    bool openAfterEnter = false;
    ASSERT_TRUE(w.game.StepUntil(
        [&] {
            // Enter ended the edit but, used by the field, closed nothing.
            if (w.Popup() && w.Popup()->GetNode().ActiveSelf() && !w.Input().IsFocused() &&
                w.Input().text() == "Mia")
                openAfterEnter = true;
            return runner->Finished();
        },
        6));
    EXPECT_EQ(runner->ExitCode(), 0);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_FALSE(w.Popup()->GetNode().ActiveSelf()) << "Escape is the close button";
    EXPECT_EQ(w.Db().GetDisplayName(), "Mia");
}

// The early tap does hit the button, as Tap reports success, but it must neither close the popup
// nor save. The extra 0.3 seconds show that the close was not merely delayed until the panel had
// grown.
TEST(ProfileName, OnlyTheSettledCloseButtonStoresTheName) {
    ProfileWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.game.Tap("HomeChangeAvatarBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Popup() && w.Popup()->GetNode().ActiveSelf(); }, 1));
    w.game.StepFrames(6);  // grown enough to be hit
    ASSERT_TRUE(w.Popup()->isScaling);
    w.Input().SetText("Early");
    ASSERT_TRUE(w.game.Tap("AvatarsCloseBtn"));
    EXPECT_TRUE(w.Popup()->GetNode().ActiveSelf()) << "a tap while the panel grows is ignored";
    w.game.StepSeconds(0.3);
    EXPECT_TRUE(w.Popup()->GetNode().ActiveSelf());
    EXPECT_EQ(w.Db().GetDisplayName(), "You");

    // Closed by the base control (no button of it on this template): the name is dropped.
    w.Popup()->ClosePopup(nullptr);
    ASSERT_TRUE(w.Closed());
    EXPECT_EQ(w.Db().GetDisplayName(), "You");
}

TEST(ProfileResumeAds, EditingKeepsTheResumeAdAwayUntilJustAfterTheAppIsBack) {
    ProfileWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_TRUE(w.Open());
    // The flag is static and stays up once raised, so it is lowered before each action; otherwise
    // a later check would pass on the strength of an earlier one.
    auto reset = [] { MediationManager::IsSkipResumeAds = false; };

    reset();
    ASSERT_TRUE(w.game.Tap("AvatarsEditBtn"));
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "edit button";
    reset();
    w.Type("a");
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "a typed character";
    reset();
    w.Press(engine::Key::Backspace);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "an erased character";
    reset();
    w.Press(engine::Key::Return);
    EXPECT_FALSE(w.Input().IsFocused());
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "end of the edit";

    // The keyboard took the app away and back: the flag outlives the facade's decision at 0.5 s.
    w.game.Scene().BroadcastApplicationFocus(false);
    w.game.StepSeconds(1);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "losing focus clears nothing";
    w.game.Scene().BroadcastApplicationFocus(true);
    // Time counts from the moment focus returns. At 0.52 seconds, just past the decision at 0.5,
    // the flag must still be up, and at 0.57 it must be down.
    w.game.StepSeconds(0.52);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds);
    w.game.StepSeconds(0.05);
    EXPECT_FALSE(MediationManager::IsSkipResumeAds);

    // Coming back with the flag down, or with the popup closed, schedules nothing.
    w.game.Scene().BroadcastApplicationFocus(true);
    // Raised only after the focus event, so a clearing wrongly scheduled by that event would show
    // up within the next second. Further down the flag is already up when focus returns, and the
    // closed popup is what must prevent the clearing.
    MediationManager::IsSkipResumeAds = true;
    w.game.StepSeconds(1);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds);
    w.Popup()->ClosePopup(nullptr);
    ASSERT_TRUE(w.Closed());
    w.game.Scene().BroadcastApplicationFocus(true);
    w.game.StepSeconds(1);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "the popup is not open";
}

namespace {

class ProfileLayout : public testing::TestWithParam<testsupport::PhoneShape> {};

}  // namespace

// The popup on the three reference phones, scaled down: every control on screen and tappable,
// pictures under test-output/ to look at.
TEST_P(ProfileLayout, EveryControlIsOnScreenOnEachPhoneShape) {
    const testsupport::PhoneShape& c = GetParam();
    testsupport::HarnessOptions options;
    options.width = c.width;
    options.height = c.height;
    ProfileWorld w(options);
    ASSERT_TRUE(w.ready) << w.game.Error();
    w.Db().SetAvatarId(2);
    // The spot is looked up while home is still uncovered and used again after opening, to see
    // which graphic now lies on top there.
    const auto homeButton = CoreUI::FindTapTarget(w.game.Scene(), "HomeSettingBtn");
    ASSERT_TRUE(homeButton);
    ASSERT_TRUE(w.Open());
    // Only the first three avatars are asked for, because the row scrolls and later ones may lie
    // outside the visible part.
    for (const char* name : {"AvatarsCloseBtn", "AvatarsEditBtn", "AvatarsNameInput", "AvatarsItem1",
                             "AvatarsItem2", "AvatarsItem3"})
        EXPECT_TRUE(w.game.CanTap(name)) << name;
    const ui::Graphic* over = ui::EventSystem::For(w.game.Scene()).RaycastAll(*homeButton);
    ASSERT_TRUE(over);
    EXPECT_EQ(over->GetNode().Name(), "AvatarsShadow") << "the backdrop covers home";
    EXPECT_TRUE(w.game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" /
                                  (std::string("profile-") + c.name + ".png")));
    ASSERT_TRUE(w.game.Tap("AvatarsEditBtn"));
    // Seven characters, so the whole name fits the limit of 8 and appears uncut in the second
    // picture.
    w.Type("Velmora");
    w.game.StepFrames(2);
    EXPECT_TRUE(w.game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" /
                                  (std::string("profile-typing-") + c.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Phones, ProfileLayout, testing::ValuesIn(testsupport::kPhoneShapes),
                         testing::PrintToStringParamName());
