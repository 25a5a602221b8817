#pragma once

#include <tuple>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/quads.h"

namespace jade {

class Gpu;
struct PassUniforms;

/// The seconds by which shaders scroll and ripple.
float shaderTime();

/// Draws what one camera sees on the current target: sky, widgets, then its drawables by render queue. Its lists are
/// kept from one camera to the next, so that a steady frame allocates nothing.
class CameraPass {
public:
    explicit CameraPass(Gpu& gpu);

    void draw(const Camera& camera, QuadSource* widgets);

private:
    /// One material slot of one drawable.
    struct Item {
        const Drawable* drawable;
        const Material* material;
        /// Null for geometry in `stream_`.
        Mesh* mesh;
        int slot;
        /// The sort key, most significant first.
        int queue;
        int order;
        float depth;
        uintptr_t state;
        uint32_t serial;
        uint32_t firstQuad = 0;
        uint32_t quadCount = 0;
        /// In `jointRows_`; none for a mesh that just follows its node.
        uint32_t firstRow = 0;
        uint32_t rowCount = 0;

        auto key() const { return std::tie(queue, order, depth, state, serial, slot); }
    };

    void clear(const Camera& camera);
    void drawWidgets(const Camera& camera, QuadSource& widgets);
    void collect(const Camera& camera, const Mat4& viewProjection);
    void addItem(const Drawable& drawable, int slot, const Material& material);
    void fillStream();
    void drawItems(const Camera& camera, std::span<const Item> items);
    void drawShadows(const PassUniforms& pass);
    std::span<const Vec4> jointRowsOf(const Item& item) const;

    Gpu& gpu_;
    Viewpoint view_;
    Ref<Material> widgetMaterial_;
    Ref<Material> shadowMaterial_;
    std::vector<QuadDraw> widgetDraws_;
    std::vector<Item> items_;
    /// The skins' joints of this pass, worked out once for both their shadows and themselves.
    std::vector<Vec4> jointRows_;
    /// The particles, lines and small quads of this pass, in world space.
    QuadBuffer stream_;
};

}  // namespace jade
