/*
 * Builds a small tap-driven scene of pictures, text, sound and particles. BuildDemoScene puts a
 * director component on a new node and calls its Build, which creates the objects that the later
 * methods reach through bare pointers, so those methods rely on Build having succeeded. After
 * that, tweens that restart themselves and a routine that counts seconds run side by side with
 * Update, which turns a tap into movement, sparks, a click and a stored count. Labels draw their
 * text as sprites and borrow the director's fonts.
 */
#include "app/DemoScene.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "engine/AudioPlayer.h"
#include "engine/AudioSystem.h"
#include "engine/Camera.h"
#include "engine/NodeTweens.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureCache.h"
#include "foundation/Extensions.h"
#include "platform/Application.h"
#include "platform/PreferenceStore.h"
#include "ui/EventSystem.h"

namespace demo {

using namespace engine;

namespace {

// One line of text drawn in the world; re-rendered only when the text changes.
class Label : public Renderable {
  public:
    // Both pointers are borrowed, so the renderer and the font must outlive the last SetText call.
    Label(SDL_Renderer* renderer, TTF_Font* font, Color color)
        : renderer_(renderer), font_(font), color_(color) {}

    void SetText(const std::string& text) {
        if (text == text_)
            return;
        // Stored before rendering, so a string that fails is logged once and not tried again while
        // it stays the same. The former picture goes on being drawn.
        text_ = text;
        // Rendered in white, because the label's own colour is applied in Draw.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) {
            spdlog::error("label '{}': {}", text, TTF_GetError());
            return;
        }
        sprite_ = Sprite::Whole(Texture::FromSurface(renderer_, surface, "label"));
        SDL_FreeSurface(surface);
    }
    void Draw(RenderContext& context) override {
        // A label has no texture until its first successful SetText. The counter is in that state
        // until CountSeconds fills it.
        if (sprite_.texture)
            context.DrawSprite(sprite_, GetNode().WorldMatrix(), color_);
    }

  private:
    SDL_Renderer* renderer_;
    TTF_Font* font_;
    Color color_;
    std::string text_;
    Sprite sprite_;
};

// Owns the demo's resources and answers taps.
class DemoDirector : public Component {
  public:
    DemoDirector(platform::Application& app, platform::PreferenceStore& prefs) : app_(app), prefs_(prefs) {}

    bool Build();
    void Update() override;
    // Either font may still be null when Build stopped early, hence the checks. The fonts must
    // close before TTF_Quit, and as the labels hold the same pointers, no SetText may follow this.
    void OnDestroy() override {
        if (titleFont_)
            TTF_CloseFont(titleFont_);
        if (bodyFont_)
            TTF_CloseFont(bodyFont_);
        TTF_Quit();
    }

  private:
    Node* AddSprite(const char* name, const char* file, Vec3 position, int order, float scale = 1);
    Routine CountSeconds();
    void StarLoop();

