/*
 * Builds the doll's seven animations as one JSON object of bone and slot timelines. Each animation
 * function fills an AnimationBuilder, which turns key lists into JSON through Keys, and returns
 * its Build. Arm rotation and hand pictures sit on separate timelines, so their times have to
 * agree: SwapHand changes the hand while the arm is moving. DollAnimations then ties the results
 * to the names in AnimationTable by position alone.
 */
#include "DollAnimations.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "DollBody.h"
#include "DollRig.h"

namespace assetgen::doll {

using Json = nlohmann::ordered_json;

namespace {

// Rounds to three decimals, which keeps summed times tidy: four steps of 0.25 from 0.35 are
// written as 1.35 whatever tiny error the additions left.
double R2(double v) {
    return std::round(v * 1000) / 1000;
}

// Soft in and out between keys.
const Json& Ease() {
    static const Json curve = Json::array({0.42, 0, 0.58, 1});
    return curve;
}

// For a rotation only `value` counts. A scale key must give both values, since a missing `value2`
// is 0 and would flatten the bone's y.
struct Key {
    double time;
    double value;
    double value2 = 0;  // y of a translate
};

Json Keys(const std::vector<Key>& keys, const char* field, const char* field2 = nullptr) {
    Json out = Json::array();
    for (size_t i = 0; i < keys.size(); ++i) {
        Json k;
        k["time"] = R2(keys[i].time);
        if (field2) {
            k[field] = R2(keys[i].value);
            k[field2] = R2(keys[i].value2);
        } else {
            k[field] = R2(keys[i].value);
        }
        // The curve describes the way to the next key, so the last key has none.
        if (i + 1 < keys.size())
            k["curve"] = Ease();
        out.push_back(std::move(k));
    }
    return out;
}

// Collects timelines by bone and by slot. A second call for the same bone and channel, or for the
// same slot, replaces the earlier keys instead of adding to them, so a timeline has to be passed
// whole. Scale and Rotate on one bone live side by side.
class AnimationBuilder {
  public:
    AnimationBuilder& Rotate(const std::string& bone, std::vector<Key> keys) {
        bones_[bone]["rotate"] = Keys(keys, "angle");
        return *this;
    }
    AnimationBuilder& Translate(const std::string& bone, std::vector<Key> keys) {
        bones_[bone]["translate"] = Keys(keys, "x", "y");
        return *this;
    }
    AnimationBuilder& Scale(const std::string& bone, std::vector<Key> keys) {
        bones_[bone]["scale"] = Keys(keys, "x", "y");
        return *this;
    }
    // Attachment keys: an empty name hides the slot.
    AnimationBuilder& Show(const std::string& slot, std::vector<std::pair<double, std::string>> keys) {
        Json out = Json::array();
        for (auto& [t, name] : keys) {
            Json k;
            k["time"] = R2(t);
            k["name"] = name.empty() ? Json(nullptr) : Json(name);
            out.push_back(std::move(k));
        }
        slots_[slot]["attachment"] = std::move(out);
        return *this;
    }
    Json Build() const {
        Json a;
        a["bones"] = bones_.empty() ? Json::object() : bones_;
        a["slots"] = slots_.empty() ? Json::object() : slots_;
        return a;
    }

