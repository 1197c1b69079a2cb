#pragma once
// The scripted mode: plays a small text script against the running game, one command a line:
//   wait SECONDS       game time
//   tap NAME           the element with that node name (or a/b/c path) that is visible and hit-testable
//   tap-at X Y         canvas units, origin at the canvas centre, y up
//   screenshot FILE    the frame as it is drawn
//   log TEXT           a line in the game's log
// Blank lines and lines starting with '#' are skipped. Used by the game binary (--script) and the
// scenario tests.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace ui {
class Canvas;
}

namespace CoreUI {

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapAt, Screenshot, Log };
    Kind kind = Kind::Log;
    double seconds = 0;
    std::string text;  // name, file or log text
    engine::Vec2 at{};
    int line = 0;
};

// Null with `error` ("line N: …") when the script does not parse.
std::optional<std::vector<ScriptCommand>> ParseGameScript(const std::string& text, std::string& error);

// Where an element is on screen: the pixel at the centre of the topmost visible, hit-testable
// element of that name (or path), searched over every canvas. Empty when there is none.
std::optional<engine::Vec2> FindTapTarget(engine::Scene& scene, const std::string& nameOrPath);
// The same test for one element: the pixel a tap on it would use, when it is active, hit-testable,
// on its canvas and not covered.
std::optional<engine::Vec2> TapPointOf(engine::Scene& scene, const engine::Node& node);
// A canvas point (reference units, origin at the centre, y up) as a window pixel.
engine::Vec2 CanvasPointToPixel(engine::Scene& scene, engine::Vec2 point);

// What the runner needs from whoever drives the frames.
struct ScriptDriver {
    std::function<void(engine::Vec2 pixel)> tap;                   // press now, release next frame
    std::function<bool(const std::filesystem::path&)> screenshot;  // after the current frame is drawn
    std::function<void(int exitCode)> finish;                      // the script ended (0) or failed (1)
};

class GameScriptRunner : public engine::Component {
  public:
    GameScriptRunner(std::vector<ScriptCommand> commands, ScriptDriver driver)
        : commands_(std::move(commands)), driver_(std::move(driver)) {}
    void Start() override;
    bool Finished() const { return finished_; }
    int ExitCode() const { return exitCode_; }

  private:
    engine::Routine Play();
    void Finish(int code);

    std::vector<ScriptCommand> commands_;
    ScriptDriver driver_;
    bool finished_ = false;
    int exitCode_ = 0;
};

}  // namespace CoreUI
