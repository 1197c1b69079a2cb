#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/Singleton.h"

namespace TavrickSDK {

// Base of the SDK managers: the held instance, else the first live one in the scene, else a new
// node carrying a new T. Once an instance has been destroyed (the scene is going away) Instance
// answers none, so nothing is created again during teardown.
template <class T>
class TK_Singleton : public engine::Component {
  public:
    static T* Instance() {
        if (_isQuit)
            return nullptr;
        if (T* live = instance.Get())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene)
            return nullptr;
        T* found = scene->FindObjectOfType<T>();
        if (!found) {
            std::string name = detail::FullTypeName<T>();
            if (size_t dot = name.rfind('.'); dot != std::string::npos)
                name.erase(0, dot + 1);
            found = scene->CreateNode(name)->template AddComponent<T>();
        }
        instance = engine::Ref<T>(found);
        return found;
    }

    // The held or live instance; never creates one.
    static T* FindInstance() {
        if (_isQuit)
            return nullptr;
        if (T* live = instance.Get())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        return scene ? scene->FindObjectOfType<T>() : nullptr;
    }

    // Forgets the held instance and the quit mark: a new scene starts afresh.
    static void Reset() {
        instance.Reset();
        _isQuit = false;
    }
    static bool Exists() { return static_cast<bool>(instance); }

    void OnDestroy() final {
        _isQuit = true;
        OnSingletonDestroy();
    }

  protected:
    // Subclasses release what they hold here.
    virtual void OnSingletonDestroy() {}

  private:
    static inline engine::Ref<T> instance;
    static inline bool _isQuit = false;
};

}  // namespace TavrickSDK