    platform::Application& app_;
    platform::PreferenceStore& prefs_;
    std::unique_ptr<TextureCache> textures_;
    TTF_Font* titleFont_ = nullptr;
    TTF_Font* bodyFont_ = nullptr;
    Camera* camera_ = nullptr;
    Node* star_ = nullptr;
    Node* heart_ = nullptr;
    Label* counter_ = nullptr;
    Label* taps_ = nullptr;
    ParticleSystem* sparks_ = nullptr;
    std::shared_ptr<AudioClip> click_;
    std::shared_ptr<AudioClip> chime_;
    // Empty until Build assigns players that are tied to the application's audio system.
    AudioPlayer clickPlayer_;
    AudioPlayer chimePlayer_;
};

// Returns a node even when the picture can't be loaded; it then merely has no SpriteRenderer.
// Callers can therefore move and tween the result without a null check.
Node* DemoDirector::AddSprite(const char* name, const char* file, Vec3 position, int order, float scale) {
    auto texture = textures_->Load(app_.Options().files.assetDir / "demo" / file);
    Node* node = GetScene().CreateNode(name);
    node->SetLocalPosition(position);
    node->SetLocalScale({scale, scale, 1});
    if (texture)
        node->AddComponent<SpriteRenderer>(Sprite::Whole(texture))->sortingOrder = order;
    return node;
}

bool DemoDirector::Build() {
    const auto& files = app_.Options().files;
    SDL_Renderer* sdl = app_.GetRenderer().Sdl();
    // Must exist before the first AddSprite call, which loads through it.
    textures_ = std::make_unique<TextureCache>(sdl);

    if (TTF_Init() != 0) {
        spdlog::error("text: {}", TTF_GetError());
        return false;
    }
    titleFont_ = TTF_OpenFont((files.assetDir / "fonts" / "DejaVuSans-Bold.ttf").c_str(), 96);
    bodyFont_ = TTF_OpenFont((files.assetDir / "fonts" / "DejaVuSans.ttf").c_str(), 56);
    if (!titleFont_ || !bodyFont_) {
        spdlog::error("fonts missing in {}: {}", (files.assetDir / "fonts").string(), TTF_GetError());
        return false;
    }

    Node* cameraNode = GetScene().CreateNode("Main Camera");
    camera_ = cameraNode->AddComponent<Camera>();
    camera_->backgroundColor = Color::FromBytes(255, 245, 238);

    AddSprite("Background", "background.png", {0, 0, 0}, -10);
    star_ = AddSprite("Star", "star.png", {-2.5f, 2.5f, 0}, 2);
    heart_ = AddSprite("Heart", "heart.png", {0, -2, 0}, 3, 1.4f);
    Node* bubble = AddSprite("Bubble", "bubble.png", {2.6f, -5.5f, 0}, 1, 0.9f);

    Node* title = GetScene().CreateNode("Title");
    title->SetLocalPosition({0, 7.4f, 0});
    title->AddComponent<Label>(sdl, titleFont_, Color::FromBytes(92, 46, 92))->SetText("Velmora");
    title->SetLocalPosition({1.9f, 7.4f, 0});
    Node* counter = GetScene().CreateNode("Counter");
    counter->SetLocalPosition({1.9f, 6.0f, 0});
    counter_ = counter->AddComponent<Label>(sdl, bodyFont_, Color::FromBytes(150, 70, 120));
    Node* taps = GetScene().CreateNode("Taps");
    taps->SetLocalPosition({1.9f, 4.8f, 0});
    taps_ = taps->AddComponent<Label>(sdl, bodyFont_, Color::FromBytes(150, 70, 120));
    // Shows the count kept from earlier runs, or 0 when none is stored; Update goes on from the
    // same key.
    taps_->SetText("Taps: " + Extensions::ConvertIntergerToString(prefs_.GetInt("demo_taps", 0)));

    Node* sparks = GetScene().CreateNode("Sparks");
    sparks_ = sparks->AddComponent<ParticleSystem>();
    sparks_->playOnAwake = false;
    sparks_->loop = false;
    // With autoplay and looping off and a rate of 0, sparks appear only when Update calls Emit.
    sparks_->rateOverTime = 0;
    sparks_->shape.kind = ParticleShape::Kind::Circle;
    sparks_->shape.radius = 0.2f;
    sparks_->startLifetime = {0.5f, 0.9f};
    sparks_->startSpeed = {2.5f, 5.0f};
    sparks_->startSize = {0.25f, 0.5f};
    sparks_->gravity = 4;
    sparks_->sizeOverLifetime = {1.0f, 0.2f};
    // The last key has alpha 0, so a spark fades out by the end of its life instead of vanishing
    // at once.
    sparks_->colorOverLifetime = ColorGradient::Of({{0, Color::FromBytes(255, 230, 120)},
                                                    {0.5f, Color::FromBytes(255, 140, 190)},
                                                    {1, Color{1, 1, 1, 0}}});
    // Sparks live in world space, so moving the emitter to the next tap doesn't drag along those
    // still flying.
    sparks_->simulationSpaceWorld = true;
    sparks_->sortingOrder = 5;
    if (auto spark = textures_->Load(files.assetDir / "demo" / "spark.png"))
        sparks_->sprite = Sprite::Whole(spark);

    auto& audio = app_.Audio();
    click_ = audio.LoadClip("click", files.resourceDir / "Sounds" / "click.wav");
    chime_ = audio.LoadClip("chime", files.resourceDir / "Sounds" / "chime.wav");
    clickPlayer_ = AudioPlayer(audio);
    chimePlayer_ = AudioPlayer(audio);

    // The heart breathes, the bubble turns for ever, the star runs its chain.
    Tween::Scale(heart_, {1.55f, 1.55f, 1}, 0.8).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    // One turn in 6 seconds is 60 degrees a second. Linear easing keeps that speed across the seam
    // between two loops.
    Tween::Rotate(bubble, {0, 0, 360}, 6.0, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
    StarLoop();
    // The counter label must already exist, since the routine writes to it without a check.
    StartRoutine(CountSeconds());
    return true;
}

// Each stage starts the next from its completion callback, and the last calls this method again.
// One lap takes 4.0 s for the path, 2 x 0.3 s for the bounce and 0.6 s for the spin, 5.2 s in all.
// The path ends at (-2.5, 2.5), where Build placed the star, so laps join without a jump.
void DemoDirector::StarLoop() {
    // A Catmull-Rom loop, a bounce, a spin; then again.
    Tween::Path(star_,
                {{2.5f, 3.5f, 0}, {3.0f, -0.5f, 0}, {-1.0f, -5.5f, 0}, {-3.0f, -1.0f, 0}, {-2.5f, 2.5f, 0}},
                4.0)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] {
            chimePlayer_.Play(chime_, false, 0.6f);
            // Two yoyo loops go up to 1.5 and back again, so the star leaves the bounce at the
            // size it came with.
            Tween::Scale(star_, {1.5f, 1.5f, 1}, 0.3)
                .SetEase(Ease::OutBack)
                .SetLoops(2, LoopType::Yoyo)
                .OnComplete([this] {
                    Tween::Rotate(star_, {0, 0, 360}, 0.6, RotateMode::FastBeyond360)
                        .SetEase(Ease::InOutQuad)
                        .OnComplete([this] {
                            // The spin ends at 360 degrees; going back to 0 looks the same and
                            // gives the next spin its full turn.
                            star_->SetLocalEulerAngles({0, 0, 0});
                            StarLoop();
                        });
                });
        });
}

