/*
 * Checks how shared instances are found, recorded and forgotten. A Singleton lookup makes its own
 * node when the current scene holds no instance, while a TSingleton lookup only reports a
 * component that has already run Awake. Fresh must therefore install a scene before a test asks
 * for an instance. ResetGlobalState drops the recorded instances together with the services and
 * ports, which keeps the state of one test out of the next.
 */
#include <gtest/gtest.h>

#include "foundation/GamePorts.h"
#include "foundation/GameServices.h"
#include "foundation/GlobalState.h"
#include "foundation/Singleton.h"
#include "platform/MemoryPreferenceStore.h"

namespace CoreTest {
class Store : public Singleton<Store> {};
}  // namespace CoreTest

class Hub : public TSingleton<Hub> {
  public:
    void Awake() override {
        // The base Awake records the instance that Hub::Instance() returns, so an override has to
        // call it.
        TSingleton<Hub>::Awake();
        awoken = true;
    }
    bool awoken = false;
};

namespace {

struct Fresh {
    engine::Scene scene;
    Fresh() {
        ResetGlobalState();
        engine::Scene::SetCurrent(&scene);
    }
    // The body runs before the scene member is destroyed, so the current scene is forgotten while
    // it still exists.
    ~Fresh() { ResetGlobalState(); }
};

}  // namespace

TEST(Singleton, CreatesItsOwnNodeWhenTheSceneHasNone) {
    Fresh f;
    CoreTest::Store* s = CoreTest::Store::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetNode().Name(), "_SingleBehaviour_<CoreTest.Store>");
    EXPECT_EQ(CoreTest::Store::Instance(), s);

    // Once destroyed, the next call finds another live one (the first found) rather than the dead one.
    engine::Node* other = f.scene.CreateNode("other");
    auto* second = other->AddComponent<CoreTest::Store>();
    EXPECT_EQ(CoreTest::Store::Instance(), s) << "a second instance stays alive; the recorded one is used";
    // One frame is stepped after Destroy, so the lookup below runs once the recorded component is
    // gone.
    f.scene.Destroy(&s->GetNode());
    f.scene.Step(1.0 / 60);
    EXPECT_EQ(CoreTest::Store::Instance(), second);
}

TEST(TSingleton, RecordsTheFirstToAwakeAndNeverCreates) {
    Fresh f;
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_EQ(f.scene.RootCount(), 0u);

    engine::Node* a = f.scene.CreateNode("a");
    // Deactivating the node before AddComponent holds Awake back, so the hub on b awakes first
    // although this one was added earlier.
    a->SetActive(false);
    auto* first = a->AddComponent<Hub>();  // not awake yet: inactive
    auto* second = f.scene.CreateNode("b")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), second);
    // The late Awake still runs in full but must not replace the hub already recorded.
    a->SetActive(true);
    EXPECT_TRUE(first->awoken);
    EXPECT_EQ(Hub::Instance(), second);
}

TEST(GlobalState, OneResetForgetsTheSceneServicesPortsAndEveryRecordedInstance) {
    Fresh f;
    platform::MemoryPreferenceStore prefs;
    Services().prefs = &prefs;
    Ports().openDailyBonus = [] {};
    Ports().isBattleContext = [] { return true; };
    CoreTest::Store* store = CoreTest::Store::Instance();
    Hub* hub = f.scene.CreateNode("hub")->AddComponent<Hub>();
    ASSERT_EQ(Hub::Instance(), hub);

    ResetGlobalState();
    EXPECT_EQ(engine::Scene::Current(), nullptr);
    EXPECT_EQ(Services().prefs, nullptr);
    EXPECT_FALSE(Ports().openDailyBonus);
    EXPECT_FALSE(Ports().isBattleContext);

    // The old instances are still alive in their scene, but a new scene gets its own.
    engine::Scene next;
    engine::Scene::SetCurrent(&next);
    CoreTest::Store* again = CoreTest::Store::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, store);
    EXPECT_EQ(&again->GetScene(), &next);
    EXPECT_EQ(Hub::Instance(), nullptr) << "nothing is created, and the old hub is forgotten";
}
