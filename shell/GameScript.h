#pragma once
// The scripted mode: plays a small text script against the running game, one command a line:
//   wait SECONDS       game time
//   tap NAME           the element with that node name (or a/b/c path) that is visible and hit-testable
//   tap-at X Y         canvas units, origin at the canvas centre, y up
//   drag X1 Y1 X2 Y2 SECONDS   press, move every frame for that game time, release (canvas units)
//   wheel DX DY [X Y]  wheel notches (x right, y up the page), over a canvas point (default centre)
//   key NAME           Escape, Enter or Backspace, as the keyboard sends it
//   type TEXT          into the focused field, as the keyboard's text arrives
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
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace ui {
class Canvas;
}

namespace CoreUI {

struct ScriptCommand {
    enum class Kind { Wait, Tap, TapAt, Drag, Wheel, Key, Type, Screenshot, Log };
    Kind kind = Kind::Log;
    double seconds = 0;
    std::string text;   // name, file, typed or log text
    engine::Vec2 at{};  // canvas units
    engine::Vec2 to{};  // drag: where it ends; wheel: the notches
    engine::Key key = engine::Key::Escape;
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

enum class ScriptPointer { Down, Move, Up };

// What the runner needs from whoever drives the frames. Each input arrives with the next frame,
// through the path real input takes.
struct ScriptDriver {
    std::function<void(engine::Vec2 pixel)> tap;  // press now, release next frame
    std::function<void(ScriptPointer phase, engine::Vec2 pixel)> pointer;
    std::function<void(engine::Vec2 notches, engine::Vec2 pixel)> wheel;
    std::function<void(engine::Key key)> key;
    std::function<void(const std::string& utf8)> type;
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
    engine::Routine Drag(const ScriptCommand& c);
    void Finish(int code);

    std::vector<ScriptCommand> commands_;
    ScriptDriver driver_;
    bool finished_ = false;
    int exitCode_ = 0;
};

}  // namespace CoreUI
