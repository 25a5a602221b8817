#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace jade {

class Material;
class RenderTarget;
class Texture;
struct Shader;

inline constexpr uint32_t ALL_LAYERS = ~0u;

constexpr uint32_t layerMask(int layer) {
    return 1u << layer;
}

/// What a camera wipes before it draws.
enum class CameraClear {
    Sky,  ///< to the `Skybox` on its node, or to `background` without one
    Color,
    Depth,  ///< draws over what earlier cameras drew
    Nothing,
};

/// Looks along its node's z, whatever the node's scale, and fills the screen. Screen points are pixels from the
/// bottom-left corner; their z is the distance in front of the camera.
class Camera : public Cloned<Camera> {
public:
    /// The running cameras, by rising depth.
    static const std::vector<Camera*>& all();
    /// The first running camera that draws this layer, or null.
    static Ref<Camera> forLayer(int layer);

    bool orthographic = false;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// From top to bottom, in degrees.
    float fieldOfView = 60;
    /// May be negative for an orthographic camera.
    float nearClip = 0.3f;
    float farClip = 1000;
    /// A camera of higher depth draws later.
    float depth = 0;
    uint32_t cullingMask = ALL_LAYERS;
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0, 1};
    /// Draws into this in place of the screen.
    Ref<RenderTarget> target;
    /// Draws every mesh, line and particle with this in place of its material's shader.
    const Shader* replacementShader = nullptr;

    bool sees(int layer) const { return (cullingMask & layerMask(layer)) != 0; }
    Vec2 pixelSize() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToScreen(Vec3 worldPoint) const;
    Vec3 screenToWorld(Vec3 screenPoint) const;
    /// Starts on the near plane.
    Ray screenRay(Vec2 screenPoint) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// World units that a pixel covers at this distance.
    float pixelSpan(float distance) const;
};

/// On a camera's node: what shows where nothing is drawn. The material's texture is a panorama, zenith at the top.
class Skybox : public Cloned<Skybox> {
public:
    Ref<Material> material;
};

/// On a camera's node: reworks the picture once that camera has drawn, earlier cameras' work included. Several run in
/// the order in which they were added.
class ImageEffect : public Component {
public:
    /// Has to fill `destination` (null: the window), with `Renderer::blit`. Must not change the scene.
    virtual void processImage(Texture& source, RenderTarget* destination) = 0;
};

}  // namespace jade
