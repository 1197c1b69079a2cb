// The templates of the settings popup, the rating popup and the no-internet popup, laid out in
// reference units around the canvas centre, so they look the same on every screen shape.
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "screens/common/TemplateKit.h"
#include "screens/settings/NoInternetPopupController.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingsPopupController.h"
#include "screens/settings/SwitchUIButtonController.h"
#include "screens/settings/SystemCheck.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

constexpr Vec2 kTrackSize{200, 88};
constexpr Vec2 kKnobSize{96, 96};
// (200 - 96) / 2 + 4 = 56 units to either side of the track's centre. The knob's edge then reaches
// 56 + 48 = 104, which is 4 past the track's end at 100.
constexpr float kKnobTravel = (kTrackSize.x - kKnobSize.x) / 2 + 4;  // the knob overhangs a little

// The switch: track (taps), fill behind the knob, knob.
SwitchUIButtonController* BuildSwitch(const std::string& name, ui::RectTransform* parent, Vec2 position) {
    ui::RectTransform* track = Node(name, parent, {0.5f, 0.5f}, position, kTrackSize);
    SlicedPicture(track, Sliced("UI/Switch/track", 44, 44, 0, 0), true);
    track->GetNode().AddComponent<ui::Button>()->pressedColor = engine::Color::White();

    // Created before the knob, so it is drawn behind it.
    ui::RectTransform* fillRect = Fill(name + "Fill", track);
    ui::Image* fill = Picture(fillRect, "UI/Switch/fill");
    auto* slider = fillRect->GetNode().AddComponent<ui::Slider>();
    slider->fill = fill;
    slider->interactable = false;  // the whole switch is one button

    // Starts at the off position with the off picture, which matches the widget's default isOn of
    // false until SetData says otherwise.
    ui::RectTransform* knob = Node(name + "Knob", track, {0.5f, 0.5f}, {-kKnobTravel, 0}, kKnobSize);
    ui::Image* knobImg = Picture(knob, "UI/Switch/knob_off");

    // The widget has to share the track's node, because its Awake looks for the ui::Button on its
    // own node and listens for taps there.
    auto* widget = track->GetNode().AddComponent<SwitchUIButtonController>();
    widget->switchRect = knob;
    widget->slider = slider;
    widget->turnOnPos = {kKnobTravel, 0};
    widget->turnOffPos = {-kKnobTravel, 0};
    widget->switchImg = knobImg;
    widget->onSwitch = GameResources::Sprite("UI/Switch/knob_on");
    // The off picture is the one the knob already carries, so it is copied from there and not
    // loaded by name again.
    widget->offSwitch = knobImg->sprite;
    return widget;
}

// One row of the settings: card, icon on a round plate, caption, switch.
SwitchUIButtonController* BuildSettingRow(const std::string& prefix, ui::RectTransform* content, float y,
                                          const char* plate, const char* icon, const std::string& caption) {
    ui::RectTransform* row = Node(prefix + "Row", content, {0.5f, 0.5f}, {0, y}, {680, 170});
    SlicedPicture(row, Sliced("UI/Panel/card", 40, 40, 40, 40));
    ui::RectTransform* iconPlate = Node(prefix + "Icon", row, {0, 0.5f}, {92, 0}, {120, 120});
    Picture(iconPlate, std::string("UI/Button/round_") + plate);
    Decor(prefix + "IconPicture", iconPlate, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 4}, {80, 80});
    // Measured from the left edge of the 680 wide card, the icon plate covers 32 to 152, the
    // caption 190 to 410 and the switch 440 to 640. A longer caption or a wider switch has only 30
    // units between them to use.
    ui::RectTransform* captionAt = Node(prefix + "Caption", row, {0, 0.5f}, {300, 0}, {220, 100});
    Label(prefix + "Text", captionAt, caption, 54, kPlum, ui::Text::HorizontalAlign::Left);
    return BuildSwitch(prefix + "Switch", row, {200, 0});
}

}  // namespace

SettingsPopupController* BuildSettingsPopup(engine::Node* parent) {
    const Frame f = BuildFrame(parent, "SettingsPopup", {820, 640}, "Settings");
    // No frame means there was nothing to build in, and the caller gets null.
    if (!f.root)
        return nullptr;
    auto* popup = f.root->GetNode().AddComponent<SettingsPopupController>();
    Bind(*popup, f);
    // The rows are 170 high: this one spans -35 to 135 around the panel's centre and the music row
    // -235 to -65, which leaves 30 between them. Show skips a switch that isn't set here.
    popup->soundSwitch = BuildSettingRow("SettingsSound", f.content, 50, "sky", "sound_on", "Sound");
    popup->musicSwitch = BuildSettingRow("SettingsMusic", f.content, -150, "lilac", "music_on", "Music");
    return popup;
}

