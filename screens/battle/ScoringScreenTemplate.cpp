// The judging's template, in reference units. Back to front: the comments panel at the bottom (its
// column of comment cards clipped to it, and the sparks' start markers), the info layer (the
// player's panel with the tug bar sliding in from the left, the opponent's from the right, the
// light, the versus emblem, the countdown and its burst), the rising emoji, then the sparks' layer
// on top.
#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "screens/battle/BattleCommentsController.h"
#include "screens/battle/BattleInfoUIController.h"
#include "screens/battle/BattlePointUIController.h"
#include "screens/battle/CommentItem.h"
#include "screens/battle/CountdownOpponent.h"
#include "screens/battle/GradingVFXMovement.h"
#include "screens/battle/ReactIcon.h"
#include "screens/battle/ScoringScreen.h"
#include "screens/common/ScreenWiring.h"
#include "screens/common/TemplateKit.h"
#include "shell/DoubleVFXController.h"
#include "shell/GameResources.h"
#include "shell/SingleVFXController.h"
#include "shell/UIManager.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"

namespace CoreUI {

namespace {

using engine::Color;
using engine::Vec2;
using namespace templatekit;

constexpr Vec2 kCardSize{500, 214};
// Measured from the panel's outer top corner, so a card reaches from 34 to 34 + 214 = 248 units
// below the panel's top.
constexpr float kCardInset = 22, kCardTop = 34;
constexpr float kBarY = -318;
// Shared by the countdown badge and the burst built in Emerge, so the flash opens exactly where
// the badge stands.
constexpr Vec2 kCountdownAt{0, 150};
constexpr int kCommentCards = 14;
constexpr float kCommentHeight = 150, kCommentGap = 16;
constexpr int kIconsPerComment = 3;
// Sets the number of start markers and of sparks alike. LaunchSide pairs them by index, so the two
// must match; raising it without adding to kSparkStarts still compiles and leaves the new starts
// as default points.
constexpr int kSparksPerSide = 3;
// Where the sparks start, in the comments panel (from its centre); the right side mirrors them.
constexpr Vec2 kSparkStarts[kSparksPerSide] = {{-430, 30}, {-300, 95}, {-170, 20}};

const Color kCream = Color::FromBytes(255, 247, 240);
const Color kGoldText = Color::FromBytes(255, 222, 120);

// Takes the bare picture name: "star" loads UI/Scoring/star. Sliced and Decor are given the full
// path instead.
engine::Sprite Scoring(const std::string& name) {
    return GameResources::Sprite("UI/Scoring/" + name);
}

// A system under its UI drawer; the drawer takes it over when it wakes (the template is built
// inactive).
engine::ParticleSystem* System(ui::RectTransform* parent, const std::string& name, Vec2 at) {
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, at, {100, 100});
    engine::ParticleSystem* ps = rect->GetNode().AddComponent<engine::ParticleSystem>();
    rect->GetNode().AddComponent<ui::UiParticleEffect>();
    // Off by default, so that a controller decides when a system starts; the ring and two of the
    // emoji systems switch it back on.
    ps->playOnAwake = false;
    ps->useUnscaledTime = false;
    return ps;
}

// The star burst on a score label when a spark lands.
SingleVFXController* LabelBurst(ui::RectTransform* label, const std::string& name) {
    ui::RectTransform* rect = Node(name, label, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* vfx = rect->GetNode().AddComponent<SingleVFXController>();
    engine::ParticleSystem& ps = *System(rect, name + "Stars", {0, 0});
    // The preset comes first and the lines after it adjust it; applied later, it could overwrite
    // them.
    ui::UiEffects::ConfigureTouchFeedback(ps, Scoring("star"));
    ps.useUnscaledTime = false;
    ps.simulationSpaceWorld = false;
    ps.duration = 0.7f;
    // All 16 stars leave at once, and maxParticles below is the same 16, so none is cut from the
    // burst.
    ps.bursts = {{0, 16}};
    ps.shape.radius = 50;
    ps.startSpeed = {260, 520};
    ps.startLifetime = {0.4f, 0.65f};
    ps.startSize = {34, 62};
    ps.startRotation = {0, 360};
    ps.maxParticles = 16;
    // The ring flash behind them.
    engine::ParticleSystem& ring = *System(rect, name + "Ring", {0, 0});
    ring.sprite = Scoring("burst");
    ring.loop = false;
    // The controller is given only the stars, so the ring has to start by itself when the node is
    // activated.
    ring.playOnAwake = true;
    ring.duration = 0.4f;
    ring.rateOverTime = 0;
    ring.bursts = {{0, 1}};
    ring.shape.kind = engine::ParticleShape::Kind::Point;
    ring.startSpeed = {0, 0};
    ring.startLifetime = {0.35f, 0.35f};
    ring.startSize = {200, 200};
    // Relative to the start size: the ring opens from 200 * 0.5 = 100 to 200 * 1.4 = 280 units.
    ring.sizeOverLifetime = {0.5f, 1.4f};
    ring.colorOverLifetime = engine::ColorGradient::Of({{0, Color::White()}, {1, {1, 1, 1, 0}}});
    ring.maxParticles = 1;
    vfx->ps = &ps;
    rect->GetNode().SetActive(false);
    return vfx;
}

// A contestant's card: the name on its plate and the score label under it.
void Card(BattleInfoUIController& info, ui::RectTransform* side, bool player) {
    const std::string prefix = player ? "ScoringPlayer" : "ScoringOpponent";
    const float x = player ? kCardInset : -kCardInset;
    // Anchor and pivot share the same corner, so the sign of x alone mirrors the card: 22 units in
    // from the left edge or from the right.
    ui::RectTransform* card = Node(prefix + "Card", side, {player ? 0.0f : 1.0f, 1}, {x, -kCardTop},
                                   kCardSize, {player ? 0.0f : 1.0f, 1});
    Picture(card, Scoring(player ? "panel_left" : "panel_right"));

    ui::RectTransform* plate = Node(prefix + "NamePlate", card, {0.5f, 1}, {0, -44}, {420, 68});
    Picture(plate, Scoring("name_plate"));
    ui::Text* name = Label(prefix + "Name", plate, player ? "You" : "", 40, kCream);
    // Stretched over the plate with 40 units taken off its width, so the text gets 420 - 40 = 380.
    name->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-40, 0});
    (player ? info.playerNameTxt : info.opponentNameTxt) = name;

