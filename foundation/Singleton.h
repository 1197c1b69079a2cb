#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Node.h"
#include "engine/Scene.h"

namespace detail {

// "CoreSound.SoundManager" for CoreSound::SoundManager: the dotted full name of a type.
template <class T>
std::string FullTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace detail

// Manager base that finds its instance in the scene, or creates one on a node of its own.
// No lock and no guard against a second instance: the first one found is used.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* live = instance_.Get())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        if (!scene)
            return nullptr;
        T* found = scene->FindObjectOfType<T>();
        if (!found) {
            engine::Node* node = scene->CreateNode("_SingleBehaviour_<" + detail::FullTypeName<T>() + ">");
            found = node->AddComponent<T>();
        }
        instance_ = engine::Ref<T>(found);
        return found;
    }

  private:
    static inline engine::Ref<T> instance_;
};

// Manager base that never creates: the instance is the first to register itself on Awake, or the
// live one found in the scene. Guarded by the game's only lock.
template <class T>
class TSingleton : public engine::Component {
  public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(Lock());
        if (T* live = instance_.Get())
            return live;
        engine::Scene* scene = engine::Scene::Current();
        instance_ = engine::Ref<T>(scene ? scene->FindObjectOfType<T>() : nullptr);
        return instance_.Get();
    }

    // Subclasses that override Awake call this first.
    void Awake() override {
        std::lock_guard<std::mutex> guard(Lock());
        if (!instance_)
            instance_ = engine::Ref<T>(static_cast<T*>(this));
    }

  private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static inline engine::Ref<T> instance_;
};
