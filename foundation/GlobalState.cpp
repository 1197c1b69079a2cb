/*
 * Keeps a list of reset functions and, on request, puts the scene, services and ports back to
 * their defaults before running each of them.
 */
#include "foundation/GlobalState.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "engine/Scene.h"
#include "foundation/GamePorts.h"
#include "foundation/GameServices.h"

namespace {

struct Registered {
    const char* owner;
    void (*reset)();
};

// Built on first call, so a record may register during static initialisation in another file.
std::vector<Registered>& Registry() {
    static std::vector<Registered> registry;
    return registry;
}

}  // namespace

GamePorts& Ports() {
    static GamePorts ports;
    return ports;
}

bool RegisterGlobalState(const char* owner, void (*reset)()) {
    Registry().push_back({owner, reset});
    return true;
}

void ResetGlobalState() {
    engine::Scene::SetCurrent(nullptr);
    // Assigned in place: references already taken from Services() stay valid and see the defaults.
    Services() = GameServices{};
    Ports() = GamePorts{};
    // By index: a reset may bring a record into use, which registers it.
    std::vector<Registered>& registry = Registry();
    for (size_t i = 0; i < registry.size(); ++i) {
        // Copied, because a reset that registers another record can reallocate the vector and
        // leave a reference dangling.
        const Registered record = registry[i];
        spdlog::debug("global state: reset {}", record.owner);
        record.reset();
    }
}