    ui::RectTransform* label = Node(prefix + "Point", card, {0.5f, 0}, {0, 72}, {300, 104});
    // This node is also where the sparks land: BuildScoringScreen takes its rectangle as the
    // target and hangs the burst on it.
    auto* point = label->GetNode().AddComponent<BattlePointUIController>();
    point->isPlayer = player;
    point->pointTxt = Label(label, "0", 92, kGoldText);
    (player ? info.playerPoint : info.opponentPoint) = point;
    Decor(prefix + "PointIcon", card, player ? "UI/Scoring/react_heart" : "UI/Scoring/react_star",
          {player ? 0.0f : 1.0f, 0}, {player ? 74.0f : -74.0f, 72}, {76, 76});
}

// The tug bar: the opponent's colour under the player's part, whose width is the player's share,
// with a knob riding the border between them.
ui::RectTransform* TugBar(ui::RectTransform* side) {
    ui::RectTransform* bar = Node("ScoringTugBar", side, {0.5f, 1}, {0, kBarY}, {1010, 118});
    Picture(bar, Scoring("bar_back"));
    // As wide as maxBarWid, the width UpdatePlayerPointRect gives to a full share, so the player's
    // part does not outgrow it.
    ui::RectTransform* track = Node("ScoringTugTrack", bar, {0.5f, 0.5f}, {0, 0},
                                    {ScoringScreen::maxBarWid, ScoringScreen::kBarHeight});
    SlicedPicture(Fill("ScoringTugOpponent", track), Sliced("UI/Scoring/bar_opponent", 40, 40, 0, 0));
    // The pivot on the left edge makes a change of width move only the right end.
    ui::RectTransform* mine = Node("ScoringTugPlayer", track, {0, 0.5f}, {0, 0},
                                   {ScoringScreen::maxBarWid * 0.5f, ScoringScreen::kBarHeight}, {0, 0.5f});
    SlicedPicture(mine, Sliced("UI/Scoring/bar_player", 40, 40, 0, 0));
    // Anchored to the right edge of the player's part, the knob follows each resize without any
    // code of its own.
    Decor("ScoringTugKnob", mine, "UI/Scoring/knob", {1, 0.5f}, {0, 0}, {120, 120});
    return mine;
}

