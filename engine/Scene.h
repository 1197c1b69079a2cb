#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace engine {

// What the platform plugs into a frame: its event pump and its drawing.
class FrameHost {
  public:
    virtual ~FrameHost() = default;
    virtual void PollEvents(class Scene& scene) = 0;
    virtual void Render(class Scene& scene) = 0;
};

// The hierarchy of nodes and the one place that knows the order of a frame.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game's singleton lookups search.
    static Scene* Current();
    static void SetCurrent(Scene* scene);

    Node* CreateNode(std::string name, Node* parent = nullptr);
    Node& Root() { return *root_; }
    size_t RootCount() const { return root_->ChildCount(); }
    Node* FindNode(std::string_view name) const;  // first active node with that name, depth first

    // Deferred to the end of the frame; the object keeps working until then.
    void Destroy(Node* node);
    void Destroy(Component* component);

    // One whole frame.
    void Step(double unscaledDelta);
    void SetHost(FrameHost* host) { host_ = host; }

    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);

    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
    Input& GetInput() { return input_; }
    RoutineScheduler& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }
    size_t LiveComponentCount() const { return updateList_.size() - updateHoles_; }

    // Registries the renderer reads; entries join on enable and leave on disable (enable order).
    std::vector<class Renderable*>& Renderables() { return renderables_; }
    std::vector<class Camera*>& Cameras() { return cameras_; }

    template <class T>
    T* FindObjectOfType() const {
        return root_->GetComponentInChildren<T>(false);
    }

  private:
    friend class Node;
    friend class Component;

    void GoLive(Component* c);     // active and enabled: OnEnable, join the update list
    void LeaveLive(Component* c);  // OnDisable, leave the update list, stop routines
    void AwakeAndEnable(Component* c);
    void CompactUpdateList();
    void RunStarts();
    void FlushDestroys();
    void DestroyNow(Node* node);
    void DestroyNow(Component* component);
    void TearDown(Node* node);

    std::unique_ptr<Node> root_;
    Time time_;
    Input input_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    FrameHost* host_ = nullptr;

    std::vector<Component*> updateList_;
    size_t updateHoles_ = 0;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startBatch_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<class Renderable*> renderables_;
    std::vector<class Camera*> cameras_;
};

}  // namespace engine
