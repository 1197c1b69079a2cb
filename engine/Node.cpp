/*
 * Keeps the tree of scene nodes, in which each node owns its children and components and top-level
 * nodes hang from the scene's hidden root. Activity is pushed down: a change recomputes the
 * effective state of the subtree and tells the scene which components to wake or stop. Transforms
 * are pulled instead: setters mark the subtree dirty, and WorldMatrix rebuilds a matrix when it is
 * next read. Callbacks can change the tree while it is being walked, so state is stored before
 * they run.
 */
#include "engine/Node.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "engine/Scene.h"

namespace engine {

Node::Node(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)) {}

Node::~Node() = default;

// Reaches inactive children too. Nodes attached later keep their own layer.
void Node::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (auto& child : children_) child->SetLayerRecursively(layer);
}

// Under an inactive parent this only records the wish: the effective state stays false, and no
// component hears of it until the parent is activated.
void Node::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // The subtree already follows this state, so nothing below needs a visit. This also keeps a
    // child switched off by itself asleep when its parent wakes.
    if (now == activeInHierarchy_)
        return;
    // Set before the callbacks, so they read the new state and a nested SetActive compares against
    // it.
    activeInHierarchy_ = now;
    // Callbacks may change activity again; stop propagating once this node no longer matches.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
        // Walked by index because a callback may add components, and growing the vector would
        // invalidate iterators.
        Component* c = components_[i].get();
        if (c->destroying_)
            continue;
        if (now) {
            scene_->AwakeAndEnable(c);
        } else {
            if (c->live_)
                scene_->LeaveLive(c);
            // Runs even for a component that was not live.
            scene_->routines_.StopAll(c);
        }
    }
    for (size_t i = 0; i < children_.size() && activeInHierarchy_ == now; ++i) {
        children_[i]->UpdateActiveInHierarchy(now);
    }
}

// Hides the scene's root, so callers see null for a top-level node and the root's own transform
// stays out of world matrices.
Node* Node::Parent() const {
    return parent_ == scene_->root_.get() ? nullptr : parent_;
}

// A node counts as its own descendant, which also makes SetParent refuse to put a node under
// itself.
bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == ancestor)
            return true;
    }
    return false;
}

// The pointer is moved out before the erase, which would otherwise destroy the node. parent_ still
// names the old parent afterwards, so the caller must set it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    return self;
}

// A null parent means the top level. The node becomes the last child of its new parent.
void Node::SetParent(Node* parent, bool worldPositionStays) {
    Node* target = parent ? parent : scene_->root_.get();
    if (target == parent_)
        return;
    if (target->IsDescendantOf(this)) {
        spdlog::error("SetParent: '{}' cannot become a child of its own descendant '{}'", name_,
                      target->name_);
        return;
    }
    // Taken before the move, since all four are computed through the current parent chain.
    const Affine2 world = WorldMatrix();
    const Vec3 worldPos = Position();
    const float worldRot = WorldRotation();
    const Vec3 worldScale = LossyScale();

    // Detach looks in parent_'s list, so it must run before parent_ changes.
    target->children_.push_back(Detach());
    parent_ = target;
    worldDirty_ = false;  // force the recursive mark below
    MarkWorldDirty();

    if (worldPositionStays) {
        const Node* p = Parent();
        // Undoes the new parent's transform. With the parent at x = 100 and scale 2, a node at
        // world x = 140 gets local x = 20.
        const Affine2 local = p ? p->WorldMatrix().Inverse() * world : world;
        const float parentZ = p ? p->Position().z : 0.0f;
        const Vec3 parentScale = p ? p->LossyScale() : Vec3{1, 1, 1};
        const float parentRot = p ? p->WorldRotation() : 0.0f;
        localPosition_ = {local.tx, local.ty, worldPos.z - parentZ};
        localEuler_.z = worldRot - parentRot;
        // A zero parent scale cannot be divided out, so the world scale is kept as the local one.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        worldDirty_ = false;
        MarkWorldDirty();
    }
    NotifyParentChanged();
    // Reads parent_ afresh, because a callback just above may have moved the node again.
    UpdateActiveInHierarchy(parent_->activeInHierarchy_);
}

// Tells the whole subtree, inactive nodes included, since a move changes the ancestors of every
// node in it.
void Node::NotifyParentChanged() {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnTransformParentChanged();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyParentChanged();
}

// An empty path returns this node, and a trailing slash is ignored. Among children of equal name
// the first wins, active or not.
Node* Node::FindChild(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

int Node::SiblingIndex() const {
    auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

// The index is the place in the final order: moving A to 2 in A B C D gives B C A D. Out-of-range
// values go to the nearest end.
void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to)
        return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkWorldDirty();
}

void Node::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    MarkWorldDirty();
}

void Node::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkWorldDirty();
}

void Node::MarkWorldDirty() {
    // A clean node always has a clean parent, so a dirty node's subtree is already dirty.
    if (worldDirty_)
        return;
    worldDirty_ = true;
    for (auto& child : children_) child->MarkWorldDirty();
}

const Affine2& Node::WorldMatrix() const {
    if (worldDirty_) {
        const Affine2 local = Affine2::TRS(localPosition_.xy(), localEuler_.z, localScale_.xy());
        const Node* p = Parent();
        // Asking the parent first cleans every ancestor as well, which keeps the rule
        // MarkWorldDirty relies on.
        world_ = p ? p->WorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Node::Position() const {
    float z = 0;
    // Stops at the node without a parent, so the root's own z is not counted.
    for (const Node* n = this; n && n->parent_; n = n->parent_) z += n->localPosition_.z;
    const Vec2 p = WorldMatrix().Apply({0, 0});
    return {p.x, p.y, z};
}

void Node::SetPosition(Vec3 world) {
    const Node* p = Parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    const Vec2 local = p->WorldMatrix().Inverse().Apply(world.xy());
    SetLocalPosition({local.x, local.y, world.z - p->Position().z});
}

// A plain sum that is not wrapped: 270 under 180 gives 450.
float Node::WorldRotation() const {
    float r = 0;
    for (const Node* n = this; n && n->parent_; n = n->parent_) r += n->localEuler_.z;
    return r;
}

void Node::SetWorldRotation(float degrees) {
    const Node* p = Parent();
    Vec3 e = localEuler_;
    e.z = degrees - (p ? p->WorldRotation() : 0.0f);
    SetLocalEulerAngles(e);
}

// Multiplies scales per axis and ignores rotation, so it is approximate when a rotated node sits
// under an unevenly scaled parent.
Vec3 Node::LossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Node* n = this; n && n->parent_; n = n->parent_) s = Scale(s, n->localScale_);
    return s;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner and list are set before waking, so the component can already find its node and
    // siblings. On an inactive node it waits for UpdateActiveInHierarchy.
    c->node_ = this;
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && !destroying_)
        scene_->AwakeAndEnable(c);
}

}  // namespace engine