// The flash and stars when the countdown ends.
DoubleVFXController* Emerge(ui::RectTransform* parent) {
    ui::RectTransform* rect = Node("ScoringEmerge", parent, {0.5f, 0.5f}, kCountdownAt, {100, 100});
    auto* vfx = rect->GetNode().AddComponent<DoubleVFXController>();
    engine::ParticleSystem& flash = *System(rect, "ScoringEmergeFlash", {0, 0});
    flash.sprite = Scoring("burst");
    flash.duration = 0.6f;
    // No steady stream: the single flash comes from the burst entry alone.
    flash.rateOverTime = 0;
    flash.bursts = {{0, 1}};
    flash.shape.kind = engine::ParticleShape::Kind::Point;
    flash.startSpeed = {0, 0};
    flash.startLifetime = {0.5f, 0.5f};
    flash.startSize = {420, 420};
    // Grows from 420 * 0.4 = 168 to 420 * 1.6 = 672 units, while the colour below stays full for
    // the first 0.25 s of its 0.5 s life.
    flash.sizeOverLifetime = {0.4f, 1.6f};
    flash.colorOverLifetime =
        engine::ColorGradient::Of({{0, Color::White()}, {0.5f, Color::White()}, {1, {1, 1, 1, 0}}});
    flash.maxParticles = 1;
    engine::ParticleSystem& stars = *System(rect, "ScoringEmergeStars", {0, 0});
    ui::UiEffects::ConfigureSparks(stars, GameResources::Sprite("Particles/sparkle"));
    stars.shape.kind = engine::ParticleShape::Kind::Circle;
    stars.shape.radius = 60;
    stars.startSize = {40, 80};
    stars.gravity = 300;
    stars.bursts = {{0, 36}};
    vfx->ps1 = &flash;
    vfx->ps2 = &stars;
    rect->GetNode().SetActive(false);
    return vfx;
}

BattleInfoUIController* Info(ui::RectTransform* root, const Vec2 canvas) {
    ui::RectTransform* infoRect = Fill("ScoringInfo", root);
    auto* info = infoRect->GetNode().AddComponent<BattleInfoUIController>();
    // Each panel is a full canvas in size and waits one canvas width off centre. With a width of
    // 1080 the left one covers -1620 to -540, just outside the visible -540 to 540.
    ui::RectTransform* left = Node("ScoringLeftPanel", infoRect, {0.5f, 0.5f}, {-canvas.x, 0}, canvas);
    ui::RectTransform* right = Node("ScoringRightPanel", infoRect, {0.5f, 0.5f}, {canvas.x, 0}, canvas);
    info->leftRect = left;
    info->rightRect = right;
    Card(*info, left, true);
    Card(*info, right, false);

    // Made after the panels and placed directly in the info layer, so the light and the emblem do
    // not move with the cards and are drawn above them.
    info->lightImg = Decor("ScoringLight", infoRect, "UI/Scoring/light", {0.5f, 1}, {0, -150}, {620, 620});
    info->vsBG = Decor("ScoringVersus", infoRect, "UI/Scoring/versus", {0.5f, 1}, {0, -140}, {230, 230});

    ui::RectTransform* badge = Node("ScoringCountdown", infoRect, {0.5f, 0.5f}, kCountdownAt, {300, 300});
    Picture(badge, Scoring("countdown"));
    auto* countdown = badge->GetNode().AddComponent<CountdownOpponent>();
    countdown->timeTxt = Label("ScoringCountdownText", badge, "00:03", 70, Color::FromBytes(92, 38, 84));
    countdown->timeTxt->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f},
                                                                         {0, -14}, {0, 0});
    badge->GetNode().SetActive(false);
    info->countdown = countdown;
    info->emergeVfx = Emerge(infoRect);
    return info;
}

