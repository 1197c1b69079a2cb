/*
 * Declares the scene's building block: a named object that owns its children and components and
 * carries a local transform with a cached world matrix. Components are found by type through
 * templates that search this node or its subtree. The scene is a friend and works on the private
 * state directly, while other code goes through the setters, which keep the cached activity and
 * matrices in step. Pointers handed out are borrowed and last only as long as the node or
 * component they name.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Scene;

// A scene object: name, activity, hierarchy, 2D transform (with z for depth), layer, tag, components.
class Node : public Object {
  public:
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);
    Scene& GetScene() const { return *scene_; }

    // Activity
    bool ActiveSelf() const { return activeSelf_; }
    // Cached: true when this node and its ancestors are all switched on, so reading it costs no
    // walk.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Queued for the end-of-frame destroy, itself or through a parent.
    bool IsDestroying() const {
        // Walks up because only the queued node itself carries the flag.
        for (const Node* n = this; n; n = n->parent_)
            if (n->destroying_)
                return true;
        return false;
    }
    void SetActive(bool active);

    // Hierarchy
    Node* Parent() const;  // null for a scene root
    // With worldPositionStays false the local values are kept, so the node shifts with its new
    // parent.
    void SetParent(Node* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    // The index is not checked; keep it below ChildCount().
    Node* Child(size_t i) const { return children_[i].get(); }
    Node* FindChild(std::string_view path) const;  // "a/b/c", direct names at each level
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsDescendantOf(const Node* ancestor) const;

    // Local transform
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    // Degrees. Only z enters the world matrix; x and y are merely stored.
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World transform (2D: rotation about z; z positions add up)
    const Affine2& WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float WorldRotation() const;  // degrees about z
    void SetWorldRotation(float degrees);
    Vec3 LossyScale() const;

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            // The cast also matches classes derived from T. Components being destroyed are passed
            // over, so a replacement is found even while the old one is still listed.
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
                return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive node ends the search for its whole branch, as nothing below it can be
        // active.
        if (!includeInactive && !activeInHierarchy_)
            return nullptr;
        // This node comes first, then each child's branch in sibling order, depth first.
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : children_) {
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    // Appends without clearing out, so results from several trees can be gathered in one vector.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
                out.push_back(t);
        }
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(size_t i) const { return components_[i].get(); }

  private:
    friend class Scene;
    // Private, so nodes are made by the scene, which can then place them in the tree.
    Node(Scene* scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void MarkWorldDirty();
    void NotifyParentChanged();
    std::unique_ptr<Node> Detach();

    // Not owned: the scene must outlive its nodes.
    Scene* scene_;
    Node* parent_ = nullptr;  // the scene's root for top-level nodes
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The node's own switch; activeInHierarchy_ combines it with the parent's state.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // Mutable so that the const WorldMatrix can refresh the cache. Read it through that method, as
    // it is stale while worldDirty_ is set.
    mutable Affine2 world_{};
    mutable bool worldDirty_ = true;
    // The order here is the sibling order, and destroying a node destroys its subtree.
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
