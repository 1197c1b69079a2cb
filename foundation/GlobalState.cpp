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
    Services() = GameServices{};
    Ports() = GamePorts{};
    for (const Registered& record : Registry()) {
        spdlog::debug("global state: reset {}", record.owner);
        record.reset();
    }
}