Routine DemoDirector::CountSeconds() {
    // Never ends by itself. It writes 0 before the first wait, and the number shown is the count
    // of waits completed, not a reading of the clock.
    for (int seconds = 0;; ++seconds) {
        counter_->SetText("Seconds: " + Extensions::ConvertIntergerToString(seconds));
        co_await WaitSeconds(1.0);
    }
}

void DemoDirector::Update() {
    Input& input = GetScene().GetInput();
    if (!input.PointerPressed())
        return;
    // Without an event system in the scene there is no UI to ask, and the tap goes straight to the
    // world.
    if (auto* events = ui::EventSystem::Find(GetScene());
        events && events->IsPointerOverUI(input.PointerPosition()))
        return;  // the UI took the tap
    const auto size = app_.GetRenderer().OutputSize();
    const Vec2 world = camera_->ScreenToWorld(input.PointerPosition(), size.width, size.height);

    clickPlayer_.Play(click_, false, 0.9f);
    // Stops the endless pulse, and a move from an earlier tap if one is running, so that they
    // don't pull at the heart together with the new move.
    Tween::KillTweensOf(heart_);
    // The pulse may be cut anywhere between 1.4 and 1.55. A yoyo swings between its starting size
    // and its target, so a pulse restarted from 1.5 would only swing from 1.5 to 1.55; hence the
    // reset.
    heart_->SetLocalScale({1.4f, 1.4f, 1});
    Tween::Move(heart_, {world.x, world.y, 0}, 0.45).SetEase(Ease::OutBack).OnComplete([this] {
        Tween::Scale(heart_, {1.55f, 1.55f, 1}, 0.8).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    });
    // The emitter has to be moved before Emit, or the burst would appear at the previous place.
    sparks_->GetNode().SetPosition({world.x, world.y, 0});
    sparks_->Emit(24);

    // Read back from the store on each tap, so no second copy of the count is kept here. A stored
    // 7 becomes 8 in both the store and the label.
    const int taps = prefs_.GetInt("demo_taps", 0) + 1;
    prefs_.SetInt("demo_taps", taps);
    taps_->SetText("Taps: " + Extensions::ConvertIntergerToString(taps));
}

}  // namespace

// Gives false when text can't be set up or a font is missing. Missing pictures don't count as
// failure.
bool BuildDemoScene(Scene& scene, platform::Application& app, platform::PreferenceStore& prefs) {
    auto* director = scene.CreateNode("Demo")->AddComponent<DemoDirector>(app, prefs);
    return director->Build();
}

}  // namespace demo
