#pragma once

#include "engine/Math.h"
#include "engine/TweenManager.h"

namespace ui {

class RectTransform;
class Graphic;
class CanvasGroup;

// UI tweens. Rectangle tweens are bound to the rectangle's node, so engine::Tween::KillTweensOf(node)
// stops them with the node's own move, scale and rotate tweens; fades are bound to their graphic
// or group.
namespace UiTween {

engine::TweenHandle AnchorMove(RectTransform* rect, engine::Vec2 to, double duration);
engine::TweenHandle SizeTo(RectTransform* rect, engine::Vec2 to, double duration);
engine::TweenHandle FadeTo(Graphic* graphic, float alpha, double duration);
engine::TweenHandle ColorTo(Graphic* graphic, engine::Color to, double duration);
engine::TweenHandle FadeTo(CanvasGroup* group, float alpha, double duration);

int KillTweensOf(Graphic* graphic, bool complete = false);
int KillTweensOf(CanvasGroup* group, bool complete = false);

}  // namespace UiTween

}  // namespace ui
