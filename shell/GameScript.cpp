/*
 * Turns the text of a test script into a list of commands and plays them against the running game
 * through the callbacks of a driver. Parsing handles the whole text before anything is played, and
 * its first bad line rejects the script. Playback is one routine that walks the commands in order
 * and yields frames between inputs, so that each one can take effect before the next. Taps by name
 * go through a search of the node tree and a hit test, while points given in canvas units are
 * converted to pixels at the moment they are used.
 */
#include "shell/GameScript.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace CoreUI {

namespace {

// The carriage return is in the set so that scripts with Windows line endings parse alike;
// std::getline leaves it at the end of the line.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The whole word must be a finite number: "1.5s" fails because parsing stops before the end, an
// empty string fails in from_chars, and "inf" or "nan" fail the last test.
bool ParseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// Exactly `min` to `max` numbers separated by blanks.
bool ParseNumbers(const std::string& s, size_t min, size_t max, std::vector<double>& out) {
    out.clear();
    std::istringstream in(s);
    std::string word;
    while (in >> word) {
        double value = 0;
        // The count is tested before the word is stored, so with max 5 a sixth word fails the call
        // even if it is a valid number.
        if (out.size() == max || !ParseNumber(word, value))
            return false;
        out.push_back(value);
    }
    return out.size() >= min;
}

std::optional<engine::Key> ParseKey(const std::string& name) {
    std::string lower;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (const char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lower == "escape")
        return engine::Key::Escape;
    if (lower == "enter")
        return engine::Key::Return;
    if (lower == "backspace")
        return engine::Key::Backspace;
    return std::nullopt;
}

engine::Vec2 Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Whether `node` is named by `path`: its own name is the last part, its ancestors the ones before.
bool Matches(const engine::Node& node, const std::string& path) {
    const engine::Node* at = &node;
    size_t end = path.size();
    // Works from the last part back to the first. For "a/b/c" the node must be named c, its parent
    // b and the parent of that a. Whatever lies above a is not compared, so a path may start
    // anywhere in the tree.
    for (;;) {
        const size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (!at || at->Name() != std::string_view(path).substr(begin, end - begin))
            return false;
        if (slash == std::string::npos)
            return true;
        end = slash;
        at = at->Parent();
    }
}

// The nearest canvas counts, starting with the node itself.
ui::Canvas* CanvasOf(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->Parent())
        if (auto* canvas = at->GetComponent<ui::Canvas>())
            return canvas;
    return nullptr;
}

// Adds matches in tree order, a parent before its children. An inactive node ends the descent,
// since nothing below it can be active in the hierarchy.
void Collect(engine::Node& node, const std::string& path, std::vector<engine::Node*>& out) {
    if (!node.ActiveInHierarchy())
        return;
    if (Matches(node, path))
        out.push_back(&node);
    for (size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), path, out);
}

}  // namespace

