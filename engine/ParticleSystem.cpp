/*
 * Emits, ages, moves and draws particles held in a preallocated pool whose first count_ entries
 * are the live ones. Update passes the frame time to Simulate, which first ages and compacts the
 * live particles and then walks through the frame, emitting bursts and steady-rate particles.
 * Simulate sets the emitter positions and gravityStep_ before it emits, because placing and
 * pre-ageing the new particles depends on them. Drawing writes one quad for each live particle
 * into buffers that Reserve sizes together with the pool.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Frame times are sums of floats; something due exactly at a frame's end belongs to the next
// frame, and a particle whose age reaches its lifetime is dead, despite rounding.
constexpr double kTimeEpsilon = 1e-5;
// Keeps a looping cycle from spinning through thousands of wraps in one frame.
constexpr double kMinDuration = 0.01;

Vec2 Direction(float degrees) {
    const float r = degrees * kDegToRad;
    return {std::cos(r), std::sin(r)};
}

// A zero vector stays zero instead of being divided by its length, as when a node's scale
// collapses a direction to nothing.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec2{};
}

}  // namespace

ColorGradient ColorGradient::Of(std::initializer_list<Key> keys) {
    ColorGradient g;
    // Insertion by time: at most four keys (std::sort here trips a false -Warray-bounds in g++ 12).
    for (const Key& key : keys) {
        // The limit applies in the order given, before sorting: a fifth key is dropped even if its
        // time is the earliest.
        if (g.keyCount == kMaxKeys)
            break;
        int at = g.keyCount++;
        // Strictly greater, so keys with equal times stay in the order given.
        while (at > 0 && g.keys[static_cast<size_t>(at - 1)].time > key.time) {
            g.keys[static_cast<size_t>(at)] = g.keys[static_cast<size_t>(at - 1)];
            --at;
        }
        g.keys[static_cast<size_t>(at)] = key;
    }
    return g;
}

Color ColorGradient::Evaluate(float t) const {
    if (keyCount <= 0)
        return Color::White();
    if (t <= keys[0].time)
        return keys[0].color;
    for (int i = 1; i < keyCount; ++i) {
        const Key& a = keys[static_cast<size_t>(i - 1)];
        const Key& b = keys[static_cast<size_t>(i)];
        // The first key at or after t closes the segment, and the colour is blended linearly
        // across it: with keys at 0 and 0.5, t = 0.25 gives an even mix.
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys[static_cast<size_t>(keyCount - 1)].color;
}

void ParticleSystem::Play() {
    // An explicit start settles the pending one, so the next Update does not consult playOnAwake.
    awakePending_ = false;
    if (playing_)
        return;
    playing_ = true;
    time_ = 0;
    nextEmit_ = 0;
    emitterKnown_ = false;  // it may have moved while stopped: no trail from the old spot
}

void ParticleSystem::Stop(bool clear) {
    // Lets a Stop made before the first Update cancel the automatic start.
    awakePending_ = false;
    playing_ = false;
    if (clear)
        Clear();
}

void ParticleSystem::Clear() {
    // Only the count drops; the storage stays, and later emissions overwrite the old entries.
    count_ = 0;
}

void ParticleSystem::Emit(int count) {
    // Needed here because Emit may come before the first Simulate, while the pool is still empty.
    // A full pool ends the loop: with 990 of 1000 alive, Emit(20) adds at most 10.
    Reserve();
    const Affine2& world = GetNode().WorldMatrix();
    const Vec2 at = world.Apply({0, 0});
    for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i) EmitOne(at, 0);
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpaceWorld ? p.position : GetNode().WorldMatrix().Apply(p.position);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // A lifetime of zero counts as the end of life, which avoids dividing by it.
    const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    return p.size * Lerp(sizeOverLifetime.start, sizeOverLifetime.end, t);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
    return p.color * colorOverLifetime.Evaluate(t);
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    awakePending_ = true;
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    Stop(true);
}

void ParticleSystem::Update() {
    if (awakePending_) {
        awakePending_ = false;
        if (playOnAwake)
            Play();
    }
    const Time& time = GetScene().GetTime();
    Simulate(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleSystem::Reserve() {
    const size_t capacity = static_cast<size_t>(std::max(maxParticles, 0));
    if (particles_.size() == capacity)
        return;
    // Shrinking keeps the front of the pool, which holds the oldest particles, since new ones are
    // appended and ageing keeps their order.
    count_ = std::min(count_, static_cast<int>(capacity));
    particles_.resize(capacity);
    vertices_.resize(capacity * 4);
    indices_.resize(capacity * 6);
    // The indices depend only on the slot, so they are filled once and drawing rewrites just the
    // vertices. Slot 1 gets 4, 5, 6, 4, 6, 7.
    for (size_t i = 0; i < capacity; ++i) {
        const int v = static_cast<int>(i * 4);
        const int quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(std::begin(quad), std::end(quad), indices_.begin() + static_cast<ptrdiff_t>(i * 6));
    }
}

void ParticleSystem::Simulate(double frameSeconds) {
    const float dt = static_cast<float>(frameSeconds);
    Reserve();
    const Affine2& world = GetNode().WorldMatrix();
    emitterTo_ = world.Apply({0, 0});
    if (!emitterKnown_) {
        emitterFrom_ = emitterTo_;
        emitterKnown_ = true;
    }
    // Gravity pulls down the world, whatever the node's rotation.
    gravityStep_ = {0, -gravity};
    // Local particles pass through the node's matrix when drawn, so gravity goes through its
    // inverse here to point down again on screen.
    if (!simulationSpaceWorld)
        gravityStep_ = world.Inverse().ApplyVector(gravityStep_);

    // 1. Age and move; the dead leave, the rest keep their order (older drawn below newer).
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        Particle p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime - kTimeEpsilon)
            continue;
        // Velocity changes before position; EmitOne steps new particles in the same order.
        p.velocity += gravityStep_ * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // kept never passes i, so compacting in place cannot overwrite an entry that is still to
        // be read.
        particles_[static_cast<size_t>(kept++)] = p;
    }
    count_ = kept;

    // 2. Emit over the frame, cycle by cycle: a frame may end one cycle and begin the next.
    const double cycle = std::max(static_cast<double>(duration), kMinDuration);
    double offset = 0;  // seconds into this frame
    double remaining = frameSeconds;
    // With a cycle of 5, time_ at 4.9 and a frame of 0.3, the first pass covers 4.9 to 5 at offset
    // 0 and the second covers 0 to 0.2 at offset 0.1.
    while (playing_ && remaining > kTimeEpsilon) {
        double end = time_ + remaining;
        const bool cycleEnds = end >= cycle - kTimeEpsilon;
        if (cycleEnds)
            end = cycle;
        EmitOverSegment(time_, end, offset, frameSeconds);
        offset += end - time_;
        remaining -= end - time_;
        time_ = end;
        if (cycleEnds) {
            if (loop) {
                time_ = 0;
                // Carries the rhythm over the wrap: a particle due at 5.05 in a cycle of 5 becomes
                // due at 0.05.
                nextEmit_ -= cycle;
            } else {
                playing_ = false;
            }
        }
    }
    // Done whether or not anything was emitted, so the next frame's path starts where this one
    // ended.
    emitterFrom_ = emitterTo_;
}

// Emits what falls in [from, to) of the cycle, ageing each particle by the rest of the frame.
void ParticleSystem::EmitOverSegment(double from, double to, double frameOffset, double dt) {
    const int capacity = static_cast<int>(particles_.size());
    auto emitAt = [&](double cycleTime) {
        // For a birth 0.025 s into a 0.1 s frame, the emitter is placed a quarter of the way along
        // its move and the particle is pre-aged by 0.075 s.
        const double intoFrame = std::max(frameOffset + (cycleTime - from), 0.0);
        EmitOne(EmitterAt(dt > 0 ? static_cast<float>(intoFrame / dt) : 1.0f),
                static_cast<float>(std::max(dt - intoFrame, 0.0)));
    };

    for (const ParticleBurst& burst : bursts) {
        // Both bounds are shifted by the same epsilon, so a burst on the edge between two segments
        // fires in the later one and not twice. Bursts run before the steady rate and so take free
        // slots first.
        if (burst.time >= from - kTimeEpsilon && burst.time < to - kTimeEpsilon) {
            for (int i = 0; i < burst.count && count_ < capacity; ++i) emitAt(burst.time);
        }
    }

    if (rateOverTime <= 0) {
        nextEmit_ = to;  // when a rate is set again, emission resumes from then
        return;
    }
    const double interval = 1.0 / rateOverTime;
    // A due time left behind the segment is moved up to its start, so missed time is not made up
    // in a rush.
    nextEmit_ = std::max(nextEmit_, from);
    while (nextEmit_ < to - kTimeEpsilon) {
        // Whole intervals are skipped to keep the rhythm: due at 1.0 with an interval of 0.3 and a
        // segment ending at 2.0, four steps move it to 2.2.
        if (count_ >= capacity) {
            // Full: what would have been emitted is dropped, without looping over it.
            nextEmit_ += std::ceil((to - kTimeEpsilon - nextEmit_) / interval) * interval;
            break;
        }
        emitAt(nextEmit_);
        nextEmit_ += interval;
    }
}

Vec2 ParticleSystem::EmitterAt(float frameFraction) const {
    return Lerp(emitterFrom_, emitterTo_, Clamp01(frameFraction));
}

float ParticleSystem::Random(FloatRange range) {
    // The ends may come in either order. Equal ends return below without a draw, so a fixed value
    // does not advance the random sequence.
    const float lo = std::min(range.min, range.max);
    const float hi = std::max(range.min, range.max);
    if (lo == hi)
        return lo;
    return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void ParticleSystem::EmitOne(Vec2 emitterWorld, float preAge) {
    if (count_ >= static_cast<int>(particles_.size()))
        return;
    Particle p;
    // The order of the random draws decides what a given seed produces, so moving one changes
    // every later value.
    p.lifetime = Random(startLifetime);
    if (preAge >= p.lifetime - kTimeEpsilon)
        return;  // born and dead within this frame

    Vec2 offset;
    Vec2 direction;
    switch (shape.kind) {
        case ParticleShape::Kind::Point:
            direction = Direction(Random({0, 360}));
            break;
        case ParticleShape::Kind::Circle:
            direction = Direction(Random({0, 360}));
            // sqrt: uniform over the disc's area, not bunched at the centre
            offset = direction * (shape.radius * std::sqrt(Random({0, 1})));
            break;
        case ParticleShape::Kind::Cone:
            // The angle is a half-width: direction 90 with angle 25 gives 65 to 115 degrees.
            direction = Direction(shape.direction + Random({-shape.angle, shape.angle}));
            break;
    }
    const float speed = Random(startSpeed);
    // World particles take the node's matrix once, at birth. The offset is scaled with the node,
    // but the direction is normalized again, so the node's scale does not alter the speed. Local
    // particles start relative to the node's origin and need no emitter position.
    if (simulationSpaceWorld) {
        const Affine2& world = GetNode().WorldMatrix();
        p.position = emitterWorld + world.ApplyVector(offset);
        p.velocity = Normalized(world.ApplyVector(direction)) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    p.size = Random(startSize);
    p.rotation = Random(startRotation);
    p.angularVelocity = angularVelocity;
    p.color = startColor;

    // Repeats Simulate's step over the rest of the frame. Simulate ages the pool before it emits,
    // so a new particle is not aged twice.
    p.age = preAge;
    p.velocity += gravityStep_ * preAge;
    p.position += p.velocity * preAge;
    p.rotation += p.angularVelocity * preAge;
    particles_[static_cast<size_t>(count_++)] = p;
}

void ParticleSystem::Draw(RenderContext& context) { DrawWith(context, context.WorldToPixels()); }

void ParticleSystem::DrawWith(RenderContext& context, const Affine2& worldToPixels) {
    if (count_ == 0)
        return;
    // World particles already include the node's matrix; applying it again would move them with
    // the node.
    const Affine2 toPixels = simulationSpaceWorld ? worldToPixels : worldToPixels * GetNode().WorldMatrix();

    const Texture* texture = sprite.texture.get();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1, aspect = 1;
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const Rect& r = sprite.rect;
        u0 = r.x / texture->Width();
        u1 = r.xMax() / texture->Width();
        v0 = r.y / texture->Height();
        v1 = r.yMax() / texture->Height();
        // A rect 64 wide and 32 high gives 0.5, so a particle of size 2 is drawn 2 by 1 units.
        if (r.width > 0)
            aspect = r.height / r.width;
    }

    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<size_t>(i)];
        const float halfWidth = SizeOf(p) / 2;
        const float halfHeight = halfWidth * aspect;
        const Vec2 along = Direction(p.rotation);
        const Vec2 x = along * halfWidth;
        const Vec2 y = Vec2{-along.y, along.x} * halfHeight;
        const Color32 color = ToColor32(ColorOf(p));
        Vertex* quad = &vertices_[static_cast<size_t>(i) * 4];
        // The corners run top left, top right, bottom right, bottom left in the particle's rotated
        // axes, the order that Reserve's indices expect.
        quad[0] = {toPixels.Apply(p.position - x + y), color, {u0, v0}};
        quad[1] = {toPixels.Apply(p.position + x + y), color, {u1, v0}};
        quad[2] = {toPixels.Apply(p.position + x - y), color, {u1, v1}};
        quad[3] = {toPixels.Apply(p.position - x - y), color, {u0, v1}};
    }
    const size_t quads = static_cast<size_t>(count_);
    context.DrawTriangles(texture, {vertices_.data(), quads * 4}, {indices_.data(), quads * 6});
}

}  // namespace engine
