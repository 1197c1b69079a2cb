/*
 * Poses a skeleton from keyed timelines. For each timeline, Apply finds the key at or before the
 * time, blends towards the next key along that key's curve, and combines the result with the setup
 * pose. It writes whole values instead of adding to the current pose, so applying the same time
 * twice gives the same result. ResetToSetupPose undoes it for the same set of properties.
 */
#include "skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// One coordinate of a cubic Bezier whose ends are fixed at 0 and 1, so only the two inner control
// values are passed. With p1 = 0, p2 = 1 and s = 0.5 it gives 0.375 + 0.125 = 0.5.
float CubicAt(float s, float p1, float p2) {
    const float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Derivative of CubicAt with respect to s, used for the Newton steps in Evaluate.
float CubicSlope(float s, float p1, float p2) {
    const float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

// Values of the keyed property at `time`, given the key at or before it.
void Sample(const Timeline& timeline, int key, float time, float* out) {
    const int n = timeline.ValueCount();
    // Values lie flat, n per key: key 2 of a Translate timeline starts at index 4. The key must
    // not be negative, so callers handle -1 themselves.
    const float* from = &timeline.values[static_cast<size_t>(key) * n];
    const int last = static_cast<int>(timeline.times.size()) - 1;
    // The last key has no successor to blend with, so its values are held.
    if (key >= last) {
        std::copy(from, from + n, out);
        return;
    }
    const float t0 = timeline.times[key], t1 = timeline.times[key + 1];
    // The key from KeyAt is the last one not after time, so the next is later; the test keeps a
    // zero span from being divided by.
    const float t = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
    const float e = timeline.curves[key].Evaluate(engine::Clamp01(t));
    const float* to = from + n;
    // With Bezier curves e may leave 0..1, since cy1 and cy2 are not bounded, and the value then
    // overshoots its keys.
    for (int i = 0; i < n; ++i) out[i] = from[i] + (to[i] - from[i]) * e;
}

}  // namespace

float Curve::Evaluate(float t) const {
    switch (type) {
        case Type::Linear:
            return t;
        case Type::Stepped:
            // Holds the old value until the next key's time is reached.
            return t >= 1 ? 1 : 0;
        case Type::Bezier:
            break;
    }
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // x(s) rises from 0 to 1 since cx1 and cx2 lie in 0..1: Newton steps kept inside a bisection
    // bracket always converge.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 16; ++i) {
        const float dx = CubicAt(s, cx1, cx2) - t;
        if (std::fabs(dx) < 1e-6f)
            break;
        // x rises with s, so too large an x makes s the new upper bound and too small an x the new
        // lower one.
        if (dx > 0)
            hi = s;
        else
            lo = s;
        // With cx1 = 0, cx2 = 1 and t = 0.25, the first x is 0.15625 and the slope 1.125, so s
        // moves from 0.25 to about 0.333. Where the curve is nearly flat, or the step would leave
        // the bracket, the midpoint is taken instead.
        const float slope = CubicSlope(s, cx1, cx2);
        float next = slope > 1e-6f ? s - dx / slope : (lo + hi) / 2;
        if (next <= lo || next >= hi)
            next = (lo + hi) / 2;
        s = next;
    }
    return CubicAt(s, cy1, cy2);
}

int Timeline::ValueCount() const {
    switch (type) {
        case TimelineType::Rotate:
            return 1;
        case TimelineType::Translate:
        case TimelineType::Scale:
            return 2;
        case TimelineType::Color:
            return 4;
        case TimelineType::Attachment:
            // Attachment keys keep their data in names, not values.
            return 0;
    }
    return 0;
}

int Timeline::KeyAt(float time) const {
    // Among keys with equal times the last one wins: times 0, 0.5, 0.5, 1 at 0.5 give index 2. An
    // empty timeline gives -1.
    return static_cast<int>(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

void Animation::Apply(Skeleton& skeleton, float time) const {
    // Sized for Color, the widest timeline. It stays unset while key is negative, so each use
    // below tests the key first.
    float v[4];
    for (const Timeline& timeline : timelines) {
        const int key = timeline.KeyAt(time);
        if (timeline.type == TimelineType::Color || timeline.type == TimelineType::Attachment) {
            // Targets index the skeleton's arrays directly, so the animation must belong to the
            // same skeleton data.
            Slot& slot = skeleton.Slots()[timeline.target];
            if (timeline.type == TimelineType::Attachment) {
                const NameId shown = key < 0 ? slot.data->attachment : timeline.names[key];
                slot.attachment = skeleton.GetAttachment(timeline.target, shown);
            } else if (key < 0) {
                slot.color = slot.data->color;
            } else {
                Sample(timeline, key, time, v);
                slot.color = {v[0], v[1], v[2], v[3]};
            }
            continue;
        }
        Bone& bone = skeleton.Bones()[timeline.target];
        const BoneData& setup = *bone.data;
        if (key >= 0)
            Sample(timeline, key, time, v);
        switch (timeline.type) {
            case TimelineType::Rotate:
                // Keys are offsets from the setup pose: a setup rotation of 30 with a key of 15
                // gives 45. Scale multiplies instead, so its neutral value is 1, not 0.
                bone.rotation = setup.rotation + (key < 0 ? 0 : v[0]);
                break;
            case TimelineType::Translate:
                bone.x = setup.x + (key < 0 ? 0 : v[0]);
                bone.y = setup.y + (key < 0 ? 0 : v[1]);
                break;
            case TimelineType::Scale:
                bone.scaleX = setup.scaleX * (key < 0 ? 1 : v[0]);
                bone.scaleY = setup.scaleY * (key < 0 ? 1 : v[1]);
                break;
            default:
                break;
        }
    }
}

void Animation::ResetToSetupPose(Skeleton& skeleton) const {
    for (const Timeline& timeline : timelines) {
        switch (timeline.type) {
            case TimelineType::Rotate: {
                Bone& bone = skeleton.Bones()[timeline.target];
                bone.rotation = bone.data->rotation;
                break;
            }
            case TimelineType::Translate: {
                Bone& bone = skeleton.Bones()[timeline.target];
                bone.x = bone.data->x;
                bone.y = bone.data->y;
                break;
            }
            case TimelineType::Scale: {
                Bone& bone = skeleton.Bones()[timeline.target];
                bone.scaleX = bone.data->scaleX;
                bone.scaleY = bone.data->scaleY;
                break;
            }
            case TimelineType::Color: {
                Slot& slot = skeleton.Slots()[timeline.target];
                slot.color = slot.data->color;
                break;
            }
            case TimelineType::Attachment: {
                Slot& slot = skeleton.Slots()[timeline.target];
                slot.attachment = skeleton.GetAttachment(timeline.target, slot.data->attachment);
                break;
            }
        }
    }
}

}  // namespace skeleton
