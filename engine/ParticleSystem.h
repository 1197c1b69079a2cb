#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderContext.h"
#include "engine/Renderable.h"
#include "engine/Texture.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

// Where particles start and which way they fly, in the node's space.
struct ParticleShape {
    enum class Kind { Point, Circle, Cone };
    Kind kind = Kind::Cone;
    float radius = 1;      // Circle: start anywhere inside it, flying away from the centre
    float angle = 25;      // Cone: degrees either side of direction
    float direction = 90;  // Cone: degrees, 0 = +x, 90 = up
};

// Up to four keys, times 0..1 over a particle's life; constant between and beyond keys.
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color;
    };
    static constexpr int kMaxKeys = 4;

    std::array<Key, kMaxKeys> keys{};
    int keyCount = 0;  // none: white

    static ColorGradient Of(std::initializer_list<Key> keys);  // sorted; keys past four are dropped
    Color Evaluate(float t) const;
};

struct LifetimeScale {
    float start = 1, end = 1;  // multipliers at birth and at death, linear between
};

// A live particle, in simulation space (world units, or the node's local space).
struct Particle {
    Vec2 position;
    Vec2 velocity;              // units per second
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    float size = 1;             // start size in units
    Color color;                // start colour
    float age = 0;              // seconds
    float lifetime = 1;         // seconds
};

// Emits, simulates and draws quads. Storage is allocated once for maxParticles (again only if
// that changes); Update and Draw allocate nothing. Emission inside a frame happens at its exact
// time: a particle is aged by the rest of the frame, and a world-space emitter that moved during
// the frame spreads its particles along the way. Deactivating the node clears the particles.
class ParticleSystem : public Renderable {
  public:
    // Cycle
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  // read at the first Update after each enable, unless Play/Stop came first

    // Emission
    float rateOverTime = 10;            // particles a second
    std::vector<ParticleBurst> bursts;  // a burst at or past duration never fires
    ParticleShape shape;

    // Start values, each drawn uniformly from its range
    FloatRange startLifetime{5, 5};
    FloatRange startSpeed{5, 5};
    FloatRange startSize{1, 1};
    FloatRange startRotation{0, 0};  // degrees
    float angularVelocity = 0;       // degrees per second
    Color startColor = Color::White();

    // Over the lifetime
    float gravity = 0;  // units/s² downwards
    LifetimeScale sizeOverLifetime;
    ColorGradient colorOverLifetime;

    int maxParticles = 1000;
    bool simulationSpaceWorld = false;  // true: particles stay where emitted when the node moves
    bool useUnscaledTime = false;
    Sprite sprite;  // null texture: flat squares; width = size, height keeps the rect's aspect; centred

    void Play();                    // from the start of a cycle; does nothing while already playing
    void Stop(bool clear = false);  // stops emitting; particles live out unless clear
    void Clear();
    void Emit(int count);  // now, playing or not
    bool IsPlaying() const { return playing_ || (awakePending_ && playOnAwake); }
    bool IsAlive() const { return IsPlaying() || count_ > 0; }
    int ParticleCount() const { return count_; }
    double CycleTime() const { return time_; }

    void SetSeed(uint32_t seed) { random_.seed(seed); }
    std::span<const Particle> Particles() const { return {particles_.data(), static_cast<size_t>(count_)}; }
    Vec2 WorldPosition(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    // Advances by one step; Update calls it with the scene's frame time.
    void Simulate(double dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(RenderContext& context) override;
    // Draws with another mapping of world units to pixels (a UI canvas's).
    void DrawWith(RenderContext& context, const Affine2& worldToPixels);

  private:
    void Reserve();
    void EmitOne(Vec2 emitterWorld, float preAge);
    void EmitOverSegment(double from, double to, double frameOffset, double dt);
    Vec2 EmitterAt(float frameFraction) const;
    float Random(FloatRange range);

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int count_ = 0;

    bool playing_ = false;
    bool awakePending_ = false;
    double time_ = 0;      // seconds into the current cycle
    double nextEmit_ = 0;  // cycle time of the next particle from rateOverTime
    Vec2 emitterFrom_;     // world emitter position at the start of this frame
    Vec2 emitterTo_;
    bool emitterKnown_ = false;
    Vec2 gravityStep_;  // acceleration in simulation space, this frame
    std::mt19937 random_{5489u};
};

}  // namespace engine
