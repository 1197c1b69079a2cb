// The result screen's template, in reference units over the whole canvas. Back to front: the label
// with its light at the top, the dimming backdrop, the reward (its light, the gift with a glow under
// the lid and box), the reward title where the label was, the claim bar rising from below the
// bottom edge, the two counters waiting beyond the right edge, the final buttons' bar below the
// bottom edge, the flying icons and the confetti.
#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "screens/battle/PKCompletedScreen.h"
#include "screens/battle/RewardEffectController.h"
#include "screens/battle/RewardEffectItem.h"
#include "screens/common/TemplateKit.h"
#include "shell/DoubleVFXController.h"
#include "shell/GameResources.h"
#include "shell/HeartUIController.h"
#include "shell/MoneyUIController.h"
#include "shell/RotatingHighlight.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

constexpr Vec2 kLabelAt{0, -450};
constexpr Vec2 kRewardAt{0, 60};  // the gift's middle, where the icons burst from
constexpr Vec2 kCounterSize{270, 84};
constexpr float kIconSize = 92;

// A light that turns slowly for as long as it shows.
engine::Node* Light(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 at, float size,
                    const char* sprite, float speed) {
    ui::Image* light = Decor(name, parent, sprite, anchor, at, {size, size});
    light->GetNode().AddComponent<RotatingHighlight>()->speed = speed;
    return &light->GetNode();
}

// A counter plate beyond the right edge. `icon` is where the flying rewards land.
ui::Text* Counter(const std::string& name, ui::RectTransform* root, const char* iconSprite,
                  ui::RectTransform*& rect, ui::RectTransform*& icon) {
    rect = Node(name, root, {1, 1}, PKCompletedScreen::kCounterAway, kCounterSize);
    const CounterParts parts = CounterPlate(name, rect, iconSprite, {{18, 4}, 104, 40, 100, 44});
    icon = parts.icon;
    return parts.number;
}

// A claim: the button's art, a heart and the number of hearts it gives.
ui::Button* Claim(const std::string& name, ui::RectTransform* parent, Vec2 at, const char* art,
                  const std::string& caption, ui::Text*& count) {
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, at, {440, 220});
    Picture(rect, art, true);
    Label(Node(name + "Caption", rect, {0.5f, 1}, {0, -58}, {360, 70}), caption, 44, engine::Color::White());
    Decor(name + "Heart", rect, "UI/Result/fly_heart", {0.5f, 0.5f}, {-88, -34}, {84, 84});
    count = Label(Node(name + "Text", rect, {0.5f, 0.5f}, {62, -34}, {200, 84}), "0", 64,
                  engine::Color::White(), ui::Text::HorizontalAlign::Left);
    return rect->GetNode().AddComponent<ui::Button>();
}

// A round button of the final bar with its name on a pill below.
ui::Button* Final(const std::string& name, ui::RectTransform* bar, float x, const char* colour,
                  const char* icon, const std::string& caption) {
    ui::RectTransform* rect = Node(name, bar, {0.5f, 0}, {x, 118}, {160, 160});
    Picture(rect, std::string("UI/Button/round_") + colour, true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 6}, {104, 104});
    ui::RectTransform* pill = Node(name + "Caption", rect, {0.5f, 0}, {0, -6}, {190, 52});
    SlicedPicture(pill, Sliced("UI/Panel/toast", 50, 50, 50, 50));
    Label(name + "Text", pill, caption, 30, engine::Color::White());
    return rect->GetNode().AddComponent<ui::Button>();
}

