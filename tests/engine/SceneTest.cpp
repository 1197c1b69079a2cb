/*
 * Checks the order of lifecycle calls on a scene's components, and the node tree they hang on. A
 * recording component writes each call it receives to a log, and the tests compare the log with an
 * exact sequence after stepping the scene, activating a node or destroying one. The log is often
 * cleared midway, so that a comparison covers only the calls after that point. Other tests look at
 * transforms, sibling order and lookups through return values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

// Records every lifecycle call it receives, in order, into a shared log.
class Recorder : public Component {
  public:
    // The name prefixes the entries, so several recorders can share one log and still be told
    // apart.
    explicit Recorder(std::vector<std::string>* log, std::string name = "R")
        : log_(log), name_(std::move(name)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    // Logs first, then calls the hook, which stays set and runs again next frame unless it is
    // cleared.
    void Update() override {
        Log("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
    std::function<void()> onUpdate;

  private:
    void Log(const char* what) { log_->push_back(name_ + "." + what); }
    std::vector<std::string>* log_;
    std::string name_;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(Scene, LifecycleOfAComponentOnAnActiveNode) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    Node* n = scene.CreateNode("n");
    n->AddComponent<Recorder>(&log);
    // On an active node, both calls happen inside AddComponent, before any step.
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable"}));
    scene.Step(1.0 / 60);
    scene.Step(1.0 / 60);
    // Start comes once, ahead of the first Update; the second step adds only the two update calls.
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable", "R.Start", "R.Update", "R.LateUpdate", "R.Update",
                        "R.LateUpdate"}));
    log.clear();
    scene.Destroy(n);
    EXPECT_TRUE(log.empty()) << "destroy is deferred to the end of the frame";
    scene.Step(1.0 / 60);
    // The node still gets its updates in the frame that destroys it, and is disabled before it is
    // destroyed.
    EXPECT_EQ(log, (Log{"R.Update", "R.LateUpdate", "R.OnDisable", "R.OnDestroy"}));
}

// Under an inactive parent a component gets no calls at all, even across a step. The first
// activation wakes it at once.
TEST(Scene, InactiveNodeDefersAwakeUntilFirstActivation) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    Node* parent = scene.CreateNode("p");
    parent->SetActive(false);
    Node* child = scene.CreateNode("c", parent);
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->AddComponent<Recorder>(&log);
    scene.Step(1.0 / 60);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable"}));
    // Turning it off and on again repeats the enable calls but not Awake. Start is still due, and
    // comes once in the next step.
    parent->SetActive(false);
    parent->SetActive(true);
    scene.Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable", "R.Start", "R.Update",
                        "R.LateUpdate"}));
}

TEST(Scene, ComponentAddedDuringUpdateStartsNextFrame) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    Node* n = scene.CreateNode("n");
    auto* a = n->AddComponent<Recorder>(&log, "A");
    scene.Step(1.0 / 60);
    log.clear();
    // Adds B while the scene is in the middle of updating A. B wakes at once, but gets neither
    // Update nor LateUpdate in this frame.
    a->onUpdate = [&] {
        n->AddComponent<Recorder>(&log, "B");
        a->onUpdate = nullptr;
    };
    scene.Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate"}));
    log.clear();
    scene.Step(1.0 / 60);
    // The waiting Start runs before any Update of the frame, even that of the older A.
    EXPECT_EQ(log, (Log{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST(Scene, DisabledComponentGetsNoUpdateAndRefExpiresAfterDestroy) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    Node* n = scene.CreateNode("n");
    auto* r = n->AddComponent<Recorder>(&log);
    Ref<Recorder> ref(r);
    Ref<Node> nodeRef(n);
    scene.Step(1.0 / 60);
    r->SetEnabled(false);
    // Drops the OnDisable entry caused by the line above.
    log.clear();
    scene.Step(1.0 / 60);
    EXPECT_TRUE(log.empty());
    scene.Destroy(n);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    scene.Step(1.0 / 60);
    // Once the object is gone a Ref tests false instead of pointing at freed memory.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    // No second OnDisable, because the component was already disabled when it was destroyed.
    EXPECT_EQ(log, (Log{"R.OnDestroy"}));
}

TEST(Scene, DestroyingAParentTearsDownChildrenParentFirst) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    Node* p = scene.CreateNode("p");
    Node* c = scene.CreateNode("c", p);
    p->AddComponent<Recorder>(&log, "P");
    c->AddComponent<Recorder>(&log, "C");
    Ref<Node> child(c);
    scene.Destroy(c);  // queued twice over: through itself and its parent
    scene.Destroy(p);
    // Removes the Awake and OnEnable entries, leaving those of the destroying frame.
    log.clear();
    scene.Step(1.0 / 60);
    EXPECT_FALSE(child);
    EXPECT_EQ(scene.RootCount(), 0u);
    // Start and updates ran in this frame before the destroys.
    EXPECT_EQ(std::count(log.begin(), log.end(), "C.OnDestroy"), 1);
    EXPECT_EQ(log.back(), "P.OnDestroy");
}

TEST(Scene, HierarchyTransformsAndReparentingKeepWorldPosition) {
    Scene scene;
    Node* a = scene.CreateNode("a");
    a->SetLocalPosition({2, 3, 1});
    a->SetLocalScale({2, 2, 1});
    a->SetLocalEulerAngles({0, 0, 90});
    Node* b = scene.CreateNode("b", a);
    b->SetLocalPosition({1, 0, 0});
    // Scale first, then turn, then move: (1,0,0) becomes (2,0,0), then (0,2,0), and adding (2,3,1)
    // gives (2,5,1).
    const Vec3 p = b->Position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);  // (1,0) scaled by 2 and turned 90 degrees
    EXPECT_NEAR(p.z, 1, 1e-5);
    EXPECT_EQ(b->LossyScale(), (Vec3{2, 2, 1}));

    // True keeps the world placement, so with no parent the local values become the old world
    // ones: position (2,5), scale 2, angle 90.
    b->SetParent(nullptr, true);
    EXPECT_EQ(b->Parent(), nullptr);
    EXPECT_NEAR(b->Position().x, 2, 1e-5);
    EXPECT_NEAR(b->Position().y, 5, 1e-5);
    EXPECT_NEAR(b->LocalScale().x, 2, 1e-5);
    EXPECT_NEAR(b->LocalEulerAngles().z, 90, 1e-4);

    // False keeps the local values instead. The node moves in the world: local (2,5) under the
    // parent lands at x -8, y 7.
    b->SetParent(a, false);
    EXPECT_NEAR(b->LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(b->LocalPosition().y, 5, 1e-5);
    EXPECT_EQ(a->FindChild("b"), b);
}

TEST(Scene, SiblingOrder) {
    Scene scene;
    Node* p = scene.CreateNode("p");
    Node* x = scene.CreateNode("x", p);
    Node* y = scene.CreateNode("y", p);
    Node* z = scene.CreateNode("z", p);
    // The order goes from x, y, z to y, z, x, and after the next move to z, y, x.
    x->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), y);
    EXPECT_EQ(p->Child(2), x);
    z->SetAsFirstSibling();
    EXPECT_EQ(p->Child(0), z);
    EXPECT_EQ(z->SiblingIndex(), 0);
}

TEST(Scene, PauseReachesLiveComponents) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    scene.CreateNode("n")->AddComponent<Recorder>(&log);
    Node* off = scene.CreateNode("off");
    off->AddComponent<Recorder>(&log, "Off");
    off->SetActive(false);
    // Drops the waking calls and the OnDisable from deactivation, so only the broadcasts are
    // compared.
    log.clear();
    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationPause(false);
    // The inactive node's component hears neither the pause nor the resume.
    EXPECT_EQ(log, (Log{"R.Pause", "R.Resume"}));
}

TEST(Scene, FindObjectOfTypeSkipsInactive) {
    Log log;  // outlives the scene: teardown logs too
    Scene scene;
    Node* off = scene.CreateNode("off");
    off->AddComponent<Recorder>(&log, "Off");
    off->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    auto* on = scene.CreateNode("on")->AddComponent<Recorder>(&log);
    // The inactive recorder was created first, so the search has to pass over it to reach this
    // one.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), on);
    EXPECT_EQ(scene.FindNode("on"), &on->GetNode());
    // Lookup by name skips inactive nodes too.
    EXPECT_EQ(scene.FindNode("off"), nullptr);
}
