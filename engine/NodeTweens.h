#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/TweenManager.h"

namespace engine {

class Node;

enum class RotateMode : uint8_t {
    Fast,           // the shortest way to the end angle
    FastBeyond360,  // every degree of the difference: 720 spins twice
};

// Transform tweens of a node; each is bound to the node (killed with KillTweensOf(node), dies with it).
namespace Tween {

TweenHandle Move(Node* node, Vec3 to, double duration);
TweenHandle MoveLocal(Node* node, Vec3 to, double duration);
TweenHandle Scale(Node* node, Vec3 to, double duration);
TweenHandle Rotate(Node* node, Vec3 toEuler, double duration, RotateMode mode = RotateMode::Fast);
TweenHandle RotateLocal(Node* node, Vec3 toEuler, double duration, RotateMode mode = RotateMode::Fast);
// Catmull-Rom through the node's position at the start and then every waypoint, at constant speed.
TweenHandle Path(Node* node, std::vector<Vec3> waypoints, double duration, bool local = false);
// A float driven from `from` to `to`, bound to `target` (may be null).
TweenHandle Value(const Object* target, float from, float to, double duration,
                  std::function<void(float)> setter);

int KillTweensOf(Node* node, bool complete = false);

// The end angle reached by Fast: the shortest signed way from `from` to `to`, in degrees.
float ShortestAngleTarget(float from, float to);

}  // namespace Tween

}  // namespace engine
