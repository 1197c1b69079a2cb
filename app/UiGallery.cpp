/*
 * Builds a screen of working UI controls: a long list, a text field, a slider, buttons, confetti
 * and a popup. BuildUiGallery adds a director component, whose Build creates all elements once and
 * connects their callbacks. The director is also the list's delegate, so the list asks it for the
 * number, size and content of the rows. Callbacks reach the elements through the director's fields
 * when they fire, which lets a callback be connected before its target exists. The status line
 * shows what the list and slider report, and the popup greets by the name typed.
 */
#include "app/UiGallery.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/ImageCodec.h"
#include "engine/NodeTweens.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "foundation/Extensions.h"
#include "platform/Application.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"
#include "ui/UiTweens.h"

namespace demo {

using engine::Color;
using engine::Vec2;
using namespace ui;

namespace {

const Color kPlum = Color::FromBytes(92, 46, 92);
const Color kCream = Color::FromBytes(255, 247, 240);

// The text is stretched over its whole parent; callers that need another place set the rectangle
// again afterwards.
Text* AddText(engine::Scene& scene, RectTransform* parent, const std::string& value, float size, Color color,
              Text::HorizontalAlign align = Text::HorizontalAlign::Center) {
    Text* t = CreateUiElement<Text>(scene, "Text", parent);
    t->text = value;
    t->fontSize = size;
    t->color = color;
    t->horizontalAlign = align;
    t->verticalAlign = Text::VerticalAlign::Middle;
    // Text must not catch the pointer, or it would lie in front of the button it labels.
    t->raycastTarget = false;
    t->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return t;
}

// One row of the long list: a soft card with its number.
class RowView : public CellView {
  public:
    // Both belong to the row's own node tree. They are set once by the cell template, so
    // SetCellView needn't search for them.
    Image* card = nullptr;
    Text* label = nullptr;
};

class GalleryDirector : public engine::Component, public RecyclingListViewDelegate {
  public:
    GalleryDirector(platform::Application& app) : app_(app) {}
    bool Build();

    // The list is fed by index alone; no data is stored for the 10,000 rows.
    int GetNumberOfCells() override { return 10000; }
    float GetCellSize(int) override { return 110; }
    void SetCellView(int index, CellView& view) override {
        // The cast holds because the template given to the list in Build creates nothing but
        // RowView cells.
        auto& row = static_cast<RowView&>(view);
        // Text and colour are both written on every call, since a reused view still carries the
        // values of its former row. Index 0 gives "Look #1" in lilac, index 1 gives "Look #2" in
        // pink.
        row.label->text = "Look #" + Extensions::ConvertIntergerToString(index + 1);
        row.card->color = index % 2 ? Color::FromBytes(255, 226, 238) : Color::FromBytes(236, 226, 255);
    }

  private:
    Button* AddButton(RectTransform* parent, const std::string& label, Vec2 position, Vec2 size, Color color);
    void OpenPopup();
    void ClosePopup();