::RateView* BuildRateView(engine::Node* parent) {
    const Frame f = BuildFrame(parent, "RateView", {860, 640}, "Rate Us");
    if (!f.root)
        return nullptr;
    auto* rate = f.root->GetNode().AddComponent<::RateView>();
    Bind(*rate, f);

    // The two layouts differ in the store they name.
    auto layout = [&](const std::string& name, const std::string& store) {
        // Both layouts are built in the same place, so they would overlap if shown together;
        // RateView::SetInfoRateView activates one and hides the other each time the popup is
        // shown.
        ui::RectTransform* at = Node(name, f.content, {0.5f, 0.5f}, {0, 80}, {700, 220});
        ui::Text* text = Label(name + "Text", at, "Enjoying Velmora?\nRate us on " + store + "!", 48, kPlum);
        text->wrap = true;
        return &at->GetNode();
    };
    rate->_androidLayout = layout("RateAndroidLayout", "Google Play");
    rate->_iosLayout = layout("RateIosLayout", "the App Store");

    for (int i = 0; i < ::RateView::kStarCount; ++i) {
        const std::string name = "RateStar" + std::to_string(i + 1);
        // Centres lie 144 apart around the middle star: -288, -144, 0, 144, 288. With stars 132
        // wide that leaves gaps of 12 and a row of 708 on the 860 wide panel. Another kStarCount
        // would need a new offset in place of the 2.
        ui::RectTransform* star = Node(name, f.content, {0.5f, 0.5f}, {(i - 2) * 144.f, -140}, {132, 132});
        Picture(star, "Icons/star_empty", true);
        // The lit star is a child of the same size laid exactly over the empty one, so lighting a
        // star only means activating this node.
        ui::RectTransform* on = Node(name + "On", star, {0.5f, 0.5f}, {0, 0}, {132, 132});
        Picture(on, "Icons/star");
        on->GetNode().SetActive(false);
        // Highlight and button are added in the same pass, so index i means the same star in both
        // lists. RateView relies on that when the tap on button i lights _stars up to i.
        rate->_stars.emplace_back(&on->GetNode());
        rate->starBtns.emplace_back(star->GetNode().AddComponent<ui::Button>());
    }
    return rate;
}

NoInternetPopupController* BuildNoInternetPopup(ui::RectTransform& parent) {
    const Frame f = BuildFrame(&parent.GetNode(), "NoInternetPopup", {820, 780}, "No Internet");
    if (!f.root)
        return nullptr;
    auto* popup = f.root->GetNode().AddComponent<NoInternetPopupController>();
    Bind(*popup, f);

    // From the top, the icon spans 245 to 75 around the panel's centre, the message 55 to -95 and
    // the button -145 to -295, with the panel's bottom edge at -390.
    Decor("NoInternetIcon", f.content, "Icons/wifi_off", {0.5f, 0.5f}, {0, 160}, {170, 170});
    ui::RectTransform* message = Node("NoInternetMessage", f.content, {0.5f, 0.5f}, {0, -20}, {700, 150});
    Label("NoInternetText", message, "Please check your internet connection and try again.", 46, kPlum)
        ->wrap = true;

    ui::RectTransform* connect = Node("NoInternetConnectBtn", f.content, {0.5f, 0.5f}, {0, -220}, {580, 150});
    SlicedPicture(connect, Sliced("UI/Button/sky", 60, 60, 48, 56), true);
    Decor("NoInternetConnectIcon", connect, "Icons/wifi", {0, 0.5f}, {90, 6}, {96, 96});
    // Shifted 56 right of the button's centre to make room for the icon: from the button's left
    // edge the icon covers 42 to 138 and the caption 146 to 546.
    ui::RectTransform* caption = Node("NoInternetConnectCaption", connect, {0.5f, 0.5f}, {56, 6}, {400, 120});
    Label("NoInternetConnectText", caption, "Wi-Fi Settings", 48, engine::Color::White());
    // Must be set before the popup's Awake runs, because that adds the tap listener once and
    // doesn't come back for a button that was null.
    popup->connectBtn = connect->GetNode().AddComponent<ui::Button>();
    return popup;
}

::SystemCheck* BuildSystemCheck(ui::RectTransform& parent) {
    engine::Scene& scene = parent.GetNode().GetScene();
    NoInternetPopupController* popup = BuildNoInternetPopup(parent);

    ui::RectTransform* fpsAt = ui::CreateUiNode(scene, "SystemCheckFps", &parent);
    // Anchored to the top right corner with the pivot at the label's own top left, so it starts
    // 250 in from the right edge and 10 down, and ends 100 short of that edge.
    fpsAt->Set({1, 1}, {1, 1}, {0, 1}, {-250, -10}, {150, 50});
    auto* fps = fpsAt->GetNode().AddComponent<ui::Text>();
    fps->fontSize = 50;
    fps->raycastTarget = false;
    // Hidden until SystemCheck::LateUpdate sets its activity from _showFPS.
    fpsAt->GetNode().SetActive(false);

    // The touch feedback stays the topmost thing drawn.
    for (size_t i = 0; i < parent.GetNode().ChildCount(); ++i)
        if (engine::Node* child = parent.GetNode().Child(i); child->Name() == "Touch") {
            // The popup and the label were just added after the touch feedback, so it has to move
            // behind them in child order to be drawn last. The move reorders the children being
            // walked, hence the break right after it.
            child->SetAsLastSibling();
            break;
        }

    // The watch isn't put on the popup's node: that node is inactive while the device is online,
    // and the watch has to keep running then to notice the loss.
    auto* check = scene.CreateNode("SystemCheck")->AddComponent<::SystemCheck>();
    if (popup)
        check->_internetDailog = &popup->GetNode();
    // The label is handed over even when the popup could not be built, so the frame rate works
    // without it.
    check->fpsLabel = fps;
    return check;
}

}  // namespace CoreUI
