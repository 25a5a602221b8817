#pragma once

#include "engine/render/image.h"

namespace jade {

class Material;
class QuadSource;
class RenderTarget;
class Texture;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Vertex buffers sent to the GPU; none in a frame in which nothing changed.
    int bufferUploads = 0;
    /// Meshes, lines and particle systems that lay outside a camera's view.
    int culled = 0;
};

/// Draws what the cameras see, with OpenGL ES 3.0. Until `start` is called rendering is off: nothing is drawn, and
/// everything else (textures, materials, cameras, animation, particles, picking) works all the same.
class Renderer {
public:
    /// Takes the current GL context. Throws an `Error` when it is not OpenGL ES 3.
    static void start();
    /// Call before the context is destroyed.
    static void stop();
    static bool isStarted();

    /// Draws every enabled camera, by rising depth, on the window's back buffer at `Screen::size()`.
    static void renderFrame();
    /// Draws the scene as it now stands and returns the picture, leaving the window alone. Black with rendering off.
    static Image capture();
    /// Of the last frame or capture.
    static const RenderStats& stats();

    /// Whether skinned models cast their shapes on the flat ground of a map. Off at first.
    static inline bool castsShadows = false;

    /// The source has to stay until it is replaced; null for none.
    static void setQuadSource(QuadSource* source);

    /// For image effects: fills `destination` (null: the window) with `source`, through `material` when there is one.
    static void blit(Texture& source, RenderTarget* destination, const Material* material = nullptr);
};

}  // namespace jade
