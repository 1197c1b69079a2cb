/*
 * Builds tweens for rectangles, graphics and canvas groups from one template that takes a getter
 * and a setter for the value it changes. Each factory gives a new tweener to the tween manager of
 * the target's scene, along with the duration and the object that later kills it. The manager then
 * drives Begin and Apply, which read and write the target directly. Targets must be non-null,
 * because the scene is reached through them.
 */
#include "ui/UiTweens.h"

#include <memory>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace ui::UiTween {

namespace {

// Reads its start when it begins; bound to the target's life, so it is never applied after the target is
// gone.
template <class Target, class Value, Value (*Get)(const Target&), void (*Set)(Target&, Value)>
class FieldTweener final : public engine::Tweener {
  public:
    FieldTweener(Target* target, Value to) : target_(target), to_(to) {}
    void Begin() override { from_ = Get(*target_); }
    // Blends from the stored start, not the current value, so steps don't accumulate and other
    // writes to the field are overwritten. From 10 to 50, t = 0.25 gives 20; t isn't clamped, so
    // 1.1 gives 54.
    void Apply(float t) override { Set(*target_, from_ + (to_ - from_) * t); }

  private:
    Target* target_;
    Value from_{};
    Value to_;
};

engine::Vec2 GetAnchored(const RectTransform& r) {
    return r.AnchoredPosition();
}
void SetAnchored(RectTransform& r, engine::Vec2 v) {
    r.SetAnchoredPosition(v);
}
engine::Vec2 GetSize(const RectTransform& r) {
    return r.SizeDelta();
}
void SetSize(RectTransform& r, engine::Vec2 v) {
    r.SetSizeDelta(v);
}
float GetAlpha(const Graphic& g) {
    return g.color.a;
}
// Leaves red, green and blue alone, whereas SetColor writes alpha too, so a fade and a colour
// tween running together on one graphic both write alpha.
void SetAlpha(Graphic& g, float a) {
    g.color.a = a;
}
engine::Color GetColor(const Graphic& g) {
    return g.color;
}
void SetColor(Graphic& g, engine::Color c) {
    g.color = c;
}
float GetGroupAlpha(const CanvasGroup& g) {
    return g.alpha;
}
void SetGroupAlpha(CanvasGroup& g, float a) {
    g.alpha = a;
}

engine::TweenManager& Manager(const engine::Component* c) {
    return c->GetScene().Tweens();
}

}  // namespace

// The node is the key for killing the tween, while the life passed is the rectangle's own, since
// that is the object the tweener writes to.
engine::TweenHandle AnchorMove(RectTransform* rect, engine::Vec2 to, double duration) {
    engine::Node* node = &rect->GetNode();
    return Manager(rect).Add(
        std::make_unique<FieldTweener<RectTransform, engine::Vec2, GetAnchored, SetAnchored>>(rect, to),
        duration, node, rect->Life());
}

engine::TweenHandle SizeTo(RectTransform* rect, engine::Vec2 to, double duration) {
    engine::Node* node = &rect->GetNode();
    return Manager(rect).Add(
        std::make_unique<FieldTweener<RectTransform, engine::Vec2, GetSize, SetSize>>(rect, to), duration,
        node, rect->Life());
}

engine::TweenHandle FadeTo(Graphic* graphic, float alpha, double duration) {
    return Manager(graphic).Add(
        std::make_unique<FieldTweener<Graphic, float, GetAlpha, SetAlpha>>(graphic, alpha), duration,
        graphic);
}

engine::TweenHandle ColorTo(Graphic* graphic, engine::Color to, double duration) {
    return Manager(graphic).Add(
        std::make_unique<FieldTweener<Graphic, engine::Color, GetColor, SetColor>>(graphic, to), duration,
        graphic);
}

engine::TweenHandle FadeTo(CanvasGroup* group, float alpha, double duration) {
    return Manager(group).Add(
        std::make_unique<FieldTweener<CanvasGroup, float, GetGroupAlpha, SetGroupAlpha>>(group, alpha),
        duration, group);
}

// Reaches both FadeTo and ColorTo tweens, as they share the graphic as key; moves and resizes are
// keyed by node and keep running.
int KillTweensOf(Graphic* graphic, bool complete) {
    return Manager(graphic).KillTweensOf(graphic, complete);
}
int KillTweensOf(CanvasGroup* group, bool complete) {
    return Manager(group).KillTweensOf(group, complete);
}

}  // namespace ui::UiTween
