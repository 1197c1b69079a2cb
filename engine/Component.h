#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class Scene;

// Behaviour attached to a node. The scene calls the lifecycle methods; see Scene::Step for when.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    Node& GetNode() const { return *node_; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's body at once up to its first wait; it stops when the node goes inactive
    // or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // After the node or one of its ancestors moved to another parent.
    virtual void OnTransformParentChanged() {}

  private:
    friend class Node;
    friend class Scene;
    friend class RoutineScheduler;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;        // OnEnable delivered, OnDisable not yet
    bool destroying_ = false;  // queued for the end-of-frame destroy
    int32_t updateSlot_ = -1;  // index in the scene's update list while live
    std::vector<uint32_t> routines_;
};

}  // namespace engine
