/*
 * Maps between world units and target pixels for an orthographic view, and keeps the camera in its
 * scene's list while it is enabled. Both point conversions use the same matrix, one of them
 * inverted, so a change to WorldToPixels carries over to both.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

float Camera::PixelsPerUnit(int targetHeight) const {
    // A half height of 9.6 on a target 1920 pixels high gives 1920 / 19.2 = 100. A size of zero or
    // less gives 0, which collapses the world onto the target's centre.
    return orthographicSize > 0 ? static_cast<float>(targetHeight) / (2 * orthographicSize) : 0.0f;
}

Affine2 Camera::WorldToPixels(int targetWidth, int targetHeight) const {
    const float scale = PixelsPerUnit(targetHeight);
    const Vec2 eye = GetNode().Position().xy();
    const float halfW = static_cast<float>(targetWidth) / 2, halfH = static_cast<float>(targetHeight) / 2;
    // Pixel rows grow downwards, world y grows upwards.
    return {scale, 0, 0, -scale, halfW - eye.x * scale, halfH + eye.y * scale};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, int targetWidth, int targetHeight) const {
    return WorldToPixels(targetWidth, targetHeight).Inverse().Apply(pixel);
}

Vec2 Camera::WorldToScreen(Vec2 world, int targetWidth, int targetHeight) const {
    return WorldToPixels(targetWidth, targetHeight).Apply(world);
}

Vec2 Camera::VisibleSize(int targetWidth, int targetHeight) const {
    if (targetHeight <= 0)
        return {};
    const float height = 2 * orthographicSize;
    return {height * static_cast<float>(targetWidth) / static_cast<float>(targetHeight), height};
}

void Camera::OnEnable() {
    GetScene().Cameras().push_back(this);
}

void Camera::OnDisable() {
    auto& list = GetScene().Cameras();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
