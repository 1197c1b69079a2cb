#include "screens/battle/RewardEffectItem.h"

#include <random>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/Extensions.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kMinDelay = 0.05f, kMaxDelay = 0.12f;
// Seconds per thousand units: the burst out is slow, the flight home quick.
constexpr float kScatterPace = 2.5f, kFlightPace = 0.45f;

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

Vec3 At(Vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

void RewardEffectItem::SetData(Vec2 startPos, Vec2 scatter, Vec2 target) {
    engine::Node* node = &GetNode();
    engine::Tween::KillTweensOf(node);
    pos1 = scatter;
    pos2 = target;
    node->SetLocalPosition(At(startPos));
    node->SetLocalScale({0, 0, 0});
    delayTime = std::uniform_real_distribution<float>(kMinDelay, kMaxDelay)(Extensions::Rng());
    time1 = Distance(startPos, pos1) * kScatterPace / 1000;
    time2 = Distance(pos2, pos1) * kFlightPace / 1000;
    size1 = 1;
    node->SetActive(true);
}

void RewardEffectItem::StartMoving() {
    engine::Node* node = &GetNode();
    engine::Tween::Scale(node, {size1, size1, size1}, time1).SetDelay(delayTime);
    engine::Tween::MoveLocal(node, At(pos1), time1).SetDelay(delayTime).OnComplete([this, node] {
        // Both tweens are bound to the node: they die with it, and so does this call.
        engine::Tween::Scale(node, {size2, size2, size2}, time2).SetDelay(kPause);
        engine::Tween::MoveLocal(node, At(pos2), time2).SetDelay(kPause).OnComplete([node] {
            node->SetActive(false);
        });
    });
}

}  // namespace CoreUI