RewardEffectController* Flight(const std::string& name, ui::RectTransform* root, const char* sprite) {
    ui::RectTransform* rect = Node(name, root, {0.5f, 0.5f}, kRewardAt, {10, 10});
    auto* effect = rect->GetNode().AddComponent<RewardEffectController>();
    effect->tempRect = Node(name + "Temp", rect, {0.5f, 0.5f}, {0, 0}, {1, 1});
    for (int k = 1; k <= PKCompletedScreen::kIconCount; ++k) {
        ui::RectTransform* icon =
            Node(name + "Icon" + std::to_string(k), rect, {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
        Picture(icon, sprite);
        auto* item = icon->GetNode().AddComponent<RewardEffectItem>();
        item->myRect = icon;
        effect->lstItem.emplace_back(item);
    }
    rect->GetNode().SetActive(false);
    return effect;
}

// Two confetti showers over the whole width from above the top edge, each its own colours.
DoubleVFXController* Confetti(ui::RectTransform* root) {
    ui::RectTransform* rect = Node("PKCompletedConfetti", root, {0.5f, 1}, {0, 60}, {100, 100});
    auto* vfx = rect->GetNode().AddComponent<DoubleVFXController>();
    engine::ParticleSystem* systems[2] = {};
    const char* sprites[2] = {"UI/Result/confetti_a", "UI/Result/confetti_b"};
    for (int i = 0; i < 2; ++i) {
        // The system comes before its UI drawer, which takes it over when it wakes (the template
        // is built inactive).
        ui::RectTransform* shower =
            ui::CreateUiNode(root->GetScene(), "PKCompletedConfetti" + std::to_string(i + 1), rect);
        engine::ParticleSystem& ps = *shower->GetNode().AddComponent<engine::ParticleSystem>();
        shower->GetNode().AddComponent<ui::UiParticleEffect>();
        ui::UiEffects::ConfigureConfetti(ps, GameResources::Sprite(sprites[i]), 1200);
        ps.startColor = engine::Color::White();
        ps.startSize = {34, 56};
        ps.duration = 1.6f;
        ps.simulationSpaceWorld = false;
        ps.SetSeed(7919u * (i + 1));  // the two showers must not fall as one
        systems[i] = &ps;
    }
    vfx->ps1 = systems[0];
    vfx->ps2 = systems[1];
    rect->GetNode().SetActive(false);
    return vfx;
}

}  // namespace

PKCompletedScreen* BuildPKCompletedScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "PKCompletedScreen");
    if (!root)
        return nullptr;
    auto* screen = root->GetNode().AddComponent<PKCompletedScreen>();
    screen->winLbl = GameResources::Sprite("UI/Result/win");
    screen->loseLbl = GameResources::Sprite("UI/Result/lose");
    screen->winReward = GameResources::Sprite("UI/Result/reward_win");
    screen->loseReward = GameResources::Sprite("UI/Result/reward_lose");

    screen->light1 =
        Light("PKCompletedLight1", root, {0.5f, 1}, kLabelAt, 1000, "UI/Result/light_label", 0.3f);
    screen->labelImg = Decor("PKCompletedLabel", root, "UI/Result/win", {0.5f, 1}, kLabelAt, {840, 320});

    screen->rewardBg = Picture(Fill("PKCompletedRewardBg", root), "UI/Result/backdrop");
    screen->rewardBg->color = engine::Color{0, 0, 0, 0};

    ui::RectTransform* reward = Node("PKCompletedReward", root, {0.5f, 0.5f}, kRewardAt, {800, 800});
    screen->rewardGO = &reward->GetNode();
    screen->light2 = Light("PKCompletedLight2", reward, {0.5f, 0.5f}, {0, 0}, 1300, "UI/Result/light", 0.2f);
    ui::RectTransform* gift = Node("PKCompletedGift", reward, {0.5f, 0.5f}, {0, 0}, {600, 600});
    screen->giftArea = &gift->GetNode();
    screen->light3 =
        &Decor("PKCompletedLight3", gift, "UI/Result/glow", {0.5f, 0.5f}, {0, -20}, {720, 720})->GetNode();
    screen->rewardBotImg =
        Decor("PKCompletedGiftBottom", gift, "UI/Result/gift_bottom", {0.5f, 0.5f}, {0, -150}, {480, 300});
    screen->rewardTopImg = Decor("PKCompletedGiftTop", gift, "UI/Result/gift_top", {0.5f, 0.5f},
                                 PKCompletedScreen::kLidClosed, {480, 240});

    screen->rewardLabel =
        Decor("PKCompletedRewardTitle", root, "UI/Result/reward_win", {0.5f, 1}, kLabelAt, {760, 240});

    ui::RectTransform* claims = Node("PKCompletedClaimBar", root, {0.5f, 0}, PKCompletedScreen::kClaimBarAway,
                                     {1080, 380}, {0.5f, 0});
    screen->rewardBottomRect = claims;
    ui::Text* claimCount = nullptr;
    ui::Text* adsCount = nullptr;
    screen->claimBtn =
        Claim("PKCompletedClaimBtn", claims, {-245, 0}, "UI/Result/claim", "Claim", claimCount);
    screen->adsBtn = Claim("PKCompletedAdsBtn", claims, {245, 0}, "UI/Result/claim_ad", "Claim x3", adsCount);
    screen->claimHeartTxt = claimCount;
    screen->adsHeartTxt = adsCount;

    ui::RectTransform* hearts = nullptr;
    ui::RectTransform* heartIcon = nullptr;
    ui::Text* heartTxt = Counter("PKCompletedHeartCounter", root, "UI/Result/fly_heart", hearts, heartIcon);
    auto* heartUI = hearts->GetNode().AddComponent<HeartUIController>();
    heartUI->heartTxt = heartTxt;
    screen->heartUI = heartUI;
    screen->heartTrans = heartIcon;
    ui::RectTransform* money = nullptr;
    ui::RectTransform* coinIcon = nullptr;
    ui::Text* moneyTxt = Counter("PKCompletedMoneyCounter", root, "UI/Result/fly_coin", money, coinIcon);
    auto* moneyUI = money->GetNode().AddComponent<MoneyUIController>();
    moneyUI->moneyTxt = moneyTxt;
    screen->moneyUI = moneyUI;
    screen->moneyTrans = coinIcon;

    ui::RectTransform* bar = Node("PKCompletedFinalBar", root, {0.5f, 0}, PKCompletedScreen::kFinalBarAway,
                                  {1080, 215}, {0.5f, 0});
    SlicedPicture(bar, Sliced("UI/Result/bar", 80, 80, 60, 0), true);
    screen->bottomRect = bar;
    screen->takeashotBtn = Final("PKCompletedTakeAShotBtn", bar, -300, "sky", "camera", "Save");
    screen->homeBtn = Final("PKCompletedHomeBtn", bar, 0, "rose", "home", "Home");
    screen->undoBtn = Final("PKCompletedUndoBtn", bar, 300, "gold", "replay", "Again");

    screen->rewardHeart = Flight("PKCompletedRewardHeart", root, "UI/Result/fly_heart");
    screen->rewardMoney = Flight("PKCompletedRewardMoney", root, "UI/Result/fly_coin");
    screen->confettiVFX = Confetti(root);
    return screen;
}

}  // namespace CoreUI
