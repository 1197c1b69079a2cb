#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/InstanceSlot.h"

namespace TavrickSDK {

// Base of the SDK managers: the held instance, else the first live one in the scene, else a new
// node carrying a new T. Once an instance has been destroyed (the scene is going away) Instance
// answers none, so nothing is created again during teardown.
template <class T>
class TK_Singleton : public engine::Component {
  public:
    static T* Instance() {
        if (Slot::Quit())
            return nullptr;
        if (T* live = Slot::Held())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        return scene ? Slot::RecordFoundOrCreated(*scene, &NodeName) : nullptr;
    }

    // The held or live instance; never creates one.
    static T* FindInstance() {
        if (Slot::Quit())
            return nullptr;
        if (T* live = Slot::Held())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        return scene ? scene->FindObjectOfType<T>() : nullptr;
    }

    // Forgets the held instance and the quit mark: a new scene starts afresh.
    static void Reset() { Slot::Forget(); }
    static bool Exists() { return !Slot::Empty(); }

    void OnDestroy() final {
        Slot::MarkQuit();
        OnSingletonDestroy();
    }

  protected:
    // Subclasses release what they hold here.
    virtual void OnSingletonDestroy() {}

  private:
    using Slot = InstanceSlot<T>;
    // The type's own name, without its namespace.
    static std::string NodeName() {
        std::string name = detail::FullTypeName<T>();
        if (size_t dot = name.rfind('.'); dot != std::string::npos)
            name.erase(0, dot + 1);
        return name;
    }
};

}  // namespace TavrickSDK
