#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "foundation/GlobalState.h"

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

// The recorded instance of T and the find-or-create step every singleton base shares. The slot
// registers with the global state on first use, so ResetGlobalState forgets it. Callers bring
// their own lock where they need one.
template <class T>
class InstanceSlot {
  public:
    static T* Held() { return Data().instance.Get(); }
    static void Record(T* instance) { Data().instance = engine::Ref<T>(instance); }
    static bool Empty() { return !Data().instance; }

    // The quit mark: set once an instance is gone for good (the scene is going away).
    static bool Quit() { return Data().quit; }
    static void MarkQuit() { Data().quit = true; }

    // Forgets the instance and the quit mark.
    static void Forget() { Data() = {}; }

    // The first live T in the current scene, recorded (possibly none).
    static T* RecordFound() {
        engine::Scene* scene = engine::Scene::Current();
        Record(scene ? scene->FindObjectOfType<T>() : nullptr);
        return Held();
    }

    // The first live T in `scene`, else a new node named nodeName() carrying a new T; recorded.
    static T* RecordFoundOrCreated(engine::Scene& scene, std::string (*nodeName)()) {
        T* found = scene.FindObjectOfType<T>();
        if (!found)
            found = scene.CreateNode(nodeName())->template AddComponent<T>();
        Record(found);
        return found;
    }

  private:
    struct State {
        engine::Ref<T> instance;
        bool quit = false;
    };
    static State& Data() {
        static State state;
        [[maybe_unused]] static const bool registered = RegisterGlobalState(Owner(), &Forget);
        return state;
    }
    static const char* Owner() {
        static const std::string name = "instance of " + detail::FullTypeName<T>();
        return name.c_str();
    }
};