// The result is all or nothing: commands read before a faulty line are dropped with it. `error` is
// written only on failure.
std::optional<std::vector<ScriptCommand>> ParseGameScript(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++lineNo;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        const size_t space = line.find_first_of(" \t");
        const std::string verb = line.substr(0, space);
        // `line` is already trimmed, so a blank found in it has an argument after it. Only the
        // outer blanks of the argument go; those inside a typed text or a node name stay.
        const std::string rest = space == std::string::npos ? std::string{} : Trim(line.substr(space));
        ScriptCommand c;
        c.line = lineNo;
        std::vector<double> n;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (!ParseNumber(rest, c.seconds) || c.seconds < 0)
                return fail("wait takes a number of seconds, got '" + rest + "'");
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (rest.empty())
                return fail("tap needs an element name");
            c.text = rest;
        } else if (verb == "tap-at") {
            c.kind = ScriptCommand::Kind::TapAt;
            std::istringstream xy(rest);
            std::string xs, ys, extra;
            double x = 0, y = 0;
            xy >> xs >> ys >> extra;
            // A missing coordinate leaves its string empty, which ParseNumber refuses; a third
            // word lands in `extra`.
            if (!extra.empty() || !ParseNumber(xs, x) || !ParseNumber(ys, y))
                return fail("tap-at takes X Y in canvas units, got '" + rest + "'");
            c.at = {static_cast<float>(x), static_cast<float>(y)};
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            // The duration must be above zero because Drag divides by it.
            if (!ParseNumbers(rest, 5, 5, n) || n[4] <= 0)
                return fail("drag takes X1 Y1 X2 Y2 in canvas units and seconds above 0, got '" + rest + "'");
            c.at = Point(n[0], n[1]);
            c.to = Point(n[2], n[3]);
            c.seconds = n[4];
        } else if (verb == "wheel") {
            c.kind = ScriptCommand::Kind::Wheel;
            // Either both coordinates of the point or neither: "0 -1" and "0 -1 100 50" pass, "0
            // -1 100" does not. Without them `at` keeps its default of (0, 0), the canvas centre.
            if (!ParseNumbers(rest, 2, 4, n) || n.size() == 3)
                return fail("wheel takes DX DY notches and an optional X Y in canvas units, got '" + rest +
                            "'");
            c.to = Point(n[0], n[1]);
            if (n.size() == 4)
                c.at = Point(n[2], n[3]);
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            const auto key = ParseKey(rest);
            if (!key)
                return fail("key takes Escape, Enter or Backspace, got '" + rest + "'");
            c.key = *key;
        } else if (verb == "type") {
            c.kind = ScriptCommand::Kind::Type;
            if (rest.empty())
                return fail("type needs the text to type");
            c.text = rest;
        } else if (verb == "screenshot") {
            c.kind = ScriptCommand::Kind::Screenshot;
            if (rest.empty())
                return fail("screenshot needs a file");
            c.text = rest;
        } else if (verb == "log") {
            c.kind = ScriptCommand::Kind::Log;
            c.text = rest;
        } else {
            return fail("unknown command '" + verb + "'");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

std::optional<engine::Vec2> TapPointOf(engine::Scene& scene, const engine::Node& node) {
    auto* rect = node.GetComponent<ui::RectTransform>();
    ui::Canvas* canvas = CanvasOf(node);
    if (!rect || !canvas || !node.ActiveInHierarchy() || !ui::Canvas::IsInteractableInHierarchy(node))
        return std::nullopt;
    const engine::Rect r = rect->WorldRect();
    const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // Slid off the canvas (a hidden panel) is not on screen, whatever the raycast says.
    const engine::Rect screen = canvas->Root()->WorldRect();
    // Only the centre has to lie on the canvas, its edges included; an element that sticks out
    // partly can still be tapped.
    if (centre.x < screen.x || centre.x > screen.xMax() || centre.y < screen.y || centre.y > screen.yMax())
        return std::nullopt;
    const engine::Vec2 pixel = canvas->CanvasToPixels().Apply(centre);
    // Visible and not covered, by its own canvas or one above (a popup's backdrop): the topmost
    // hit there is the element or one of its children.
    const ui::EventSystem* events = ui::EventSystem::Find(scene);
    // The event system's raycast looks beyond this element's own canvas, so it is preferred. The
    // canvas's own raycast serves scenes that have no event system.
    ui::Graphic* hit = events ? events->RaycastAll(pixel) : canvas->Raycast(pixel);
    // A hit on a child counts, as when a button's label lies over its background.
    if (hit && (&hit->GetNode() == &node || hit->GetNode().IsDescendantOf(&node)))
        return pixel;
    return std::nullopt;
}

// Several nodes may share a name. The first in tree order that passes the hit test wins, so a
// covered or disabled one does not hide a usable one further on.
std::optional<engine::Vec2> FindTapTarget(engine::Scene& scene, const std::string& nameOrPath) {
    std::vector<engine::Node*> found;
    Collect(scene.Root(), nameOrPath, found);
    for (engine::Node* node : found)
        if (auto pixel = TapPointOf(scene, *node))
            return pixel;
    return std::nullopt;
}

// Converts with the canvas the scene search returns; in a scene without one the point is passed
// through unchanged.
engine::Vec2 CanvasPointToPixel(engine::Scene& scene, engine::Vec2 point) {
    if (auto* canvas = scene.FindObjectOfType<ui::Canvas>())
        return canvas->CanvasToPixels().Apply(point);
    return point;
}

void GameScriptRunner::Start() {
    StartRoutine(Play());
}

// The state is stored before the callback runs, so a driver that asks Finished() or ExitCode()
// from inside it gets the final answer.
void GameScriptRunner::Finish(int code) {
    finished_ = true;
    exitCode_ = code;
    if (driver_.finish)
        driver_.finish(code);
}

// `c` is a reference held across frames; it stays valid because it points into commands_, which
// playback does not change.
engine::Routine GameScriptRunner::Drag(const ScriptCommand& c) {
    const engine::Vec2 from = CanvasPointToPixel(GetScene(), c.at);
    const engine::Vec2 to = CanvasPointToPixel(GetScene(), c.to);
    driver_.pointer(ScriptPointer::Down, from);
    co_await engine::NextFrame();
    const double start = GetScene().GetTime().time;
    for (;;) {
        // Progress follows game time, not a frame count. With 0.5 seconds and frames of 0.1 the
        // moves go to 0, 0.2, 0.4 and so on up to 1; the cap keeps a long frame from overshooting
        // the end.
        const double done = std::min(1.0, (GetScene().GetTime().time - start) / c.seconds);
        driver_.pointer(ScriptPointer::Move, engine::Lerp(from, to, static_cast<float>(done)));
        co_await engine::NextFrame();
        // Tested after the wait, so the move that reaches the end point gets a frame of its own
        // before the release.
        if (done >= 1)
            break;
    }
    driver_.pointer(ScriptPointer::Up, to);
    co_await engine::NextFrame();
}

engine::Routine GameScriptRunner::Play() {
    for (const ScriptCommand& c : commands_) {
        // These four callbacks may be left empty by a driver. A script that needs one of them then
        // ends with code 1 instead of calling an empty std::function, which would throw.
        const bool drivable = [&] {
            switch (c.kind) {
                case ScriptCommand::Kind::Drag:
                    return static_cast<bool>(driver_.pointer);
                case ScriptCommand::Kind::Wheel:
                    return static_cast<bool>(driver_.wheel);
                case ScriptCommand::Kind::Key:
                    return static_cast<bool>(driver_.key);
                case ScriptCommand::Kind::Type:
                    return static_cast<bool>(driver_.type);
                default:
                    return true;
            }
        }();
        if (!drivable) {
            spdlog::error("script line {}: this run cannot play that command", c.line);
            Finish(1);
            co_return;
        }
        switch (c.kind) {
            case ScriptCommand::Kind::Wait:
                co_await engine::WaitSeconds(c.seconds);
                break;
            // Logging yields no frame, so the following command runs in the same one.
            case ScriptCommand::Kind::Log:
                spdlog::info("script: {}", c.text);
                break;
            case ScriptCommand::Kind::Tap: {
                // Looked up when the command is reached, not at parse time, so it sees the screen
                // as the earlier commands left it. There is no retry: an element that appears
                // later needs a wait before the tap.
                const auto pixel = FindTapTarget(GetScene(), c.text);
                if (!pixel) {
                    spdlog::error("script line {}: no visible element '{}' to tap", c.line, c.text);
                    Finish(1);
                    co_return;
                }
                driver_.tap(*pixel);
                co_await engine::WaitFrames(2);  // press, then release
                break;
            }
            case ScriptCommand::Kind::TapAt: {
                driver_.tap(CanvasPointToPixel(GetScene(), c.at));
                co_await engine::WaitFrames(2);
                break;
            }
            case ScriptCommand::Kind::Drag:
                co_await Drag(c);
                break;
            case ScriptCommand::Kind::Wheel:
                driver_.wheel(c.to, CanvasPointToPixel(GetScene(), c.at));
                co_await engine::NextFrame();
                break;
            case ScriptCommand::Kind::Key:
                driver_.key(c.key);
                co_await engine::NextFrame();
                break;
            case ScriptCommand::Kind::Type:
                driver_.type(c.text);
                co_await engine::NextFrame();
                break;
            case ScriptCommand::Kind::Screenshot:
                // The picture is taken once the frame has been drawn, so it shows the effect of
                // the commands before it.
                co_await engine::WaitEndOfFrame();
                if (!driver_.screenshot || !driver_.screenshot(c.text)) {
                    spdlog::error("script line {}: the screenshot {} could not be written", c.line, c.text);
                    Finish(1);
                    co_return;
                }
                break;
        }
    }
    // Reached only when every command has played; each failure above reports code 1 and leaves the
    // routine at once.
    Finish(0);
}

}  // namespace CoreUI
