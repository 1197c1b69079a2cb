/*
 * Shows a dressed doll on a background and lets the user tap her for a new look. BuildDollShowcase
 * adds a director component whose Build makes the camera, the catalog and then the doll, and
 * starts a routine that dresses her a frame later. Update then compares each tap with a box around
 * the doll and, on a hit, changes her outfit, pose and voice. Build must have succeeded before
 * Update handles a tap, as the camera and doll pointers are used unchecked.
 */
#include "app/DollShowcase.h"

#include <spdlog/spdlog.h>

#include <random>
#include <string>
#include <vector>

#include "doll/CharacterController.h"
#include "doll/CharacterEffect.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/NodeTweens.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "foundation/Extensions.h"
#include "foundation/GameServices.h"
#include "foundation/SoundManager.h"
#include "platform/Application.h"
#include "shell/GameResources.h"
#include "shell/GameScene.h"
#include "shell/StageBuilder.h"

namespace demo {

using engine::Node;
using engine::Vec3;

namespace {

// Where the build puts what the doll needs.
constexpr const char* kPresets = "Data/PresetOutfits";   // built-in resources
constexpr const char* kBackground = "Background/1.jpg";  // packaged assets

// Splits text into its lines, dropping empty ones and a carriage return at the end of a line. For
// "a\r\n\nb" the pieces are "a\r", cut to "a", an empty one that is skipped, and "b". Empty text
// gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may have no newline. Taking the text's size as its end puts the next start
        // one past the text, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

class ShowcaseDirector : public engine::Component {
  public:
    explicit ShowcaseDirector(platform::Application& app) : app_(app) {}
    bool Build();
    void Update() override;

  private:
    platform::Application& app_;
    engine::Camera* camera_ = nullptr;
    SimpleDoll::CharacterController* doll_ = nullptr;
    // Name of the voice line started last, kept so that the next tap can stop it.
    std::string voice_;
};

bool ShowcaseDirector::Build() {
    camera_ = GetScene().CreateNode("Main Camera")->AddComponent<engine::Camera>();
    camera_->backgroundColor = engine::Color::FromBytes(255, 245, 238);
    // The background is optional: without it the camera's colour shows.
    if (engine::Sprite bg = CoreUI::GameResources::AssetSprite(kBackground); bg.texture) {
        Node* node = GetScene().CreateNode("Background");
        node->AddComponent<engine::SpriteRenderer>(bg)->sortingOrder = -100;
    }

    // The catalog the doll dresses from, and her preset outfits.
    const auto presets = CoreUI::GameResources::Text(kPresets);
    // The catalog has to be built before the doll, who takes her clothes from it.
    if (!presets || !CoreUI::BuildCatalog(GetScene()))
        return false;

    // The game's doll with her effects, wearing what she is given.
    doll_ = CoreUI::BuildDoll(GetScene(), nullptr, "Player", false);
    if (!doll_)
        return false;
    doll_->GetNode().SetLocalPosition({0, -5.45f, 0});
    doll_->GetNode().SetLocalScale({1.1f, 1.1f, 1});

    // Dressed in a random preset outfit one frame after start, like at first loading.
    const std::vector<std::string> outfits = Lines(*presets);
    // An empty list must not reach the draw below: size() - 1 would wrap round to a huge number.
    // The distribution includes both ends, so the last index is size() - 1.
    if (!outfits.empty()) {
        const std::string outfit =
            outfits[std::uniform_int_distribution<size_t>(0, outfits.size() - 1)(Extensions::Rng())];
        // The lambda captures nothing on purpose: it is gone after this statement, while the
        // routine lives on. Its parameters are copied into the routine's own frame, so the doll
        // pointer and outfit string stay valid after the wait.
        StartRoutine([](SimpleDoll::CharacterController* doll, std::string o) -> engine::Routine {
            co_await engine::WaitEndOfFrame();
            doll->QuickSetItem(o);
            doll->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
        }(doll_, outfit));
    }
    CoreSound::SoundManager::Instance();  // home music
    return true;
}

void ShowcaseDirector::Update() {
    engine::Input& input = GetScene().GetInput();
    if (!input.PointerPressed())
        return;
    CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance();
    // Played for a tap anywhere, before the test of whether it hit the doll.
    sound->PlaySound("Tap", false, 1, -1);
    const auto size = app_.GetRenderer().OutputSize();
    const engine::Vec2 world = camera_->ScreenToWorld(input.PointerPosition(), size.width, size.height);
    // The node's position is taken as her feet. With them at y -5.45 and x 0, a hit lies between x
    // -2.2 and 2.2 and between y -5.45 and 4.15, a little more than her own size.
    const Vec3 feet = doll_->GetNode().Position();
    // The doll stands about 9.4 units tall at this scale and 4 wide.
    if (std::abs(world.x - feet.x) > 2.2f || world.y < feet.y || world.y > feet.y + 9.6f)
        return;

    doll_->RandomAllItem();
    doll_->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    doll_->ChangeAnimation(std::uniform_int_distribution<int>(1, 3)(Extensions::Rng()), true, false);
    // The old line must stop before its name is overwritten, or nothing would remember which sound
    // to stop and two voices could overlap.
    sound->StopSound(voice_);
    // Both ends are included, so the names run from Voice1 to Voice11.
    voice_ = "Voice" + std::to_string(std::uniform_int_distribution<int>(1, 11)(Extensions::Rng()));
    sound->PlaySound(voice_, false, 1, -1);
}

}  // namespace

bool BuildDollShowcase(engine::Scene& scene, platform::Application& app) {
    auto* director = scene.CreateNode("DollShowcase")->AddComponent<ShowcaseDirector>(app);
    return director->Build();
}

}  // namespace demo