CommentItem* Comment(ui::RectTransform* column, int k) {
    const std::string name = "ScoringComment" + std::to_string(k + 1);
    // Cards hang by their top edge, 166 units apart: the one with k = 3 sits at -498 and the last,
    // k = 13, at -2158.
    ui::RectTransform* rect = Node(name, column, {0.5f, 1}, {0, -k * (kCommentHeight + kCommentGap)},
                                   {980, kCommentHeight}, {0.5f, 1});
    SlicedPicture(rect, Sliced("UI/Scoring/comment", 60, 60, 60, 60));
    auto* item = rect->GetNode().AddComponent<CommentItem>();
    // Four fan pictures are reused in turn: k = 5 gives 5 % 4 + 1 = 2, so fan_2.
    Decor(name + "Fan", rect, "UI/Scoring/fan_" + std::to_string(k % 4 + 1), {0, 0.5f}, {80, 0}, {104, 104});
    ui::RectTransform* text =
        Node(name + "Text", rect, {0, 0.5f}, {150, 0}, {530, kCommentHeight - 20}, {0, 0.5f});
    item->commentTxt = Label(text, "", 36, Color::FromBytes(92, 38, 84), ui::Text::HorizontalAlign::Left);
    item->commentTxt->wrap = true;
    // The reactions overlap a little, as a social feed shows them.
    for (int j = kIconsPerComment - 1; j >= 0; --j) {
        // Icons are 70 wide and 46 apart, so they overlap by 24. The loop runs from right to left,
        // so the leftmost is made last and lies on top.
        ui::RectTransform* iconRect =
            Node(name + "React" + std::to_string(j + 1), rect, {1, 0.5f}, {-250.0f + j * 46, 0}, {70, 70});
        auto* icon = iconRect->GetNode().AddComponent<ReactIcon>();
        icon->img = Picture(iconRect, engine::Sprite{});
        // Inserted at the front to undo the backward loop: icons[0] is the leftmost.
        item->icons.insert(item->icons.begin(), engine::Ref<ReactIcon>(icon));
    }
    ui::RectTransform* count = Node(name + "Count", rect, {1, 0.5f}, {-70, 0}, {120, 60});
    item->reactTxt = Label(count, "", 36, Color::FromBytes(150, 90, 140), ui::Text::HorizontalAlign::Left);
    return item;
}

BattleCommentsController* Comments(ui::RectTransform* panel, ScoringScreen& screen) {
    auto* comments = panel->GetNode().AddComponent<BattleCommentsController>();
    panel->GetNode().AddComponent<ui::RectMask>();
    SlicedPicture(Fill("ScoringCommentsBack", panel), Sliced("UI/Scoring/comments_back", 70, 70, 70, 20));
    // Comes to 14 * (150 + 16) = 2324 units, which includes one gap below the last card.
    const float height = kCommentCards * (kCommentHeight + kCommentGap);
    ui::RectTransform* column = Node("ScoringCommentsColumn", panel, {0.5f, 1},
                                     BattleCommentsController::kLayoutStart, {980, height}, {0.5f, 1});
    comments->layout = column;
    // Created from the top down, so a card's index in items is also its place in the column.
    for (int k = 0; k < kCommentCards; ++k) comments->items.emplace_back(Comment(column, k));
    for (const char* react : {"heart", "fire", "star", "clap"})
        comments->lstSp.push_back(Scoring(std::string("react_") + react));
    // The audience's sparks start here, 3 on each side.
    for (int i = 0; i < kSparksPerSide; ++i) {
        const Vec2 at = kSparkStarts[i];
        // Children of the panel, so they travel with its slide. Both sides are filled in the same
        // pass, which keeps the two lists equally long.
        screen.leftGradingParent.emplace_back(
            Node("ScoringLeftSparkStart" + std::to_string(i + 1), panel, {0.5f, 0.5f}, at, {10, 10}));
        screen.rightGradingParent.emplace_back(Node("ScoringRightSparkStart" + std::to_string(i + 1), panel,
                                                    {0.5f, 0.5f}, {-at.x, at.y}, {10, 10}));
    }
    // The header band hides the cards as they scroll out at the top.
    ui::RectTransform* header = Fill("ScoringCommentsHeader", panel);
    // Replaces the full stretch from Fill: as wide as the panel, 70 units high and fixed to its
    // top edge.
    header->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 70});
    SlicedPicture(header, Sliced("UI/Scoring/comments_header", 70, 70, 0, 0));
    Decor("ScoringCommentsTag", header, "UI/Scoring/live", {0, 0.5f}, {140, -2}, {190, 58});
    return comments;
}

