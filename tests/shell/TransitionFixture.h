#pragma once
// A scene stepped on the fixed clock with one canvas, for the cover, the popup base and the small
// presentation components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GlobalState.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/GameServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace transitiontest {

constexpr double kFrame = 1.0 / 60;

struct TransitionFixture : ::testing::Test {
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    engine::Scene scene;
    ui::Canvas* canvas = nullptr;
    std::vector<std::string> events;  // what the actions did, in order

    void SetUp() override {
        Services().prefs = &prefs;
        Services().reachability = &online;
        engine::Scene::SetCurrent(&scene);
        canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        ResetGlobalState();
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    // Steps until `done` holds, at most `limit` frames; the number of frames stepped.
    template <class F>
    int StepsUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            scene.Step(kFrame);
            ++n;
        }
        return n;
    }
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
    int64_t Frame() const { return scene.GetTime().frameCount; }
};

}  // namespace transitiontest
