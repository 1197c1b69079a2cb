/*
 * Steps a scene in fixed frames and checks how many particles a system holds, how they move and
 * look, and which pixels they cover. A fixture silences emission and motion, so each test enables
 * only the settings it examines and can work out the count by hand. Most expectations turn frames
 * into seconds at 60 a second and treat a frame as including its start but not its end. The
 * drawing test renders into a memory surface and reads its bytes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// The frame counts below assume this step: 30 frames are half a second.
constexpr double kFrame = 1.0 / 60;

// A system that emits nothing by itself and whose particles stand still and live long, so each
// test turns on only what it checks.
struct Fixture {
    Scene scene;
    // Declaration order matters here: the node is made from the scene and the component from the
    // node, and members are initialised from top to bottom.
    Node* node = scene.CreateNode("fx");
    ParticleSystem* ps = node->AddComponent<ParticleSystem>();

    Fixture() {
        ps->rateOverTime = 0;
        ps->startSpeed = {0, 0};
        // Ten seconds outlast the runs that keep this lifetime, so there the particle count equals
        // the number emitted.
        ps->startLifetime = {10, 10};
        ps->duration = 1;
        // A fixed seed makes the random draws, and so the results, the same on each run.
        ps->SetSeed(7);
    }
    void Steps(int n) {
        // Steps add up over calls; a second call continues from the time reached by the first.
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

// Gives an angle from -180 to 180, with 0 along +x and positive towards +y.
float DegreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadToDeg;
}

}  // namespace

// Emission times are 0, 1/rate, 2/rate, …: a frame owns [its start, its end).
struct RateCase {
    float rate;
    int frames;
    int expected;
};

class ParticleRate : public ::testing::TestWithParam<RateCase> {};

// For 10 a second over 30 frames, the times 0, 0.1, 0.2, 0.3 and 0.4 fall before 0.5, giving 5.
// The one due at exactly 0.5 belongs to the next frame.
TEST_P(ParticleRate, EmitsRateTimesElapsedTime) {
    Fixture f;
    // Longer than the longest case, 150 frames or 2.5 s, so no case crosses into a second cycle.
    f.ps->duration = 5;
    f.ps->rateOverTime = GetParam().rate;
    f.Steps(GetParam().frames);
    EXPECT_EQ(f.ps->ParticleCount(), GetParam().expected)
        << GetParam().rate << "/s after " << GetParam().frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleRate,
                         ::testing::Values(RateCase{10, 60, 10}, RateCase{10, 30, 5}, RateCase{7, 60, 7},
                                           RateCase{120, 60, 120}, RateCase{30, 150, 75}));

TEST(ParticleSystem, RateCarriesOnAcrossLoopCycles) {
    Fixture f;
    // A cycle of 0.25 s is not a multiple of the 0.1 s between particles. Restarting the rate
    // would emit at 0, 0.1 and 0.2 in each cycle, making 12 instead of 10.
    f.ps->duration = 0.25f;  // four cycles a second; the rate must not restart with each
    f.ps->rateOverTime = 10;
    f.Steps(60);
    EXPECT_EQ(f.ps->ParticleCount(), 10);
}

TEST(ParticleSystem, BurstsFireOncePerCycleAtTheirTime) {
    Fixture f;
    f.ps->bursts = {{0, 20}, {0.5f, 5}};
    // Pairs of total frames and total particles. Frame 31 starts at 0.5 s and adds the burst of 5,
    // making 25; frame 61 starts the second cycle and adds 20, making 45.
    const std::vector<std::pair<int, int>> framesToCount = {{1, 20},  {30, 20}, {31, 25},  {60, 25}, {61, 45},
                                                            {90, 45}, {91, 50}, {120, 50}, {121, 70}};
    int done = 0;
    for (auto [frames, expected] : framesToCount) {
        // The table holds totals while Steps is relative, so only the difference is run.
        f.Steps(frames - done);
        done = frames;
        EXPECT_EQ(f.ps->ParticleCount(), expected) << "after " << frames << " frames";
    }
}

TEST(ParticleSystem, ParticlesDieWhenTheirLifetimeIsUp) {
    Fixture f;
    f.ps->bursts = {{0, 20}};
    f.ps->loop = false;
    f.ps->startLifetime = {0.5f, 0.5f};
    f.Steps(29);
    EXPECT_EQ(f.ps->ParticleCount(), 20);
    f.Steps(1);
    EXPECT_EQ(f.ps->ParticleCount(), 0) << "born at t=0, so dead at t=0.5";

    // Random lifetimes: nobody outlives their own, and all are gone once the longest is up.
    Fixture g;
    g.ps->bursts = {{0, 200}};
    g.ps->loop = false;
    g.ps->startLifetime = {0.2f, 0.6f};
    // 20 frames are 0.33 s, between the shortest and the longest lifetime, so some particles have
    // died and some have not.
    g.Steps(20);
    EXPECT_GT(g.ps->ParticleCount(), 0);
    EXPECT_LT(g.ps->ParticleCount(), 200);
    for (const Particle& p : g.ps->Particles()) EXPECT_LT(p.age, p.lifetime);
    // 36 frames in total reach 0.6 s, the longest lifetime possible.
    g.Steps(16);
    EXPECT_EQ(g.ps->ParticleCount(), 0);
}

// Gravity pulls down the world, also for particles simulated in a rotated or scaled node's space.
struct GravityCase {
    bool worldSpace;
    float nodeRotation;
    float nodeScale;
};

class ParticleGravity : public ::testing::TestWithParam<GravityCase> {};

TEST_P(ParticleGravity, VelocityFallsByGTimesT) {
    Fixture f;
    const auto& c = GetParam();
    f.node->SetLocalEulerAngles({0, 0, c.nodeRotation});
    f.node->SetLocalScale({c.nodeScale, c.nodeScale, 1});
    f.ps->simulationSpaceWorld = c.worldSpace;
    f.ps->gravity = 3;
    f.ps->bursts = {{0, 1}};
    f.Steps(30);
    ASSERT_EQ(f.ps->ParticleCount(), 1);
    const Particle& p = f.ps->Particles()[0];
    // A particle's velocity is stored in its simulation space, so a local one is first taken to
    // world space by the node's rotation and scale. In a node scaled by 2, the local velocity must
    // be half as long to give the same -1.5.
    const Vec2 worldVelocity = c.worldSpace ? p.velocity : f.node->WorldMatrix().ApplyVector(p.velocity);
    EXPECT_NEAR(worldVelocity.x, 0, 1e-4);
    EXPECT_NEAR(worldVelocity.y, -1.5f, 1e-4) << "3 units/s² for 0.5 s";
}

INSTANTIATE_TEST_SUITE_P(Spaces, ParticleGravity,
                         ::testing::Values(GravityCase{true, 0, 1}, GravityCase{false, 0, 1},
                                           GravityCase{false, 90, 1}, GravityCase{false, 30, 2}));

TEST(ParticleSystem, SizeAndColourFollowTheLifetimeAtHalfLife) {
    Fixture f;
    f.ps->bursts = {{0, 1}};
    f.ps->startLifetime = {1, 1};
    f.ps->startSize = {2, 2};
    f.ps->sizeOverLifetime = {1, 0};
    // At half-life the gradient gives (1, 0.5, 0.5, 0.5). Multiplied by this start colour, every
    // channel becomes 0.5; without the multiplication, red would stay 1.
    f.ps->startColor = {0.5f, 1, 1, 1};
    f.ps->colorOverLifetime = ColorGradient::Of({{0, Color::White()}, {1, {1, 0, 0, 0}}});
    f.Steps(30);
    ASSERT_EQ(f.ps->ParticleCount(), 1);
    const Particle& p = f.ps->Particles()[0];
    EXPECT_NEAR(p.age, 0.5f, 1e-4);
    // The start size of 2 times the factor halfway from 1 to 0 gives 1.
    EXPECT_NEAR(f.ps->SizeOf(p), 1, 1e-3);
    const Color c = f.ps->ColorOf(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-3) << "start colour times the gradient";
    EXPECT_NEAR(c.g, 0.5f, 1e-3);
    EXPECT_NEAR(c.b, 0.5f, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-3);
}

TEST(ColorGradient, EvaluatesBetweenSortedKeysAndHoldsBeyondThem) {
    const Color a{1, 0, 0, 1}, b{0, 1, 0, 0.5f}, c{0, 0, 1, 0};
    const auto g = ColorGradient::Of({{1, c}, {0.25f, a}, {0.75f, b}});  // out of order on purpose
    struct Sample {
        float t;
        Color expected;
    };
    // 0.5 is midway between the keys at 0.25 and 0.75, and 0.875 is midway between 0.75 and 1. The
    // times 0 and 2 lie outside the keys and take the nearest one's colour.
    for (const auto& s : {Sample{0, a}, Sample{0.25f, a}, Sample{0.5f, Lerp(a, b, 0.5f)},
                          Sample{0.875f, Lerp(b, c, 0.5f)}, Sample{1, c}, Sample{2, c}}) {
        const Color got = g.Evaluate(s.t);
        EXPECT_NEAR(got.r, s.expected.r, 1e-5) << "t=" << s.t;
        EXPECT_NEAR(got.g, s.expected.g, 1e-5) << "t=" << s.t;
        EXPECT_NEAR(got.b, s.expected.b, 1e-5) << "t=" << s.t;
        EXPECT_NEAR(got.a, s.expected.a, 1e-5) << "t=" << s.t;
    }
    // A gradient without keys is white, which leaves the start colour unchanged when the two are
    // multiplied.
    EXPECT_EQ(ColorGradient{}.Evaluate(0.5f), Color::White());
    // Only the fifth key has the colour c, so Evaluate(1) would return c if that key had been
    // kept.
    const auto five = ColorGradient::Of({{0, a}, {0.1f, a}, {0.2f, a}, {0.3f, a}, {0.4f, c}});
    EXPECT_EQ(five.keyCount, ColorGradient::kMaxKeys);
    EXPECT_EQ(five.Evaluate(1), a) << "the fifth key is dropped";
}

TEST(ParticleSystem, MaxParticlesCapsEveryWayOfEmitting) {
    Fixture f;
    f.ps->maxParticles = 5;
    f.ps->bursts = {{0, 20}};
    f.Steps(1);
    EXPECT_EQ(f.ps->ParticleCount(), 5);
    f.ps->Emit(3);
    EXPECT_EQ(f.ps->ParticleCount(), 5);

    // While full, the rate's particles are dropped; room left by the dead refills.
    Fixture g;
    g.ps->duration = 5;
    g.ps->maxParticles = 10;
    // 100 a second living 0.5 s each would settle at about 50 particles, far above the cap of 10,
    // so the system stays full.
    g.ps->rateOverTime = 100;
    g.ps->startLifetime = {0.5f, 0.5f};
    int most = 0;
    for (int i = 0; i < 120; ++i) {
        g.Steps(1);
        // Taken after every frame, because a brief overshoot would not show in the final count.
        most = std::max(most, g.ps->ParticleCount());
    }
    EXPECT_EQ(most, 10);
    // 9 is accepted as well as 10, which allows for a place just freed by a death and not yet
    // refilled.
    EXPECT_GE(g.ps->ParticleCount(), 9) << "long after the first ones died, the dead's room is refilled";
}

struct StopCase {
    const char* name;
    void (*act)(ParticleSystem&);
    // Particles left directly after act, before any further step. playing also decides whether
    // more are expected later.
    int particlesLeft;
    bool playing;
};

class ParticleStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ParticleStop, LeavesParticlesAndEmission) {
    Fixture f;
    f.ps->duration = 5;
    f.ps->bursts = {{0, 20}};
    f.ps->rateOverTime = 10;
    f.Steps(1);
    const int before = f.ps->ParticleCount();
    // The burst of 20 plus the rate's first particle, both due at time 0.
    ASSERT_EQ(before, 21);
    GetParam().act(*f.ps);
    EXPECT_EQ(f.ps->ParticleCount(), GetParam().particlesLeft);
    EXPECT_EQ(f.ps->IsPlaying(), GetParam().playing);
    // A system counts as alive while it is playing or still has particles, so Stop alone does not
    // end it.
    EXPECT_EQ(f.ps->IsAlive(), GetParam().playing || GetParam().particlesLeft > 0);
    f.Steps(60);
    // The 10-second lifetime means none die meanwhile, so the difference is purely new ones. The
    // next 60 frames contain the emission times 0.1 to 1.0, which makes 10, and the 5-second cycle
    // keeps the burst from repeating.
    const int emittedSince = f.ps->ParticleCount() - GetParam().particlesLeft;
    EXPECT_EQ(emittedSince, GetParam().playing ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleStop,
    ::testing::Values(StopCase{"Stop", [](ParticleSystem& ps) { ps.Stop(); }, 21, false},
                      StopCase{"StopAndClear", [](ParticleSystem& ps) { ps.Stop(true); }, 0, false},
                      StopCase{"Clear", [](ParticleSystem& ps) { ps.Clear(); }, 0, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ParticleSystem, NonLoopingStopsAfterItsDurationAndDiesWithItsLastParticle) {
    Fixture f;
    f.ps->loop = false;
    f.ps->rateOverTime = 10;  // at 0, 0.1, …, 0.9
    f.ps->startLifetime = {0.5f, 0.5f};
    f.Steps(59);
    EXPECT_TRUE(f.ps->IsPlaying());
    f.Steps(1);
    EXPECT_FALSE(f.ps->IsPlaying());
    // The particle born at 0.5 reaches its lifetime exactly at t = 1 and is already gone.
    EXPECT_EQ(f.ps->ParticleCount(), 4) << "those born at 0.6 to 0.9 are still alive at t=1";
    EXPECT_TRUE(f.ps->IsAlive());
    // 83 frames in total are about 1.383 s; the next one reaches 1.4, when the last particle dies.
    f.Steps(23);
    EXPECT_TRUE(f.ps->IsAlive()) << "the last, born at 0.9, lives until 1.4";
    f.Steps(1);
    EXPECT_FALSE(f.ps->IsAlive());
    EXPECT_EQ(f.ps->ParticleCount(), 0);

    f.ps->Play();  // a new cycle from its start
    f.Steps(1);
    // The restarted cycle emits its particle due at time 0 straight away.
    EXPECT_EQ(f.ps->ParticleCount(), 1);
}

TEST(ParticleSystem, PlayOnAwakeStartsAtTheFirstFrameAndRestartsOnEachEnable) {
    Fixture f;
    f.ps->bursts = {{0, 3}};
    EXPECT_TRUE(f.ps->IsPlaying()) << "about to play";
    f.Steps(5);
    EXPECT_EQ(f.ps->ParticleCount(), 3);

    f.node->SetActive(false);
    EXPECT_EQ(f.ps->ParticleCount(), 0) << "deactivating clears";
    EXPECT_FALSE(f.ps->IsAlive());
    f.node->SetActive(true);
    // One frame is enough, since the burst is due at time 0 of the new cycle.
    f.Steps(1);
    EXPECT_EQ(f.ps->ParticleCount(), 3) << "the cycle starts over, burst included";

    Fixture quiet;
    quiet.ps->playOnAwake = false;  // set after creation, before the first frame
    quiet.ps->bursts = {{0, 3}};
    EXPECT_FALSE(quiet.ps->IsPlaying());
    quiet.Steps(5);
    EXPECT_EQ(quiet.ps->ParticleCount(), 0);
    quiet.ps->Emit(2);
    EXPECT_EQ(quiet.ps->ParticleCount(), 2) << "Emit works while stopped";
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereEmittedLocalOnesFollowTheNode) {
    for (bool worldSpace : {true, false}) {
        Fixture f;
        f.node->SetPosition({1, 2});
        f.ps->simulationSpaceWorld = worldSpace;
        f.ps->bursts = {{0, 1}};
        f.Steps(1);
        // The node moves 5 units after the emission. A world-space particle stays at x = 1, while
        // a local one is carried to x = 6.
        f.node->SetPosition({6, 2});
        f.Steps(1);
        ASSERT_EQ(f.ps->ParticleCount(), 1);
        const Vec2 at = f.ps->WorldPosition(f.ps->Particles()[0]);
        EXPECT_NEAR(at.x, worldSpace ? 1 : 6, 1e-4) << (worldSpace ? "world" : "local");
        EXPECT_NEAR(at.y, 2, 1e-4);
    }
}

TEST(ParticleSystem, AMovingWorldEmitterSpreadsAFramesParticlesAlongItsPath) {
    Fixture f;
    f.ps->simulationSpaceWorld = true;
    f.ps->duration = 5;
    f.ps->rateOverTime = 600;  // ten a frame
    f.Steps(1);
    const int firstFrame = f.ps->ParticleCount();
    ASSERT_EQ(firstFrame, 10);
    // The node jumps between two steps, so the second frame has to spread its births over the way
    // from 0 to 1. Ten births at tenths of the frame land at x = 0, 0.1 and so on up to 0.9.
    f.node->SetPosition({1, 0});
    f.Steps(1);
    ASSERT_EQ(f.ps->ParticleCount(), 20);
    std::vector<float> xs;
    // Relies on new particles being appended, so that those of the second frame start at index 10.
    for (size_t i = static_cast<size_t>(firstFrame); i < 20; ++i)
        xs.push_back(f.ps->Particles()[i].position.x);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_NEAR(xs.front(), 0, 1e-4) << "the first is due at the frame's start, where the node was";
    EXPECT_NEAR(xs.back(), 0.9f, 1e-4);
}

// Each shape checked over many particles: where they start and which way they go.
struct ShapeCase {
    const char* name;
    ParticleShape shape;
    float nodeRotation;
};

class ParticleShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ParticleShapes, StartInsideTheShapeFlyingItsWay) {
    Fixture f;
    const auto& c = GetParam();
    f.node->SetPosition({3, -1});
    f.node->SetLocalEulerAngles({0, 0, c.nodeRotation});
    // Positions and velocities are then in world space, where the node's offset and rotation can
    // be checked directly.
    f.ps->simulationSpaceWorld = true;
    f.ps->shape = c.shape;
    f.ps->startSpeed = {2, 2};
    // Raised to the number requested, so the cap cannot swallow part of the Emit.
    f.ps->maxParticles = 400;
    // No step follows, so the positions checked are the starting ones.
    f.ps->Emit(400);
    ASSERT_EQ(f.ps->ParticleCount(), 400);

    int quadrants[4] = {};
    for (const Particle& p : f.ps->Particles()) {
        const Vec2 offset = p.position - Vec2{3, -1};
        EXPECT_NEAR(p.velocity.Length(), 2, 1e-4);
        const float heading = DegreesOf(p.velocity);
        // Builds an index from 0 to 3: a negative heading adds 2, and one more than 90 degrees
        // from +x adds 1. A heading of 135 gives 1 and one of -45 gives 2.
        quadrants[(heading < 0 ? 2 : 0) + (std::fabs(heading) > 90 ? 1 : 0)] += 1;
        switch (c.shape.kind) {
            case ParticleShape::Kind::Point:
                EXPECT_NEAR(offset.Length(), 0, 1e-5);
                break;
            case ParticleShape::Kind::Circle:
                EXPECT_LE(offset.Length(), c.shape.radius + 1e-4);
                // remainder wraps the difference into -180 to 180, so 179 against -179 counts as 2
                // degrees apart and not 358.
                EXPECT_NEAR(std::remainder(DegreesOf(offset) - heading, 360.0f), 0, 1e-2)
                    << "flies away from the centre";
                break;
            case ParticleShape::Kind::Cone: {
                EXPECT_NEAR(offset.Length(), 0, 1e-5);
                // The cone turns with its node: direction 0 in a node rotated by 135 must centre
                // on 135. angle is the spread to either side of that line, not the full opening.
                float off = heading - (c.shape.direction + c.nodeRotation);
                off = std::remainder(off, 360.0f);
                EXPECT_LE(std::fabs(off), c.shape.angle + 1e-3);
                break;
            }
        }
    }
    if (c.shape.kind != ParticleShape::Kind::Cone) {
        // An even spread puts about 100 of the 400 in each quadrant; 50 leaves ample room for
        // chance. A cone covers only part of the circle and is left out.
        for (int q : quadrants) EXPECT_GT(q, 50) << "every way out, evenly";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ParticleShapes,
    ::testing::Values(ShapeCase{"Point", {ParticleShape::Kind::Point}, 0},
                      ShapeCase{"Circle", {ParticleShape::Kind::Circle, 1.5f}, 0},
                      ShapeCase{"ConeUp", {ParticleShape::Kind::Cone, 1, 10, 90}, 0},
                      ShapeCase{"ConeTurnedWithTheNode", {ParticleShape::Kind::Cone, 1, 20, 0}, 135}),
    [](const auto& p) { return std::string(p.param.name); });

// Drawing through the software renderer: one flat, 1-unit particle at the origin of a 200 × 200
// target at 100 pixels a unit.
struct DrawCase {
    const char* name;
    float rotation;
    // Offsets in pixels with y pointing down, as in the surface's rows.
    int insideX, insideY;    // pixels from the centre that must be covered
    int outsideX, outsideY;  // and that must not
};

class ParticleDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ParticleDraw, QuadCoversTheParticle) {
    // Declared before the renderer so that it is destroyed after it, because the renderer draws
    // into this surface.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    ASSERT_TRUE(surface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
    ASSERT_TRUE(renderer);
    // Opaque black makes the red byte 0 wherever nothing is drawn.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());

    Fixture f;
    f.ps->startColor = Color::FromBytes(255, 0, 0);
    // Equal bounds leave nothing to chance in the rotation.
    f.ps->startRotation = {GetParam().rotation, GetParam().rotation};
    f.ps->Emit(1);
    RenderContext context(renderer.get());
    // Maps the world origin to pixel (100, 100) at 100 pixels a unit; the negative factor turns
    // the world's upward y into the surface's downward one.
    context.BeginPass(nullptr, Affine2{100, 0, 0, -100, 100, 100}, 200, 200);
    f.ps->Draw(context);
    // Drawing may be batched both in the context and in SDL, so both are flushed, in this order,
    // before the pixels are read.
    context.Flush();
    SDL_RenderFlush(renderer.get());

    auto pixel = [&](int dx, int dy) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (100 + dy) * surface->pitch;
        // RGBA32 names the byte order in memory, so the first of a pixel's 4 bytes is red on any
        // platform.
        return row[(100 + dx) * 4];  // red byte
    };
    EXPECT_EQ(pixel(0, 0), 255);
    EXPECT_EQ(pixel(GetParam().insideX, GetParam().insideY), 255);
    EXPECT_EQ(pixel(GetParam().outsideX, GetParam().outsideY), 0);
}

// The square reaches 50 pixels from the centre, so 45 is inside and 55 outside. Turned by 45
// degrees, its corners reach about 70.7 along the axes, so (65, 0) is covered. (40, 40) is not,
// because 40 + 40 exceeds 70.7, though the unturned square would cover it.
INSTANTIATE_TEST_SUITE_P(Rotations, ParticleDraw,
                         ::testing::Values(DrawCase{"Square", 0, 45, -45, 55, 0},
                                           DrawCase{"Diamond", 45, 65, 0, 40, 40}),
                         [](const auto& p) { return std::string(p.param.name); });
