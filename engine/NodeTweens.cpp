/*
 * Builds tweens for a node's position, scale or rotation, or for a plain float, and hands them to
 * a scene's tween manager. A node tween reads its start in Begin, not in the constructor, so Begin
 * has to run before Apply, which then writes the blend for progress t. Node tweens are added to
 * the manager of the node's own scene with the node as target, and KillTweensOf asks that same
 * manager; float tweens go to the current scene's.
 */
#include "engine/NodeTweens.h"

#include <cmath>
#include <optional>

#include "engine/CatmullRomPath.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine::Tween {

namespace {

class Vec3Tweener final : public Tweener {
  public:
    using Getter = Vec3 (*)(const Node&);
    using Setter = void (*)(Node&, Vec3);
    Vec3Tweener(Node* node, Vec3 to, Getter get, Setter set) : node_(node), to_(to), get_(get), set_(set) {}
    void Begin() override { from_ = get_(*node_); }
    void Apply(float t) override { set_(*node_, Lerp(from_, to_, t)); }

  private:
    Node* node_;  // the manager kills the tween before the node is freed
    Vec3 from_{}, to_;
    Getter get_;
    Setter set_;
};

class RotateTweener final : public Tweener {
  public:
    RotateTweener(Node* node, Vec3 to, RotateMode mode, bool local)
        : node_(node), to_(to), mode_(mode), local_(local) {}
    void Begin() override {
        from_ = node_->LocalEulerAngles();
        // Only z is taken as a world angle; x and y stay local, matching the way Apply writes them
        // back.
        if (!local_)
            from_.z = node_->WorldRotation();
        end_ = to_;
        // Each axis is resolved on its own. From z = 350 to 10, Fast ends at 370 and turns 20
        // degrees forward; the other mode runs back through 340 degrees.
        if (mode_ == RotateMode::Fast) {
            end_ = {ShortestAngleTarget(from_.x, to_.x), ShortestAngleTarget(from_.y, to_.y),
                    ShortestAngleTarget(from_.z, to_.z)};
        }
    }
    void Apply(float t) override {
        const Vec3 e = Lerp(from_, end_, t);
        if (local_) {
            node_->SetLocalEulerAngles(e);
        } else {
            // The current local z is passed back unchanged because e.z is a world angle, which
            // SetWorldRotation applies next.
            node_->SetLocalEulerAngles({e.x, e.y, node_->LocalEulerAngles().z});
            node_->SetWorldRotation(e.z);
        }
    }

  private:
    Node* node_;
    Vec3 from_{}, to_, end_{};
    RotateMode mode_;
    bool local_;
};

class PathTweener final : public Tweener {
  public:
    PathTweener(Node* node, std::vector<Vec3> waypoints, bool local)
        : node_(node), waypoints_(std::move(waypoints)), local_(local) {}
    void Begin() override {
        std::vector<Vec3> points;
        points.reserve(waypoints_.size() + 1);
        // The start is read in the same space that Apply writes, so the curve begins where the
        // node is; two waypoints make a curve of three points.
        points.push_back(local_ ? node_->LocalPosition() : node_->Position());
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_.emplace(std::move(points));
    }
    void Apply(float t) override {
        const Vec3 p = path_->PointAt(t);
        if (local_) {
            node_->SetLocalPosition(p);
        } else {
            node_->SetPosition(p);
        }
    }

  private:
    Node* node_;
    // Begin copies from this list and leaves it intact, so running Begin again can rebuild the
    // curve from a new start.
    std::vector<Vec3> waypoints_;
    bool local_;
    // Empty until Begin; Apply dereferences it unchecked.
    std::optional<CatmullRomPath> path_;
};

class FloatTweener final : public Tweener {
  public:
    // Both ends are given by the caller, so there is no start to capture in Begin.
    FloatTweener(float from, float to, std::function<void(float)> setter)
        : from_(from), to_(to), setter_(std::move(setter)) {}
    void Apply(float t) override { setter_(Lerp(from_, to_, t)); }

  private:
    float from_, to_;
    std::function<void(float)> setter_;
};

TweenHandle AddFor(Node* node, std::unique_ptr<Tweener> tweener, double duration) {
    return node->GetScene().Tweens().Add(std::move(tweener), duration, node);
}

}  // namespace

float ShortestAngleTarget(float from, float to) {
    // fmod keeps the sign and leaves less than a full turn, so one correction below is enough.
    // From 10 to 350 the delta 340 becomes -20 and the result is -10: the end is not wrapped into
    // 0..360. A delta of exactly 180 or -180 keeps its sign.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    return from + delta;
}

TweenHandle Move(Node* node, Vec3 to, double duration) {
    // The lambdas capture nothing, which lets them convert to the plain function pointers that
    // Vec3Tweener stores.
    return AddFor(
        node,
        std::make_unique<Vec3Tweener>(
            node, to, [](const Node& n) { return n.Position(); }, [](Node& n, Vec3 v) { n.SetPosition(v); }),
        duration);
}

TweenHandle MoveLocal(Node* node, Vec3 to, double duration) {
    return AddFor(node,
                  std::make_unique<Vec3Tweener>(
                      node, to, [](const Node& n) { return n.LocalPosition(); },
                      [](Node& n, Vec3 v) { n.SetLocalPosition(v); }),
                  duration);
}

TweenHandle Scale(Node* node, Vec3 to, double duration) {
    return AddFor(node,
                  std::make_unique<Vec3Tweener>(
                      node, to, [](const Node& n) { return n.LocalScale(); },
                      [](Node& n, Vec3 v) { n.SetLocalScale(v); }),
                  duration);
}

TweenHandle Rotate(Node* node, Vec3 toEuler, double duration, RotateMode mode) {
    return AddFor(node, std::make_unique<RotateTweener>(node, toEuler, mode, false), duration);
}

TweenHandle RotateLocal(Node* node, Vec3 toEuler, double duration, RotateMode mode) {
    return AddFor(node, std::make_unique<RotateTweener>(node, toEuler, mode, true), duration);
}

TweenHandle Path(Node* node, std::vector<Vec3> waypoints, double duration, bool local) {
    // Without waypoints the node is tweened to the local position it has at this call, whatever
    // local says, so the caller still gets a handle with the full duration.
    if (waypoints.empty())
        return MoveLocal(node, node->LocalPosition(), duration);
    return AddFor(node, std::make_unique<PathTweener>(node, std::move(waypoints), local), duration);
}

TweenHandle Value(const Object* target, float from, float to, double duration,
                  std::function<void(float)> setter) {
    // Value tweens are not tied to one scene object's manager; use the current scene.
    return Scene::Current()->Tweens().Add(std::make_unique<FloatTweener>(from, to, std::move(setter)),
                                          duration, target);
}

int KillTweensOf(Node* node, bool complete) {
    return node->GetScene().Tweens().KillTweensOf(node, complete);
}

}  // namespace engine::Tween
