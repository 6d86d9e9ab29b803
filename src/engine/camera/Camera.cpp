/*
 * Maps between the ground plane and screen pixels, and picks the camera to draw with. View takes a
 * snapshot of the object's position, the size and the current screen; both conversions use the
 * scale from PixelsPerUnit, so they undo each other on the ground.
 */
#include "engine/camera/Camera.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Engine {

float CameraView::SafeSize() const {
    return std::max(OrthographicSize, Camera::MinimumSize);
}

float CameraView::PixelsPerUnit() const {
    // A 720-pixel height at size 5 gives 720 / 10 = 72 pixels per unit; a height of 0 counts as 1,
    // keeping the scale above zero for the divisions.
    return float(std::max(1, ScreenHeight)) / (2 * SafeSize());
}

ScreenPoint CameraView::WorldToScreen(Vector3 world) const {
    const float ppu = PixelsPerUnit();
    return {ScreenWidth * 0.5f + (world.x - CenterX) * ppu, ScreenHeight * 0.5f - (world.z - CenterZ) * ppu};
}

Vector3 CameraView::ScreenToWorld(ScreenPoint screen) const {
    const float ppu = PixelsPerUnit();
    return {CenterX + (screen.X - ScreenWidth * 0.5f) / ppu, 0.0f,
            CenterZ - (screen.Y - ScreenHeight * 0.5f) / ppu};
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN, which fails every comparison, is replaced as well.
    if (!(size >= MinimumSize)) {
        Log::Warning("Camera size {} is below the minimum; using {}", size, MinimumSize);
        size = MinimumSize;
    }
    _orthographicSize = size;
}

CameraView Camera::View() const {
    const Vector3 position = GetGameObject().Position();
    return CameraView{position.x, position.z, _orthographicSize, AppInfo::ScreenWidth(),
                      AppInfo::ScreenHeight()};
}

Camera* Camera::Main() {
    for (Camera* camera : Tracked<Camera>::All()) {
        const GameObject& object = camera->GetGameObject();
        if (!camera->IsDestroying() && !object.IsDestroying() && object.ActiveInHierarchy()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace Engine