// Emoji rising from the audience along both sides while the judges think.
SingleVFXController* Emoji(ui::RectTransform* root, float commentsHeight) {
    // The centre lies 40 units below the panel's top edge, for example at 316 when the panel is
    // 356 high.
    ui::RectTransform* rect = Node("ScoringEmoji", root, {0.5f, 0}, {0, commentsHeight - 40}, {100, 100});
    auto* vfx = rect->GetNode().AddComponent<SingleVFXController>();
    engine::ParticleSystem* first = nullptr;
    for (int k = 0; k < 3; ++k) {
        engine::ParticleSystem& ps = *System(rect, "ScoringEmoji" + std::to_string(k + 1), {0, 0});
        ps.sprite = Scoring("emoji_" + std::to_string(k + 1));
        ps.playOnAwake = k > 0;  // the first is restarted by the controller, the others follow it
        ps.loop = true;
        ps.duration = 3;
        // At 2.2 a second and a life of at most 3.6 s, about 8 are alive per system, well under
        // the cap of 16.
        ps.rateOverTime = 2.2f;
        ps.shape.kind = engine::ParticleShape::Kind::Circle;
        ps.shape.radius = 480;
        ps.startLifetime = {2.6f, 3.6f};
        ps.startSpeed = {0, 0};
        ps.gravity = -120;  // they float up
        ps.startSize = {58, 92};
        ps.startRotation = {-20, 20};
        ps.angularVelocity = 12;
        ps.sizeOverLifetime = {0.7f, 1.1f};
        // The first 12% of the life fades in, so an emoji does not pop into view, and the last 30%
        // fades out.
        ps.colorOverLifetime = engine::ColorGradient::Of(
            {{0, {1, 1, 1, 0}}, {0.12f, Color::White()}, {0.7f, Color::White()}, {1, {1, 1, 1, 0}}});
        ps.maxParticles = 16;
        // Seeds 17, 18 and 19 are fixed but different, so the three systems do not draw the same
        // random values as one another.
        ps.SetSeed(17u + static_cast<uint32_t>(k));
        if (!first)
            first = &ps;
    }
    vfx->ps = first;
    rect->GetNode().SetActive(false);
    return vfx;
}