  private:
    Json bones_ = Json::object();
    Json slots_ = Json::object();
};

// The relaxed hands a pose replaces, with the names that bring them back.
const std::vector<std::string>& RelaxedRight() {
    // These serve as slot names and attachment names alike. Slots of both body poses are listed,
    // so an animation hides the relaxed right hand whichever pose is worn.
    static const std::vector<std::string> s = {"HAND_Pose01_01_R", "HAND_Pose01_02_R", "HAND_Pose02_R"};
    return s;
}
const std::vector<std::string>& RelaxedLeft() {
    static const std::vector<std::string> s = {"HAND_Pose01_01_L1", "HAND_Pose01_02_L1"};
    return s;
}

// Swaps hands: from `on` the relaxed hands hide and `slot` shows `name`; from `off` (if >= 0) back.
void SwapHand(AnimationBuilder& a, const std::vector<std::string>& relaxed, const std::string& slot,
              const std::string& name, double on, double off) {
    // With on 0.1 and off 1.73 a relaxed slot gets null at 0.1 and its own name at 1.73, while
    // `slot` gets the reverse at the same times, so the hands trade places without overlap or gap.
    for (const std::string& r : relaxed) {
        std::vector<std::pair<double, std::string>> keys = {{on, ""}};
        if (off >= 0)
            keys.push_back({off, r});
        a.Show(r, keys);
    }
    std::vector<std::pair<double, std::string>> keys = {{on, name}};
    if (off >= 0)
        keys.push_back({off, ""});
    a.Show(slot, keys);
}

// Channels have the same values at 0 and at 3, so the loop has no jump. Both left arms get keys,
// because either may be the one in use.
Json Idle() {
    AnimationBuilder a;
    a.Scale("torso", {{0, 1, 1}, {1.5, 1.004, 1.014}, {3, 1, 1}});
    a.Rotate("torso", {{0, 0}, {1.5, -0.8}, {3, 0}});
    a.Rotate("head", {{0, 0}, {0.75, 1.6}, {2.25, -1.6}, {3, 0}});
    a.Rotate("upperarm_R", {{0, 0}, {1.5, -2.2}, {3, 0}});
    a.Rotate("upperarm_L1", {{0, 0}, {1.5, 2.2}, {3, 0}});
    a.Rotate("forearm_R", {{0, 0}, {1.5, -2}, {3, 0}});
    a.Rotate("forearm_L1", {{0, 0}, {1.5, 2}, {3, 0}});
    a.Rotate("upperarm_L2", {{0, 0}, {1.5, 1.2}, {3, 0}});
    a.Rotate("pigtail_L", {{0, 0}, {1.0, 2.5}, {2.2, -1.5}, {3, 0}});
    a.Rotate("pigtail_R", {{0, 0}, {1.0, -2.5}, {2.2, 1.5}, {3, 0}});
    return a.Build();
}

// Wave with the right hand. `back` lowers the arm again at the end.
Json Wave(bool back) {
    AnimationBuilder a;
    const double up = 0.35;
    std::vector<Key> upper = {{0, 0}, {up, -128}};
    std::vector<Key> fore = {{0, 0}, {up, -34}};
    double t = up;
    // Four swings put forearm keys at 0.6, 0.85, 1.1 and 1.35 with -6, -34, -6 and -34. `t` stays
    // at 1.35 and times the closing keys of the other bones.
    for (int i = 0; i < 4; ++i) {
        t += 0.25;
        fore.push_back({t, i % 2 == 0 ? -6.0 : -34.0});
    }
    std::vector<Key> head = {{0, 0}, {up, 6}, {t, 5}};
    std::vector<Key> torso = {{0, 0}, {up, 2}, {t, 2}};
    std::vector<Key> left = {{0, 0}, {up, 9}, {t, 8}};
    std::vector<Key> pig = {{0, 0}, {up, 5}, {t, -2}};
    if (back) {
        // These lists reach 0 at 1.85. The relaxed hand returns at 1.73, just before the arm
        // arrives, so the change falls within the movement.
        const double end = t + 0.5;
        for (auto* k : {&upper, &fore, &head, &torso, &left, &pig}) k->push_back({end, 0});
        SwapHand(a, RelaxedRight(), "HAND_Anim01_R", kHandWave, 0.1, end - 0.12);
    } else {
        SwapHand(a, RelaxedRight(), "HAND_Anim01_R", kHandWave, 0.1, -1);
    }
    a.Rotate("upperarm_R", upper).Rotate("forearm_R", fore).Rotate("head", head).Rotate("torso", torso);
    a.Rotate("upperarm_L1", left).Rotate("pigtail_L", pig).Rotate("pigtail_R", pig);
    return a.Build();
}

// A peace sign beside the face, leaning into it.
Json Peace(bool back) {
    AnimationBuilder a;
    const double in = 0.4, hold = 1.3;
    std::vector<Key> upper = {{0, 0}, {in, -36}, {hold, -34}};
    std::vector<Key> fore = {{0, 0}, {in, -150}, {hold, -146}};
    std::vector<Key> head = {{0, 0}, {in, 8}, {hold, 7}};
    std::vector<Key> torso = {{0, 0}, {in, 3}, {hold, 3}};
    std::vector<Key> left = {{0, 0}, {in, 12}, {hold, 11}};
    std::vector<Key> leftFore = {{0, 0}, {in, 14}, {hold, 12}};
    std::vector<Key> hips = {{0, 0, 0}, {in, -4, 0}, {hold, -4, 0}};
    if (back) {
        const double end = hold + 0.5;
        for (auto* k : {&upper, &fore, &head, &torso, &left, &leftFore}) k->push_back({end, 0});
        hips.push_back({end, 0, 0});
        SwapHand(a, RelaxedRight(), "HAND_Anim02_R", kHandPeace, 0.2, end - 0.2);
    } else {
        SwapHand(a, RelaxedRight(), "HAND_Anim02_R", kHandPeace, 0.2, -1);
    }
    a.Rotate("upperarm_R", upper).Rotate("forearm_R", fore).Rotate("head", head).Rotate("torso", torso);
    a.Rotate("upperarm_L1", left).Rotate("forearm_L1", leftFore).Translate("hips", hips);
    return a.Build();
}

// A happy hop with both arms up; held, it ends on a thumbs-up; looping, it comes back down.
Json Yay(bool back) {
    AnimationBuilder a;
    // Root y counts upward here, unlike in the art: the doll dips to -10, rises to 46 at 0.42,
    // lands at 0.7, sinks to -6 at 0.8 and settles at 0.95. The hips go wider and shorter in the
    // dips, narrower and taller at the top.
    const double crouch = 0.15, top = 0.42, land = 0.7;
    a.Translate("root", {{0, 0, 0}, {crouch, 0, -10}, {top, 0, 46}, {land, 0, 0}, {land + 0.1, 0, -6}, {land + 0.25, 0, 0}});
    a.Scale("hips", {{0, 1, 1}, {crouch, 1.02, 0.97}, {top, 0.99, 1.02}, {land + 0.1, 1.02, 0.98}, {land + 0.25, 1, 1}});
    a.Rotate("upperarm_L1", back ? std::vector<Key>{{0, 0}, {top, 158}, {land + 0.5, 150}, {land + 1.0, 0}}
                                 : std::vector<Key>{{0, 0}, {top, 158}, {land + 0.5, 150}});
    a.Rotate("forearm_L1", back ? std::vector<Key>{{0, 0}, {top, 14}, {land + 1.0, 0}}
                                : std::vector<Key>{{0, 0}, {top, 14}, {land + 0.5, 10}});
    a.Rotate("head", back ? std::vector<Key>{{0, 0}, {top, -4}, {land + 0.5, 4}, {land + 1.0, 0}}
                          : std::vector<Key>{{0, 0}, {top, -4}, {land + 0.5, 5}});
    a.Rotate("pigtail_L", {{0, 0}, {top, -10}, {land, 8}, {land + 0.4, 0}});
    a.Rotate("pigtail_R", {{0, 0}, {top, 10}, {land, -8}, {land + 0.4, 0}});
    if (back) {
        const double end = land + 1.0;
        a.Rotate("upperarm_R", {{0, 0}, {top, -158}, {land + 0.5, -150}, {end, 0}});
        a.Rotate("forearm_R", {{0, 0}, {top, -14}, {end, 0}});
        SwapHand(a, RelaxedRight(), "HAND_Anim03_R", kHandYayR, 0.12, end - 0.15);
        SwapHand(a, RelaxedLeft(), "HAND_Anim03_L", kHandYayL, 0.12, end - 0.15);
    } else {
        // Down into a thumbs-up in front of the chest.
        const double thumb = land + 0.45;
        a.Rotate("upperarm_R", {{0, 0}, {top, -158}, {land, -150}, {thumb, -12}});
        a.Rotate("forearm_R", {{0, 0}, {top, -14}, {land, -10}, {thumb, 116}});
        SwapHand(a, RelaxedLeft(), "HAND_Anim03_L", kHandYayL, 0.12, -1);
        // The right hand passes through two shapes, which one SwapHand can't express, so its slots
        // are keyed one by one. The open hand shows from 0.12 to 0.9 and the thumb takes over at
        // that moment, while the arm is dropping between 0.7 and 1.15.
        for (const std::string& r : RelaxedRight()) a.Show(r, {{0.12, ""}});
        a.Show("HAND_Anim03_R", {{0.12, kHandYayR}, {land + 0.2, ""}});
        a.Show("HAND_Pose03_R", {{land + 0.2, kHandThumb}});
    }
    return a.Build();
}

}  // namespace

// The table needs at least seven names in this order: idle, the held wave, peace and yay, then the
// same three with the return. Reordering it would silently put a motion under another's name.
nlohmann::ordered_json DollAnimations() {
    const auto& names = AnimationTable();
    Json out = Json::object();
    out[names[0]] = Idle();
    out[names[1]] = Wave(false);
    out[names[2]] = Peace(false);
    out[names[3]] = Yay(false);
    out[names[4]] = Wave(true);
    out[names[5]] = Peace(true);
    out[names[6]] = Yay(true);
    return out;
}

}  // namespace assetgen::doll
