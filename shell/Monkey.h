#pragma once
// The monkey: random taps on whatever the game shows, for soak runs. It taps visible, enabled
// elements (buttons and input fields that a tap at their centre would reach), random points, and
// now and then presses the back key; every action is logged with its frame and game time, and the
// same seed replays the same actions on the fixed clock.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace CoreUI {

// An element the monkey may tap: where a tap on it lands (output pixels).
struct MonkeyTarget {
    const engine::Node* node = nullptr;
    engine::Vec2 pixel{};
};

// Every element a tap would reach now, in scene order: buttons and input fields that are active in
// the hierarchy, interactable, on their canvas and the topmost hit at their centre. `out` is
// cleared first and keeps its storage.
void FindMonkeyTargets(engine::Scene& scene, std::vector<MonkeyTarget>& out);

struct MonkeyAction {
    enum class Kind { TapElement, TapPoint, Back };
    Kind kind = Kind::TapPoint;
    size_t target = 0;     // TapElement: index into the targets
    engine::Vec2 point{};  // TapPoint: canvas units, origin at the centre, y up
};

// Mostly an element, sometimes a random point of the canvas, now and then the back key. With no
// element to tap: a point or the back key.
MonkeyAction ChooseMonkeyAction(std::mt19937& rng, size_t targetCount, engine::Vec2 canvasSize);

// The element's name with its ancestors up to its screen or popup, as the log shows it.
std::string MonkeyName(const engine::Node& node);

// What the monkey needs from whoever drives the frames.
struct MonkeyDriver {
    std::function<void(engine::Vec2 pixel)> tap;  // press next frame, release the frame after
    std::function<void()> back;                   // the back key, through the normal input path
};

class MonkeyRunner : public engine::Component {
  public:
    // Frames between two actions, drawn from this range.
    static constexpr int MIN_GAP_FRAMES = 6, MAX_GAP_FRAMES = 36;

    MonkeyRunner(uint32_t seed, MonkeyDriver driver) : seed_(seed), rng_(seed), driver_(std::move(driver)) {}
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int64_t Actions() const { return actions_; }
    // Screens and popups seen in front, in the order first reached.
    const std::vector<std::string>& ScreensReached() const { return screens_; }

  private:
    engine::Routine Play();
    void Act();
    void NoteScreen();

    uint32_t seed_;
    std::mt19937 rng_;
    MonkeyDriver driver_;
    std::vector<MonkeyTarget> targets_;
    std::vector<std::string> screens_;
    std::string front_;
    int64_t actions_ = 0;
};

}  // namespace CoreUI