GradingVFXMovement* Spark(ui::RectTransform* layer, const std::string& name) {
    ui::RectTransform* rect = Node(name, layer, {0.5f, 0.5f}, {0, 0}, {20, 20});
    auto* spark = rect->GetNode().AddComponent<GradingVFXMovement>();
    // The movement is given this outer rectangle; the head, trail and glow hang from it and
    // follow.
    spark->myRect = rect;
    // The spark rides the end of its arm, so the pivot's half turn swings it along a curve.
    ui::RectTransform* head =
        Node(name + "Head", rect, {0.5f, 0.5f}, {0, GradingVFXMovement::kArm}, {100, 100});
    ui::RectTransform* trailRect = Node(name + "Trail", head, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* trail = trailRect->GetNode().AddComponent<SingleVFXController>();
    engine::ParticleSystem& ps = *System(trailRect, name + "TrailDots", {0, 0});
    ps.sprite = Scoring("trail");
    ps.loop = true;
    ps.duration = 1;
    // 70 a second, each living at most 0.55 s, makes about 39 dots, so the cap of 48 does not thin
    // the trail.
    ps.rateOverTime = 70;
    ps.shape.kind = engine::ParticleShape::Kind::Circle;
    ps.shape.radius = 14;
    ps.startLifetime = {0.35f, 0.55f};
    ps.startSpeed = {10, 40};
    ps.startSize = {26, 46};
    ps.sizeOverLifetime = {1.0f, 0.15f};
    ps.colorOverLifetime = engine::ColorGradient::Of(
        {{0, Color::White()}, {0.5f, Color::FromBytes(255, 200, 230)}, {1, {1, 0.7f, 0.9f, 0}}});
    ps.simulationSpaceWorld = true;  // the trail stays where the spark has been
    ps.maxParticles = 48;
    trail->ps = &ps;
    spark->myVfx = trail;
    // Created after the trail and therefore drawn over it.
    Picture(Node(name + "Glow", head, {0.5f, 0.5f}, {0, 0}, {96, 96}), Scoring("spark"));
    rect->GetNode().SetActive(false);
    return spark;
}

}  // namespace

ScoringScreen* BuildScoringScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "ScoringScreen");
    // No root, no screen: the caller has to be ready for a null result.
    if (!root)
        return nullptr;
    auto* screen = root->GetNode().AddComponent<ScoringScreen>();
    const UIManager* hub = UIManager::Instance();
    // The same source and fallback as in ScoringScreen::Show, so the sizes built here agree with
    // the ones set there.
    const Vec2 canvas =
        hub ? Vec2{hub->UI_Width, hub->UI_Height} : Vec2{UIManager::true_wid, UIManager::true_hei};
    const float commentsHeight = canvas.y * ScoringScreen::kCommentsShare;

    // The emoji rise from behind the comments.
    screen->emojiVfx = Emoji(root, commentsHeight);
    // Anchor and pivot on the bottom edge let Show hide the panel with a negative y and
    // CalculatePoint seat it flush with {0, 0}.
    ui::RectTransform* panel = Node("ScoringComments", root, {0.5f, 0}, {0, -50 - commentsHeight},
                                    {canvas.x, commentsHeight}, {0.5f, 0});
    screen->commentsRect = panel;
    // The screen is passed along because this call also fills its two lists of spark start
    // markers.
    screen->comments = Comments(panel, *screen);

    // Has to precede the tug bar, the spark targets and the label bursts, which are all built on
    // rectangles that Info creates.
    BattleInfoUIController* info = Info(root, canvas);
    screen->battleInfo = info;
    screen->playerPointRect = TugBar(info->leftRect.Get());
    screen->leftPointRect = RectOf(info->playerPoint.Get());
    screen->rightPointRect = RectOf(info->opponentPoint.Get());
    screen->leftGradingVFX = LabelBurst(screen->leftPointRect.Get(), "ScoringPlayerBurst");
    screen->rightGradingVFX = LabelBurst(screen->rightPointRect.Get(), "ScoringOpponentBurst");

    // Created last among the root's children, so the sparks fly above the other parts.
    ui::RectTransform* effects = Fill("ScoringEffects", root);
    screen->effectsRect = effects;
    // InEffects moves this rectangle under other parents and back again; it has no picture, so
    // nothing shows on screen.
    screen->tempRect = Node("ScoringTemp", effects, {0.5f, 0.5f}, {0, 0}, {10, 10});
    for (int i = 0; i < kSparksPerSide; ++i) {
        screen->leftGrading.emplace_back(Spark(effects, "ScoringLeftSpark" + std::to_string(i + 1)));
        screen->rightGrading.emplace_back(Spark(effects, "ScoringRightSpark" + std::to_string(i + 1)));
    }
    return screen;
}

}  // namespace CoreUI