    platform::Application& app_;
    // Used for the button, panel and spark pictures.
    std::unique_ptr<engine::TextureCache> textures_;
    engine::Sprite button_;
    engine::Sprite panel_;
    Canvas* canvas_ = nullptr;
    Text* status_ = nullptr;
    InputField* name_ = nullptr;
    CanvasGroup* popupGroup_ = nullptr;
    RectTransform* popupPanel_ = nullptr;
    Text* popupText_ = nullptr;
    UiParticleEffect* confetti_ = nullptr;
};

Button* GalleryDirector::AddButton(RectTransform* parent, const std::string& label, Vec2 position, Vec2 size,
                                   Color color) {
    Image* img = CreateUiElement<Image>(GetScene(), label, parent);
    // Copies the shared sprite, so the button picture has to be loaded before the first AddButton
    // call.
    img->sprite = button_;
    img->type = Image::Type::Sliced;
    img->color = color;
    img->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddText(GetScene(), img->GetRectTransform(), label, 44, Color::White())->bold = true;
    return img->GetNode().AddComponent<Button>();
}

bool GalleryDirector::Build() {
    const auto& files = app_.Options().files;
    textures_ = std::make_unique<engine::TextureCache>(app_.GetRenderer().Sdl());
    if (auto tex = textures_->Load(files.assetDir / "demo" / "button.png")) {
        button_ = engine::Sprite::Whole(tex);
        // Borders for nine-slice drawing: the 40-pixel corners keep their shape while the middle
        // stretches to the element's size. A picture that fails to load leaves an empty sprite and
        // doesn't stop Build.
        button_.borderLeft = button_.borderRight = button_.borderTop = button_.borderBottom = 40;
    }
    if (auto tex = textures_->Load(files.assetDir / "demo" / "panel.png")) {
        panel_ = engine::Sprite::Whole(tex);
        panel_.borderLeft = panel_.borderRight = panel_.borderTop = panel_.borderBottom = 40;
    }

    canvas_ = GetScene().CreateNode("GalleryCanvas")->AddComponent<Canvas>();
    canvas_->overlay = true;
    canvas_->sortingOrder = 10;
    const auto size = app_.GetRenderer().OutputSize();
    // Takes the size in output pixels, the same size the demo scene uses to convert taps.
    canvas_->SetScreenSize(size.width, size.height);
    RectTransform* root = canvas_->Root();

    // Left: a list of 10,000 rows on a panel.
    Image* panel = CreateUiElement<Image>(GetScene(), "ListPanel", root);
    panel->sprite = panel_;
    panel->type = Image::Type::Sliced;
    panel->color = Color{1, 1, 1, 0.9f};
    // Pinned to the middle of the left edge: 30 in, 60 up, 470 wide and 980 high.
    panel->GetRectTransform()->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 60}, {470, 980});
    panel->raycastTarget = false;
    ScrollRect* scroll = CreateScrollView(GetScene(), "List", panel->GetRectTransform(), true);
    // Stretched over the panel with 30 taken off each dimension, so the view is 440 x 950 with a
    // margin of 15 on every side.
    scroll->GetNode().GetComponent<RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-30, -30});
    auto* list = scroll->GetNode().AddComponent<RecyclingListView>();
    list->spacing = 12;
    list->padding = {10, 10, 10, 10};
    // Makes the parts of a row without knowing which row it will show; the content comes later
    // through SetCellView.
    list->SetCellTemplate([this](RectTransform& content) -> CellView* {
        Image* card = CreateUiElement<Image>(GetScene(), "Row", &content);
        card->sprite = panel_;
        card->type = Image::Type::Sliced;
        auto* row = card->GetNode().AddComponent<RowView>();
        row->card = card;
        row->label = AddText(GetScene(), card->GetRectTransform(), "", 40, kPlum);
        auto* b = card->GetNode().AddComponent<Button>();
        // The index is read at the moment of the tap, because the same row object may show another
        // look by then. The status text is created further down, which is fine as it too is only
        // looked up on a tap.
        b->onClick.AddListener([this, row] {
            status_->text = "You picked look #" + Extensions::ConvertIntergerToString(row->DataIndex() + 1);
        });
        return row;
    });
    list->SetDelegate(this);
    // Template and delegate both have to be in place by now, as the reload builds its rows from
    // them.
    list->ReloadData(1);

    // Bottom: name input, slider, buttons.
    Image* bottom = CreateUiElement<Image>(GetScene(), "BottomPanel", root);
    bottom->color = Color{1, 0.96f, 0.98f, 0.92f};
    // Spans the full width along the bottom edge, 420 high.
    bottom->GetRectTransform()->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 420});
    status_ =
        AddText(GetScene(), bottom->GetRectTransform(), "Tap a look, type a name, open the popup", 38, kPlum);
    status_->GetRectTransform()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60});

    name_ = InputField::Create(GetScene(), "Name", bottom->GetRectTransform(), {520, 100}, 46, "Your name");
    // Keeps the name short enough for the popup's greeting.
    name_->characterLimit = 12;
    name_->GetRectTransform()->Set({0, 1}, {0, 1}, {0, 1}, {40, -90}, {520, 100});

    Image* track = CreateUiElement<Image>(GetScene(), "Volume", bottom->GetRectTransform());
    track->color = Color::FromBytes(230, 215, 240);
    track->GetRectTransform()->Set({1, 1}, {1, 1}, {1, 1}, {-40, -115}, {420, 50});
    Image* fill = CreateUiElement<Image>(GetScene(), "Fill", track->GetRectTransform());
    fill->color = Color::FromBytes(233, 84, 133);
    // The fill covers the track, so it must let the pointer through to the slider that sits on the
    // track.
    fill->raycastTarget = false;
    fill->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = track->GetNode().AddComponent<Slider>();
    slider->fill = fill;
    // Sets the starting value silently, so the hint in the status line stays until the user moves
    // the slider.
    slider->SetValueWithoutNotify(0.6f);
    slider->onValueChanged = [this](float v) {
        // Adding 0.5 before the cut to a whole number rounds it: 0.347 gives 34.7, then 35.2, and
        // shows as 35%.
        status_->text = "Volume " + std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%";
    };

    AddButton(bottom->GetRectTransform(), "Popup", {-270, -120}, {440, 130}, Color::FromBytes(233, 84, 133))
        ->onClick.AddListener([this] { OpenPopup(); });
    // The effect is created only below; the callback looks up the field when the button is
    // pressed.
    AddButton(bottom->GetRectTransform(), "Confetti", {270, -120}, {440, 130},
              Color::FromBytes(160, 120, 230))
        ->onClick.AddListener([this] { confetti_->System()->Play(); });

    // Confetti over everything.
    confetti_ = CreateUiElement<UiParticleEffect>(GetScene(), "Confetti", root);
    confetti_->GetRectTransform()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 40}, {10, 10});
    // Stays an empty sprite when the picture is missing, and the confetti is configured with it
    // all the same.
    engine::Sprite spark;
    if (auto tex = textures_->Load(files.assetDir / "demo" / "spark.png"))
        spark = engine::Sprite::Whole(tex);
    UiEffects::ConfigureConfetti(*confetti_->System(), spark, 1000);

    // The popup: a backdrop that fades, a panel that zooms.
    RectTransform* popup = CreateUiNode(GetScene(), "Popup", root);
    popup->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // One group over backdrop and panel, so a single alpha value fades both together.
    popupGroup_ = popup->GetNode().AddComponent<CanvasGroup>();
    Image* backdrop = CreateUiElement<Image>(GetScene(), "Backdrop", popup);
    backdrop->color = Color{0.1f, 0.05f, 0.12f, 0.8f};
    backdrop->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The dimmed area is itself a button, so a tap beside the panel closes the popup.
    backdrop->GetNode().AddComponent<Button>()->onClick.AddListener([this] { ClosePopup(); });
    Image* card = CreateUiElement<Image>(GetScene(), "Panel", popup);
    card->sprite = panel_;
    card->type = Image::Type::Sliced;
    card->color = kCream;
    popupPanel_ = card->GetRectTransform();
    popupPanel_->SetSizeDelta({860, 620});
    popupText_ = AddText(GetScene(), popupPanel_, "", 56, kPlum);
    popupText_->bold = true;
    // Takes the upper half of the 860 x 620 panel, less 80 in width: 780 x 310. The Close button
    // sits in the lower half.
    popupText_->GetRectTransform()->Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, 0});
    AddButton(popupPanel_, "Close", {0, -180}, {360, 120}, Color::FromBytes(233, 84, 133))
        ->onClick.AddListener([this] { ClosePopup(); });
    // Hidden last, once everything in it is built. OpenPopup and ClosePopup switch this same node.
    popup->GetNode().SetActive(false);
    return true;
}

