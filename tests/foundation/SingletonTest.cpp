#include <gtest/gtest.h>

#include "foundation/Singleton.h"

namespace CoreTest {
class Store : public Singleton<Store> {};
}  // namespace CoreTest

class Hub : public TSingleton<Hub> {
  public:
    void Awake() override {
        TSingleton<Hub>::Awake();
        awoken = true;
    }
    bool awoken = false;
};

TEST(Singleton, CreatesItsOwnNodeWhenTheSceneHasNone) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    CoreTest::Store* s = CoreTest::Store::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetNode().Name(), "_SingleBehaviour_<CoreTest.Store>");
    EXPECT_EQ(CoreTest::Store::Instance(), s);

    // Once destroyed, the next call finds another live one (the first found) rather than the dead one.
    engine::Node* other = scene.CreateNode("other");
    auto* second = other->AddComponent<CoreTest::Store>();
    EXPECT_EQ(CoreTest::Store::Instance(), s) << "a second instance stays alive; the recorded one is used";
    scene.Destroy(&s->GetNode());
    scene.Step(1.0 / 60);
    EXPECT_EQ(CoreTest::Store::Instance(), second);
}

TEST(TSingleton, RecordsTheFirstToAwakeAndNeverCreates) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    EXPECT_EQ(Hub::Instance(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0u);

    engine::Node* a = scene.CreateNode("a");
    a->SetActive(false);
    auto* first = a->AddComponent<Hub>();  // not awake yet: inactive
    auto* second = scene.CreateNode("b")->AddComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), second);
    a->SetActive(true);
    EXPECT_TRUE(first->awoken);
    EXPECT_EQ(Hub::Instance(), second);
}
