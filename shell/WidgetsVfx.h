#pragma once
// The restart and stop shared by the one-, two- and three-system effect wrappers.
#include <initializer_list>
#include <utility>

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine

namespace CoreUI {

using VfxSystemLoop = std::pair<engine::ParticleSystem*, bool>;

// Under `parent` (when given) at (0, 0) and scale 1, then active, then every system stopped and
// played again in order so each starts from its beginning.
void RestartEffect(engine::Node& effect, engine::Node* parent, std::initializer_list<VfxSystemLoop> systems);
void StopEffect(engine::Node& effect, std::initializer_list<engine::ParticleSystem*> systems);

}  // namespace CoreUI
