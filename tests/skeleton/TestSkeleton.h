#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "skeleton/SkeletonData.h"

// A small doll-like skeleton the tests build on. Skeleton pixels map 1:1 to screen pixels in the
// draw tests (100 pixels a unit on both sides).
//
//   root (0,0) ── body (0,50) ── arm (60,0) turned 90° ── hand (50,0)   => hand at (60,100), facing up
//
// Slots in draw order: back, body, hair, hat, hand. The default skin fills back, body and hand;
// part skins fill hair and hat; nothing fills "hat" unless a hat skin is worn.
inline constexpr const char* kTestSkeletonJson = R"json({
  "atlas": [
    {"file": "atlas.png", "regions": {
      "red": [0, 0, 16, 16], "green": [16, 0, 16, 16], "blue": [0, 16, 16, 16], "white": [16, 16, 16, 16]}},
    {"file": "parts/extra.png", "regions": {"yellow": [0, 0, 16, 16]}}
  ],
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 50},
    {"name": "arm", "parent": "body", "x": 60, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 50}
  ],
  "slots": [
    {"name": "back", "bone": "body", "attachment": "back"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "hair", "bone": "body", "color": "FF8080FF", "attachment": "hair"},
    {"name": "hat", "bone": "body", "color": [1, 1, 1], "attachment": "hat"},
    {"name": "hand", "bone": "hand", "attachment": "hand"}
  ],
  "skins": {
    "default": {
      "back": {"back": {"region": "blue", "width": 100, "height": 100}},
      "body": {"body": {"region": "white", "width": 40, "height": 40},
               "body_alt": {"region": "green", "width": 40, "height": 40}},
      "hand": {"hand": {"region": "green", "x": 20, "width": 20, "height": 10}}
    },
    "02_Hair/01": {"hair": {"hair": {"region": "red", "y": 30, "width": 30, "height": 10}}},
    "02_Hair/02": {"hair": {"hair": {"region": "green", "y": 30, "width": 30, "height": 10}}},
    "03_Hat/01": {
      "hat": {"hat": {"region": "yellow", "y": 60, "width": 40, "height": 20}},
      "hair": {"hair": {"region": "blue", "y": 30, "width": 30, "height": 10}}
    },
    "09_Hand/01": {"hand": {"hand": {"region": "red", "x": 20, "width": 20, "height": 10}}}
  },
  "animations": {
    "linear": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]}}},
    "stepped": {"bones": {"arm": {"rotate": [
      {"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 100}]}}},
    "bezier": {"bones": {"arm": {"rotate": [
      {"time": 0, "angle": 0, "curve": [0.3333333, 1, 0.6666667, 1]}, {"time": 1, "angle": 100}]}}},
    "ease": {"bones": {"arm": {"rotate": [
      {"time": 0, "angle": 0, "curve": [0.25, 0.1, 0.25, 1]}, {"time": 1, "angle": 100}]}}},
    "late": {"bones": {"arm": {"rotate": [{"time": 0.5, "angle": 40}, {"time": 1, "angle": 80}]}}},
    "move": {
      "bones": {"body": {
        "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 20, "y": -10}],
        "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2, "x": 3, "y": 0.5}]}},
      "slots": {
        "hair": {"color": [{"time": 0, "color": "FF0000FF"}, {"time": 2, "color": "0000FF80"}]},
        "body": {"attachment": [{"time": 0.5, "name": null}, {"time": 1, "name": "body_alt"},
                                {"time": 1.5, "name": "body"}]}}
    },
    "wave": {"bones": {"hand": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 30}]}}},
    "pose": {"bones": {"hand": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 45}]}}},
    "idle": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 5}, {"time": 2, "angle": -5}]}}}
  }
})json";

// The test skeleton without textures (no renderer needed).
inline std::shared_ptr<skeleton::SkeletonData> LoadTestSkeleton(
    const skeleton::SkeletonData::TextureLoader& loader = {}) {
    skeleton::SkeletonData::LoadResult result =
        skeleton::SkeletonData::LoadFromText(kTestSkeletonJson, ".", loader, "test.json");
    EXPECT_TRUE(result) << result.error;
    return result.data;
}
