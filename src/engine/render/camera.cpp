/*
 * Keeps the running cameras in a list and converts between world and screen points. Enabling and
 * disabling a camera edits the list, and `all` sorts it in place when it is asked for. Both
 * directions of the conversion rest on `pixelSpan`, so `screenToWorld` undoes `worldToScreen` for
 * a point in front of the camera.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

std::vector<Camera*> runningCameras;

}  // namespace

const std::vector<Camera*>& Camera::all() {
    // Depths change at any time. An insertion sort is stable, and free when they have not.
    for (size_t i = 1; i < runningCameras.size(); ++i) {
        for (size_t j = i; j > 0 && runningCameras[j]->depth < runningCameras[j - 1]->depth; --j) {
            std::swap(runningCameras[j], runningCameras[j - 1]);
        }
    }
    return runningCameras;
}

Ref<Camera> Camera::forLayer(int layer) {
    for (Camera* camera : all()) {
        if (camera->sees(layer)) return camera;
    }
    return nullptr;
}

void Camera::onEnable() {
    runningCameras.push_back(this);
}

void Camera::onDisable() {
    std::erase(runningCameras, this);
}

Vec2 Camera::pixelSize() const {
    return glm::max(target ? target->size() : Screen::size(), 1);
}

Mat4 Camera::viewMatrix() const {
    // The conjugate of a unit rotation is its inverse. A point is first moved relative to the
    // camera, then turned.
    return glm::translate(glm::mat4_cast(glm::conjugate(node()->rotation())), -node()->position());
}

Mat4 Camera::projectionMatrix() const {
    const float aspect = pixelSize().x / pixelSize().y;
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    const float halfWidth = orthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

float Camera::pixelSpan(float distance) const {
    // With a field of view of 60 and a distance of 10 the half height is 5.77, so on 1080 pixels
    // each covers 0.0107 units.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return 2 * halfHeight / pixelSize().y;
}

Vec3 Camera::worldToScreen(Vec3 worldPoint) const {
    const Vec3 local = glm::conjugate(node()->rotation()) * (worldPoint - node()->position());
    // The span is 0 for a point level with a perspective camera's eye; the middle of the screen
    // then stands in for a division by 0.
    const float span = pixelSpan(local.z);
    return {pixelSize() / 2.0f + (span != 0 ? Vec2(local) / span : Vec2()), local.z};
}

Vec3 Camera::screenToWorld(Vec3 screenPoint) const {
    const Vec3 local((Vec2(screenPoint) - pixelSize() / 2.0f) * pixelSpan(screenPoint.z), screenPoint.z);
    return node()->position() + node()->rotation() * local;
}

Ray Camera::screenRay(Vec2 screenPoint) const {
    const Vec3 origin = screenToWorld({screenPoint, nearClip});
    return {origin, orthographic ? node()->forward() : glm::normalize(origin - node()->position())};
}

}  // namespace jade
