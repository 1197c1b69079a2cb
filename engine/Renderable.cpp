/*
 * Keeps the scene's list of enabled renderables in enable order, which breaks ties between equal
 * sorting orders.
 */
#include "engine/Renderable.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

void Renderable::OnEnable() {
    GetScene().Renderables().push_back(this);
}

void Renderable::OnDisable() {
    auto& list = GetScene().Renderables();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
