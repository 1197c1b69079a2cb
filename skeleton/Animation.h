#pragma once

#include <string>
#include <vector>

#include "skeleton/Attachment.h"

namespace skeleton {

class Skeleton;

// How a key moves to the next one.
struct Curve {
    enum class Type : uint8_t { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    // Bezier control points in (time, value) space from (0,0) to (1,1); cx1 and cx2 lie in 0..1.
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    // Fraction of the way to the next key's value at fraction `t` of the way to its time.
    float Evaluate(float t) const;
};

enum class TimelineType : uint8_t {
    Rotate,     // degrees added to the bone's setup rotation
    Translate,  // pixels added to the bone's setup position
    Scale,      // factors multiplying the bone's setup scale
    Color,      // the slot's colour
    Attachment  // the slot's attachment by name (always stepped)
};

// Keys of one property of one bone or slot.
struct Timeline {
    TimelineType type = TimelineType::Rotate;
    int target = 0;             // bone index, or slot index for Color and Attachment
    std::vector<float> times;   // non-decreasing
    std::vector<float> values;  // ValueCount() per key
    std::vector<Curve> curves;  // per key: how it moves to the next
    std::vector<NameId> names;  // Attachment keys; kNoName clears the slot

    int ValueCount() const;
    // Index of the last key at or before `time`, -1 before the first.
    int KeyAt(float time) const;
};

class Animation {
  public:
    std::string name;
    float duration = 0;  // time of the last key of any timeline
    std::vector<Timeline> timelines;

    // Poses what the timelines key at `time` (seconds into the animation, already wrapped or
    // clamped). Before a timeline's first key its property is at the setup pose; after the last
    // key the last value holds.
    void Apply(Skeleton& skeleton, float time) const;
    // Puts every property a timeline keys back to the setup pose.
    void ResetToSetupPose(Skeleton& skeleton) const;
};

}  // namespace skeleton
