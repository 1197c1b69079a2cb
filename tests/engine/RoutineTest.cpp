/*
 * Checks when coroutine routines, started on a component, run and resume as a scene is stepped. A
 * host component writes frame-numbered entries to a log, and a fixture steps the scene by a fixed
 * sixtieth of a second, so a wait can be checked as an exact frame number. A table of waits covers
 * ordinary timing, while separate tests cover the time scale, stopping, deactivation, nested
 * routines and exceptions. A routine started before the first step runs its opening part in frame
 * 0 and first resumes in frame 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

// With a fixed step, seconds turn into whole frames: 1 second is 60 steps, 0.25 is 15.
constexpr double kFrame = 1.0 / 60;

// Logs "<frame>:<event>" so tests can see in which frame and phase something ran.
class Host : public Component {
  public:
    // The log is borrowed, so it has to outlive the component.
    explicit Host(std::vector<std::string>* log) : log_(log) {}
    void Update() override {
        Log("update");
        // The hook is emptied before it is called, so it runs once and not again in the next
        // frame.
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Log("late"); }
    void Log(const std::string& what) {
        log_->push_back(std::to_string(GetScene().GetTime().frameCount) + ":" + what);
    }
    std::function<void()> onUpdate;

  private:
    std::vector<std::string>* log_;
};

// Member order matters here: the scene is built before the node and host made from it, and
// destroyed before the log its components write to.
struct Fixture {
    std::vector<std::string> log;
    Scene scene;
    Node* node = scene.CreateNode("host");
    Host* host = node->AddComponent<Host>(&log);

    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    // Needs the whole entry, frame included, such as "2:update".
    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
    // Gives the frame of the first entry for an event, or -1 if it was never logged. For
    // "61:resumed" the colon is at index 2, the rest matches "resumed", and 61 is returned.
    int FrameOf(const std::string& what) const {
        for (auto& e : log) {
            const auto colon = e.find(':');
            if (e.substr(colon + 1) == what)
                return std::stoi(e.substr(0, colon));
        }
        return -1;
    }
};

// Counts once at the start and once a frame after that, with a wait after the last count too. With
// 5 frames, started in frame 1, it reaches 5 in frame 5 and logs "counted" in frame 6. With 0 it
// never waits.
Routine Counting(Host* h, int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_await NextFrame();
    }
    h->Log("counted");
}

}  // namespace

TEST(Routine, RunsToItsFirstWaitInsideStart) {
    Fixture f;
    bool before = false, after = false;
    // Captures by reference work because the named lambda and both flags outlive the routine,
    // which ends within the single step below.
    auto body = [&]() -> Routine {
        before = true;
        co_await NextFrame();
        after = true;
    };
    // The body runs inside this call up to its first wait, so one flag is set before any step.
    RoutineHandle h = f.host->StartRoutine(body());
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    EXPECT_TRUE(h.IsRunning());
    f.Steps(1);
    EXPECT_TRUE(after);
    EXPECT_FALSE(h.IsRunning());
}

// Waits that are already over do not suspend: zero or negative times, zero frames, a true "until"
// and a false "while". The body therefore reaches its end inside StartRoutine, with no step taken.
TEST(Routine, ImmediateWaitsFinishInsideTheCall) {
    Fixture f;
    int done = 0;
    auto body = [&]() -> Routine {
        co_await WaitSeconds(0.0);
        co_await WaitSeconds(-1.0);
        co_await WaitFrames(0);
        co_await WaitRealSeconds(0.0);
        co_await WaitUntil([] { return true; });
        co_await WaitWhile([] { return false; });
        ++done;
    };
    RoutineHandle h = f.host->StartRoutine(body());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(h.IsRunning());
}

// Each wait started during the Update of frame 1: the frame and phase it resumes in.
struct WaitCase {
    const char* name;
    // Takes the host as an argument because the table is built before any fixture exists.
    std::function<Routine(Host*)> routine;
    // Counted from a start in frame 1, so a wait of 3 frames gives 4.
    int expectedFrame;
    bool afterLateUpdate;  // resumed after that frame's LateUpdate (end of frame)
};

class WaitTiming : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitTiming, ResumesInTheExpectedFrameAndPhase) {
    Fixture f;
    const WaitCase& c = GetParam();
    // Starting from the hook puts the start in the middle of frame 1, after its Update has begun
    // and before its LateUpdate.
    f.host->onUpdate = [&] { f.host->StartRoutine(c.routine(f.host)); };
    // Enough steps for the longest case, which resumes in frame 121.
    f.Steps(130);
    const int frame = f.FrameOf("resumed");
    // A routine that never resumed gives -1 and stops the test here, before the log is searched
    // for its entry.
    ASSERT_EQ(frame, c.expectedFrame) << c.name;
    // Where in the frame: find the entry and look at its neighbours.
    const std::string entry = std::to_string(frame) + ":resumed";
    auto it = std::find(f.log.begin(), f.log.end(), entry);
    // Searches only the entries before the resume; finding none returns the end of that range,
    // which is the resume itself. "1:late" ahead of "1:resumed" gives true, while "2:resumed"
    // ahead of "2:late" gives false.
    const bool lateBefore = std::find(f.log.begin(), it, std::to_string(frame) + ":late") != it;
    EXPECT_EQ(lateBefore, c.afterLateUpdate) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTiming,
                         ::testing::Values(WaitCase{"next frame",
                                                    [](Host* h) -> Routine {
                                                        co_await NextFrame();
                                                        h->Log("resumed");
                                                    },
                                                    2, false},
                                           WaitCase{"3 frames",
                                                    [](Host* h) -> Routine {
                                                        co_await WaitFrames(3);
                                                        h->Log("resumed");
                                                    },
                                                    4, false},
                                           WaitCase{"end of this frame",
                                                    [](Host* h) -> Routine {
                                                        co_await WaitEndOfFrame();
                                                        h->Log("resumed");
                                                    },
                                                    1, true},
                                           WaitCase{"two frame ends",
                                                    [](Host* h) -> Routine {
                                                        co_await WaitEndOfFrame();
                                                        // The second wait starts at the end of frame 1 and
                                                        // must not be met by that same frame end, so it
                                                        // resumes at the end of frame 2.
                                                        co_await WaitEndOfFrame();
                                                        h->Log("resumed");
                                                    },
                                                    2, true},
                                           WaitCase{"one second is 60 frames",
                                                    [](Host* h) -> Routine {
                                                        // Frame 1 plus 60 steps is 61. One step too many
                                                        // through rounding would show as 62.
                                                        co_await WaitSeconds(1.0);
                                                        h->Log("resumed");
                                                    },
                                                    61, false},
                                           WaitCase{"a tiny wait still takes a frame",
                                                    [](Host* h) -> Routine {
                                                        // Far shorter than a step, but above zero, so it
                                                        // still suspends until the next frame.
                                                        co_await WaitSeconds(0.0001);
                                                        h->Log("resumed");
                                                    },
                                                    2, false},
                                           WaitCase{"two seconds in steps of a quarter",
                                                    [](Host* h) -> Routine {
                                                        // Eight waits of 15 frames each: 1 + 120 = 121. If a
                                                        // wait overran by a frame, the error would add up to
                                                        // 129.
                                                        for (int i = 0; i < 8; ++i)
                                                            co_await WaitSeconds(0.25);
                                                        h->Log("resumed");
                                                    },
                                                    121, false},
                                           WaitCase{"real seconds",
                                                    [](Host* h) -> Routine {
                                                        co_await WaitRealSeconds(0.5);
                                                        h->Log("resumed");
                                                    },
                                                    31, false},
                                           WaitCase{"until a frame count",
                                                    [](Host* h) -> Routine {
                                                        // The condition holds from frame 10 on, and the
                                                        // routine resumes in that very frame.
                                                        co_await WaitUntil([h] {
                                                            return h->GetScene().GetTime().frameCount >= 10;
                                                        });
                                                        h->Log("resumed");
                                                    },
                                                    10, false},
                                           WaitCase{"another routine",
                                                    [](Host* h) -> Routine {
                                                        static int counter;
                                                        // The counter is static and outlives a run, so it is
                                                        // set back before use.
                                                        counter = 0;
                                                        // The child ends in frame 6 and its waiter resumes
                                                        // in the same frame, not one later.
                                                        co_await h->StartRoutine(Counting(h, &counter, 5));
                                                        h->Log("resumed");
                                                    },
                                                    6, false},
                                           WaitCase{"a sub-routine awaited directly",
                                                    [](Host* h) -> Routine {
                                                        static int counter;
                                                        counter = 0;
                                                        // Awaits the routine itself, without StartRoutine.
                                                        // Counts in frames 1 and 2, then both end in frame
                                                        // 3.
                                                        co_await Counting(h, &counter, 2);
                                                        h->Log("resumed");
                                                    },
                                                    3, false}),
                         [](const ::testing::TestParamInfo<WaitCase>& param) {
                             std::string n = param.param.name;
                             for (char& ch : n) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "next frame" becomes "next_frame". The cast matters because
                                 // isalnum is undefined for negative values.
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return n;
                         });

TEST(Routine, ScaledSecondsFollowTheTimeScaleRealSecondsDoNot) {
    Fixture f;
    f.scene.SetTimeScale(0.5f);
    // The host is passed as a parameter, not captured: parameters are copied into the coroutine,
    // whereas captures would die with this temporary lambda at the end of the statement.
    f.host->StartRoutine([](Host* h) -> Routine {
        co_await WaitSeconds(0.5);
        h->Log("scaled");
    }(f.host));
    f.host->StartRoutine([](Host* h) -> Routine {
        co_await WaitRealSeconds(0.5);
        h->Log("real");
    }(f.host));
    f.Steps(70);
    // Started in frame 0, so 0.5 real seconds end at frame 30. At half scale a step adds only
    // 1/120 second, which takes 60.
    EXPECT_EQ(f.FrameOf("real"), 30);
    EXPECT_EQ(f.FrameOf("scaled"), 60);
}

TEST(Routine, StopsWhenTheNodeIsDeactivatedOrDestroyed) {
    // Both ways of losing the node run the same checks, each on a new fixture.
    for (bool destroy : {false, true}) {
        Fixture f;
        int ticks = 0;
        Node* child = f.scene.CreateNode("child", f.node);
        auto* owner = child->AddComponent<Host>(&f.log);
        RoutineHandle h = owner->StartRoutine([](int* t) -> Routine {
            for (;;) {
                ++*t;
                co_await NextFrame();
            }
        }(&ticks));
        f.Steps(3);
        // One tick inside StartRoutine and one for each of the 3 steps.
        EXPECT_EQ(ticks, 4);
        if (destroy) {
            f.scene.Destroy(child);
        } else {
            f.node->SetActive(false);  // the parent: the child goes inactive in the hierarchy
        }
        f.Steps(3);
        EXPECT_FALSE(h.IsRunning());
        // Allows one more tick, as a destroyed node lives on until the end of the frame.
        EXPECT_LE(ticks, 5) << (destroy ? "destroy" : "deactivate");
        if (!destroy) {
            f.node->SetActive(true);
            f.Steps(3);
            EXPECT_LE(ticks, 5) << "a stopped routine does not come back";
        }
    }
}

// Unlike deactivating the node, disabling the component leaves its routines running: one tick at
// the start and three from the steps.
TEST(Routine, DisablingTheComponentKeepsItsRoutines) {
    Fixture f;
    int ticks = 0;
    f.host->StartRoutine([](int* t) -> Routine {
        for (;;) {
            ++*t;
            co_await NextFrame();
        }
    }(&ticks));
    f.host->SetEnabled(false);
    f.Steps(3);
    EXPECT_EQ(ticks, 4);
}

TEST(Routine, StartOnAnInactiveNodeIsRefused) {
    Fixture f;
    f.node->SetActive(false);
    bool ran = false;
    RoutineHandle h = f.host->StartRoutine([](bool* r) -> Routine {
        *r = true;
        // Makes the lambda a coroutine although it never waits. Calling it runs none of the body,
        // so a refused start leaves the flag unset.
        co_return;
    }(&ran));
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, ARoutineCanStopItselfAndOthersMidBody) {
    Fixture f;
    int after = 0;
    RoutineHandle other = f.host->StartRoutine([](int* a) -> Routine {
        // Due in frame 2, but the other routine stops it in frame 1, so its increment is never
        // reached.
        co_await WaitFrames(2);
        ++*a;
    }(&after));
    f.host->StartRoutine([](Host* h, int* a) -> Routine {
        co_await NextFrame();
        h->StopAllRoutines();  // includes this one: it ends at its next wait
        // Still runs, because a stop cannot cut into a body that is executing. This is the single
        // increment the test expects.
        ++*a;
        co_await NextFrame();
        ++*a;
    }(f.host, &after));
    f.Steps(4);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_EQ(f.scene.Routines().RunningCount(), 0u);
}

TEST(Routine, StoppingTheAwaitedRoutineReleasesTheWaiter) {
    Fixture f;
    int counter = 0;
    // Would need 100 frames to end by itself, so a release after two steps can only come from the
    // stop.
    RoutineHandle child = f.host->StartRoutine(Counting(f.host, &counter, 100));
    bool released = false;
    f.host->StartRoutine([](RoutineHandle c, bool* r) -> Routine {
        co_await c;
        *r = true;
    }(child, &released));
    f.Steps(2);
    f.host->StopRoutine(child);
    // Checked with no step in between: the waiter resumes inside StopRoutine.
    EXPECT_TRUE(released);
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
    Fixture f;
    RoutineHandle h = f.host->StartRoutine([]() -> Routine {
        // Waiting first moves the throw out of StartRoutine and into the first step.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    f.Steps(2);
    EXPECT_FALSE(h.IsRunning());
    // The exception did not escape the step, and the next frame still updated the host.
    EXPECT_TRUE(f.Logged("2:update"));
}

TEST(Routine, ThousandRoutinesReuseSlots) {
    Fixture f;
    int counter = 0;
    for (int round = 0; round < 3; ++round) {
        // One count inside the call, then one wait, so a round's thousand routines all end in the
        // step below before the next round starts.
        for (int i = 0; i < 1000; ++i) f.host->StartRoutine(Counting(f.host, &counter, 1));
        f.Steps(1);
    }
    EXPECT_EQ(counter, 3000);
    EXPECT_EQ(f.scene.Routines().RunningCount(), 0u);
}
