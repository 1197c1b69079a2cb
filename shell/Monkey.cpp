/*
 * Plays the game by itself: a routine waits a random number of frames, then notes the screen in
 * front, gathers the elements a tap would reach, draws an action, logs it and passes it to the
 * driver. Delays and choices come from one generator seeded at construction, so the order and
 * number of draws decide what a seed replays. The target list is rebuilt for each action, because
 * its node pointers are good only for the scene as it stands then.
 */
#include "shell/Monkey.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/Extensions.h"
#include "shell/GameScript.h"
#include "shell/StagePictureLoader.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/InputField.h"

namespace CoreUI {

namespace {

// Out of a hundred draws: an element, a random point, the back key (the rest).
constexpr int kTapElementShare = 75;
// Together the shares make 90, so draws 0 to 74 tap an element, 75 to 89 a point, and 90 to 99
// press the back key.
constexpr int kTapPointShare = 15;

bool Enabled(const ui::Button& button) {
    return button.IsInteractable();
}
bool Enabled(const ui::InputField&) {
    return true;  // a field has no switch of its own; its canvas groups decide
}

template <class T>
void Add(engine::Scene& scene, std::vector<T*>& found, std::vector<MonkeyTarget>& out) {
    found.clear();
    scene.Root().GetComponentsInChildren(found);
    for (T* element : found) {
        if (!element->IsActiveAndEnabled() || !Enabled(*element))
            continue;
        if (auto pixel = TapPointOf(scene, element->GetNode()))
            out.push_back({&element->GetNode(), *pixel});
    }
}

// The name of the screen or popup in front, "" when neither container shows one.
std::string FrontOf(engine::Scene& scene) {
    // The ad counts as in front of everything, then popups come before screens.
    if (engine::Node* ad = scene.FindNode("HouseAd"))
        return ad->Name();
    for (const char* container : {"Popups", "Screens"}) {
        engine::Node* holder = scene.FindNode(container);
        if (!holder)
            continue;
        // Counts down so that the latest active sibling wins; testing before the decrement keeps
        // the unsigned index from wrapping when the container is empty.
        for (size_t i = holder->ChildCount(); i-- > 0;)
            if (holder->Child(i)->ActiveSelf())
                return holder->Child(i)->Name();
    }
    return {};
}

}  // namespace

void FindMonkeyTargets(engine::Scene& scene, std::vector<MonkeyTarget>& out) {
    out.clear();
    std::vector<ui::Button*> buttons;
    std::vector<ui::InputField*> fields;
    Add(scene, buttons, out);
    Add(scene, fields, out);
}

MonkeyAction ChooseMonkeyAction(std::mt19937& rng, size_t targetCount, engine::Vec2 canvasSize) {
    MonkeyAction action;
    int draw = std::uniform_int_distribution<int>(0, 99)(rng);
    // With nothing to tap, draws 0 to 89 become 75 and the rest 90, so a point comes up 90 times
    // in a hundred. This also keeps targetCount - 1 below from wrapping at zero.
    if (targetCount == 0)  // the element share goes to points
        draw =
            draw < kTapElementShare + kTapPointShare ? kTapElementShare : kTapElementShare + kTapPointShare;
    if (draw < kTapElementShare) {
        action.kind = MonkeyAction::Kind::TapElement;
        action.target = std::uniform_int_distribution<size_t>(0, targetCount - 1)(rng);
    } else if (draw < kTapElementShare + kTapPointShare) {
        action.kind = MonkeyAction::Kind::TapPoint;
        std::uniform_real_distribution<float> x(-canvasSize.x / 2, canvasSize.x / 2);
        std::uniform_real_distribution<float> y(-canvasSize.y / 2, canvasSize.y / 2);
        // Whole units, so the logged point is the tapped one.
        action.point.x = std::round(x(rng));
        action.point.y = std::round(y(rng));
    } else {
        action.kind = MonkeyAction::Kind::Back;
    }
    return action;
}

std::string MonkeyName(const engine::Node& node) {
    std::string name = node.Name();
    // A button Yes in Panel of a popup P under Popups reads P/Panel/Yes: the walk stops once P's
    // parent proves to be the container.
    for (const engine::Node* at = node.Parent(); at; at = at->Parent()) {
        name = at->Name() + "/" + name;
        // A screen or popup is a child of its container; anything else stops at its canvas.
        const engine::Node* holder = at->Parent();
        if (at->GetComponent<ui::Canvas>() || at->Name() == "HouseAd" ||
            (holder && (holder->Name() == "Screens" || holder->Name() == "Popups")))
            break;
    }
    return name;
}

// The game's shared generator gets the same seed as rng_, but the two stay separate, so the game's
// draws do not shift the monkey's choices.
void MonkeyRunner::Awake() {
    // A replay is exact only when the game's own draws and picture loads repeat too.
    Extensions::Rng().seed(seed_);
    StagePictureLoader::SetWaitForWorkers(true);
}

void MonkeyRunner::Start() {
    spdlog::info("monkey: seed {}", seed_);
    StartRoutine(Play());
}

void MonkeyRunner::OnDestroy() {
    std::string list;
    for (const std::string& s : screens_) list += (list.empty() ? "" : ", ") + s;
    spdlog::info("monkey: seed {}: {} actions, {} screens reached: {}", seed_, actions_, screens_.size(),
                 list);
}

void MonkeyRunner::NoteScreen() {
    std::string front = FrontOf(GetScene());
    // An empty front leaves front_ alone, so coming back to the same screen is not logged again.
    if (front.empty() || front == front_)
        return;
    front_ = std::move(front);
    spdlog::info("monkey: screen {}", front_);
    if (std::find(screens_.begin(), screens_.end(), front_) == screens_.end())
        screens_.push_back(front_);
}

void MonkeyRunner::Act() {
    engine::Scene& scene = GetScene();
    NoteScreen();
    FindMonkeyTargets(scene, targets_);
    ui::Canvas* canvas = scene.FindObjectOfType<ui::Canvas>();
    const engine::Vec2 size =
        canvas ? canvas->Size() : engine::Vec2{ui::kReferenceWidth, ui::kReferenceHeight};
    const MonkeyAction action = ChooseMonkeyAction(rng_, targets_.size(), size);
    const engine::Time& time = scene.GetTime();
    ++actions_;
    switch (action.kind) {
        case MonkeyAction::Kind::TapElement: {
            const MonkeyTarget& t = targets_[action.target];
            const engine::Vec2 at = canvas ? canvas->PixelToCanvas(t.pixel) : t.pixel;
            spdlog::info("monkey: #{} frame {} t={:.3f} tap {} ({:.0f},{:.0f})", actions_, time.frameCount,
                         time.time, MonkeyName(*t.node), at.x, at.y);
            driver_.tap(t.pixel);
            break;
        }
        case MonkeyAction::Kind::TapPoint:
            spdlog::info("monkey: #{} frame {} t={:.3f} tap-at {:.0f} {:.0f}", actions_, time.frameCount,
                         time.time, action.point.x, action.point.y);
            driver_.tap(CanvasPointToPixel(scene, action.point));
            break;
        case MonkeyAction::Kind::Back:
            spdlog::info("monkey: #{} frame {} t={:.3f} key Escape", actions_, time.frameCount, time.time);
            // The back key is optional: without it the action is still logged and counted.
            if (driver_.back)
                driver_.back();
            break;
    }
}

engine::Routine MonkeyRunner::Play() {
    std::uniform_int_distribution<int> gap(MIN_GAP_FRAMES, MAX_GAP_FRAMES);
    for (;;) {
        // At least 6 frames lie between actions, which leaves room for the press and release the
        // driver spreads over the next two.
        co_await engine::WaitFrames(gap(rng_));
        Act();
    }
}

}  // namespace CoreUI