void GalleryDirector::OpenPopup() {
    const std::string name = name_->text();
    // With nothing typed the greeting is a general one; "Mia" gives "Hello, Mia!".
    popupText_->text = name.empty() ? "Hello, stylist!" : "Hello, " + name + "!";
    engine::Node& node = popupGroup_->GetNode();
    node.SetActive(true);
    // A close still in progress has to be stopped on both targets. It would otherwise go on fading
    // against the new tween and, when its zoom completed, switch off the popup just opened.
    UiTween::KillTweensOf(popupGroup_);
    engine::Tween::KillTweensOf(&popupPanel_->GetNode());
    // Both starting values are set outright, so the popup opens the same way wherever an
    // interrupted close had left it.
    popupGroup_->alpha = 0;
    popupPanel_->GetNode().SetLocalScale({0.6f, 0.6f, 1});
    UiTween::FadeTo(popupGroup_, 1.0f, 0.25);
    engine::Tween::Scale(&popupPanel_->GetNode(), {1, 1, 1}, 0.25).SetEase(engine::Ease::OutBack);
}

void GalleryDirector::ClosePopup() {
    UiTween::FadeTo(popupGroup_, 0.0f, 0.25);
    // The node is switched off only when the zoom is done, or the closing would never be seen.
    // Fade and zoom both last 0.25 s, so the one callback serves for both.
    engine::Tween::Scale(&popupPanel_->GetNode(), {0.6f, 0.6f, 1}, 0.25)
        .SetEase(engine::Ease::InBack)
        .OnComplete([group = engine::Ref<CanvasGroup>(popupGroup_)] {
            // The callback holds a checked reference instead of a bare pointer, so nothing is
            // touched if the group is gone by then.
            if (group)
                group->GetNode().SetActive(false);
        });
}

}  // namespace

bool BuildUiGallery(engine::Scene& scene, platform::Application& app) {
    auto* director = scene.CreateNode("UiGallery")->AddComponent<GalleryDirector>(app);
    return director->Build();
}

}  // namespace demo
