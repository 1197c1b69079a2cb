#pragma once

#include <mutex>
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/InstanceSlot.h"

// Manager base that finds its instance in the scene, or creates one on a node of its own.
// No lock and no guard against a second instance: the first one found is used.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* live = Slot::Held())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        return scene ? Slot::RecordFoundOrCreated(*scene, &NodeName) : nullptr;
    }

  private:
    using Slot = InstanceSlot<T>;
    static std::string NodeName() { return "_SingleBehaviour_<" + detail::FullTypeName<T>() + ">"; }
};

// Manager base that never creates: the instance is the first to register itself on Awake, or the
// live one found in the scene. Guarded by the game's only lock.
template <class T>
class TSingleton : public engine::Component {
  public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(Lock());
        if (T* live = Slot::Held())
            return live;
        return Slot::RecordFound();
    }

    // Subclasses that override Awake call this first.
    void Awake() override {
        std::lock_guard<std::mutex> guard(Lock());
        if (Slot::Empty())
            Slot::Record(static_cast<T*>(this));
    }

  private:
    using Slot = InstanceSlot<T>;
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};
