#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/RectTransform.h"

namespace ui {

// A UI node: a node with its RectTransform, under a parent rectangle.
inline RectTransform* CreateUiNode(engine::Scene& scene, std::string name, RectTransform* parent) {
    engine::Node* node = scene.CreateNode(std::move(name), parent ? &parent->GetNode() : nullptr);
    node->SetLayer(parent ? parent->GetNode().Layer() : 0);
    return node->AddComponent<RectTransform>();
}

// The same, with a component of type T added after the RectTransform.
template <class T, class... Args>
T* CreateUiElement(engine::Scene& scene, std::string name, RectTransform* parent, Args&&... args) {
    RectTransform* rt = CreateUiNode(scene, std::move(name), parent);
    return rt->GetNode().AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace ui
