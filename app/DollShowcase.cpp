#include "app/DollShowcase.h"

#include <spdlog/spdlog.h>

#include <random>
#include <string>
#include <vector>

#include "doll/CategoryController.h"
#include "doll/CharacterController.h"
#include "doll/CharacterEffect.h"
#include "doll/DollAnimations.h"
#include "doll/ItemDataJson.h"
#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/NodeTweens.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureCache.h"
#include "foundation/Extensions.h"
#include "foundation/GameServices.h"
#include "foundation/SoundManager.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonRenderer.h"

namespace demo {

using engine::Node;
using engine::Vec3;

namespace {

// Where the build puts what the doll needs.
constexpr const char* kSkeletonFile = "Doll/Doll.json";       // built-in resources
constexpr const char* kItemData = "Data/ItemData";            // built-in resources
constexpr const char* kReference = "Data/CategoryReference";  // built-in resources
constexpr const char* kPresets = "Data/PresetOutfits";        // built-in resources
constexpr const char* kBackground = "Background/1.jpg";       // packaged assets

std::optional<std::string> ReadResource(const char* name) {
    const auto file = platform::FindResource(Services().files.resourceDir, name, {".json", ".txt"});
    if (!file) {
        spdlog::error("doll showcase: resource '{}' is missing in {}", name,
                      Services().files.resourceDir.string());
        return std::nullopt;
    }
    return platform::ReadTextFile(*file);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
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
    engine::ParticleSystem* AddBurst(Node* parent, const char* name, const engine::Sprite& sprite, int count);

    platform::Application& app_;
    std::unique_ptr<engine::TextureCache> textures_;
    engine::Camera* camera_ = nullptr;
    SimpleDoll::CharacterController* doll_ = nullptr;
    skeleton::SkeletonRenderer* renderer_ = nullptr;
    std::string voice_;
};

engine::ParticleSystem* ShowcaseDirector::AddBurst(Node* parent, const char* name,
                                                   const engine::Sprite& sprite, int count) {
    Node* node = GetScene().CreateNode(name, parent);
    node->SetLayer(engine::kLayerCharacter);
    auto* ps = node->AddComponent<engine::ParticleSystem>();
    ps->sprite = sprite;
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1;
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->shape.kind = engine::ParticleShape::Kind::Circle;
    ps->shape.radius = 1.6f;
    ps->startLifetime = {0.6f, 1.2f};
    ps->startSpeed = {0.8f, 2.2f};
    ps->startSize = {0.25f, 0.55f};
    ps->startRotation = {0, 360};
    ps->angularVelocity = 90;
    ps->sizeOverLifetime = {1.0f, 0.2f};
    ps->colorOverLifetime = engine::ColorGradient::Of({{0, engine::Color::FromBytes(255, 240, 170)},
                                                       {0.5f, engine::Color::FromBytes(255, 160, 205)},
                                                       {1, engine::Color{1, 1, 1, 0}}});
    ps->simulationSpaceWorld = true;
    ps->sortingOrder = 20;
    return ps;
}

bool ShowcaseDirector::Build() {
    const auto& files = Services().files;
    textures_ = std::make_unique<engine::TextureCache>(app_.GetRenderer().Sdl());

    camera_ = GetScene().CreateNode("Main Camera")->AddComponent<engine::Camera>();
    camera_->backgroundColor = engine::Color::FromBytes(255, 245, 238);
    if (auto bg = textures_->Load(files.assetDir / kBackground)) {
        Node* node = GetScene().CreateNode("Background");
        auto* sprite = node->AddComponent<engine::SpriteRenderer>(engine::Sprite::Whole(bg));
        sprite->sortingOrder = -100;
    }

    // The catalog the doll dresses from.
    const auto itemData = ReadResource(kItemData);
    const auto reference = ReadResource(kReference);
    const auto presets = ReadResource(kPresets);
    if (!itemData || !reference || !presets)
        return false;
    Node* catalogNode = GetScene().CreateNode("Catalog");
    catalogNode->SetActive(false);
    auto* catalog = catalogNode->AddComponent<SimpleDoll::CategoryController>();
    catalog->_dataDefault = *itemData;
    if (auto parsed = SimpleDoll::Tool::ParseItemDataJson(*reference))
        catalog->_categoryData = std::move(*parsed);
    catalogNode->SetActive(true);

    auto loaded = skeleton::SkeletonData::Load(files.resourceDir / kSkeletonFile,
                                               skeleton::SkeletonData::CacheLoader(*textures_));
    if (!loaded) {
        spdlog::error("doll showcase: {}", loaded.error);
        return false;
    }
    Node* dollNode = GetScene().CreateNode("Player");
    dollNode->SetLayer(engine::kLayerCharacter);
    dollNode->SetLocalPosition({0, -5.45f, 0});
    dollNode->SetLocalScale({1.1f, 1.1f, 1});
    renderer_ = dollNode->AddComponent<skeleton::SkeletonRenderer>(loaded.data);
    renderer_->sortingOrder = 10;
    doll_ = dollNode->AddComponent<SimpleDoll::CharacterController>();
    doll_->tracks = SimpleDoll::Tool::DollAnimationTracks();

    // Effects: bursts around the doll and a sparkle that travels along paths over her.
    engine::Sprite spark;
    if (auto tex = textures_->Load(files.assetDir / "demo" / "spark.png"))
        spark = engine::Sprite::Whole(tex);
    Node* effects = GetScene().CreateNode("Effects", dollNode);
    auto* effect = effects->AddComponent<SimpleDoll::CharacterEffect>();
    for (int v = 0; v <= 9; ++v) {
        Node* holder = nullptr;
        if (v <= 3) {
            holder = GetScene().CreateNode("Burst" + std::to_string(v), effects);
            holder->SetLocalPosition({0, v == 3 ? 7.2f : 4.2f, 0});
            AddBurst(holder, "Particles", spark, v == 1 ? 40 : 24);
        } else {
            holder = GetScene().CreateNode("Path" + std::to_string(v), effects);
            const float top = v == 4 ? 8.2f : v == 5 ? 1.0f : v == 8 ? 3.5f : 7.5f;
            const float bottom = v == 4 ? 6.8f : v == 5 ? 0.2f : v == 7 ? 4.0f : 0.5f;
            for (int i = 0; i < 5; ++i) {
                const float t = i / 4.0f;
                Node* wp = GetScene().CreateNode("wp", holder);
                wp->SetLocalPosition({(i % 2 ? 1.4f : -1.4f) * (1 - 0.3f * t), top + (bottom - top) * t, 0});
            }
        }
        effect->_effects.emplace_back(holder);
    }
    Node* fire = GetScene().CreateNode("Fire", effects);
    AddBurst(fire, "Trail", spark, 30)->rateOverTime = 40;
    effect->_fire = engine::Ref<Node>(fire);
    Node* bgFx = GetScene().CreateNode("BgFx", effects);
    AddBurst(bgFx, "Trail", spark, 30)->rateOverTime = 40;
    effect->_bg = engine::Ref<Node>(bgFx);
    effect->_timeEffect = {1.2f, 1.0f, 1.5f, 1.2f, 1.2f, 1.5f};
    doll_->_characterEffect = effect;

    // Dressed in a random preset outfit one frame after start, like at first loading.
    const std::vector<std::string> outfits = Lines(*presets);
    if (!outfits.empty()) {
        const std::string outfit =
            outfits[std::uniform_int_distribution<size_t>(0, outfits.size() - 1)(Extensions::Rng())];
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
    sound->PlaySound("Tap", false, 1, -1);
    const auto size = app_.GetRenderer().OutputSize();
    const engine::Vec2 world = camera_->ScreenToWorld(input.PointerPosition(), size.width, size.height);
    const Vec3 feet = doll_->GetNode().Position();
    // The doll stands about 9.4 units tall at this scale and 4 wide.
    if (std::abs(world.x - feet.x) > 2.2f || world.y < feet.y || world.y > feet.y + 9.6f)
        return;

    doll_->RandomAllItem();
    doll_->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    doll_->ChangeAnimation(std::uniform_int_distribution<int>(1, 3)(Extensions::Rng()), true, false);
    sound->StopSound(voice_);
    voice_ = "Voice" + std::to_string(std::uniform_int_distribution<int>(1, 11)(Extensions::Rng()));
    sound->PlaySound(voice_, false, 1, -1);
}

}  // namespace

bool BuildDollShowcase(engine::Scene& scene, platform::Application& app) {
    auto* director = scene.CreateNode("DollShowcase")->AddComponent<ShowcaseDirector>(app);
    return director->Build();
}

}  // namespace demo
