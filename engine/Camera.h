#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Math.h"

namespace engine {

class RenderTarget;

enum class CameraClear {
    SolidColor,  // fill the target with backgroundColor first
    Nothing,     // draw over what is there
};

// Orthographic camera looking down z at its node's world position; y up in the world.
class Camera : public Component {
  public:
    float orthographicSize = 9.6f;  // half the visible height in units; 9.6 shows the game's 19.2
    float depth = 0;                // cameras render in increasing depth
    uint32_t cullingMask = kMaskEverything;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::Black();
    RenderTarget* target = nullptr;  // null: the screen

    // World units to pixels of a target of that size (origin top-left, y down).
    Affine2 WorldToPixels(int targetWidth, int targetHeight) const;
    Vec2 ScreenToWorld(Vec2 pixel, int targetWidth, int targetHeight) const;
    Vec2 WorldToScreen(Vec2 world, int targetWidth, int targetHeight) const;
    // Width and height in units seen on a target of that size.
    Vec2 VisibleSize(int targetWidth, int targetHeight) const;
    float PixelsPerUnit(int targetHeight) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
