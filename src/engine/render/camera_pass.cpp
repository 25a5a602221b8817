/*
 * Draws what one camera sees. `draw` sets the uniforms, clears, draws the widgets, then collects
 * the visible drawables as items, one for each usable material slot, and sorts them. Items without
 * a mesh have their quads gathered into one stream. The ground goes first, then the shadows that
 * fall on it, then everything else. The steps share `view_`, `items_` and `jointRows_`, which are
 * filled anew for each camera, so their order matters.
 */
#include "engine/render/camera_pass.h"

#include <algorithm>

#include "engine/loop/clock.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

/// Up to here queues are solid, and sorted to save state changes.
constexpr int LAST_SOLID_QUEUE = 2500;
/// Shaders get a time that wraps, because a float would grow too coarse.
constexpr double TIME_PERIOD = 3600;

/// Where the shadow of a point at height 1 falls, along x and z: the way of those painted on the maps.
const Vec2 SHADOW_REACH(-0.55f, 0.12f);
const Color SHADOW_COLOR(0.02f, 0.04f, 0.12f, 0.3f);
/// In clip space: behind everything else.
constexpr float SHADOW_DEPTH = 0.999f;

// The six planes of the view volume, taken from the view-projection matrix. A point is inside when
// -w <= x <= w in clip space, and likewise for y and z; each half of that is a sum or difference
// of two matrix rows. The planes are not of unit length, which is enough because only the sign of
// a distance is used.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[2 * axis] = rows[3] + rows[axis];
            planes_[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    bool touches(const Bounds& bounds) const {
        const Vec4 center(bounds.center(), 1);
        const Vec3 half = bounds.size() * 0.5f;
        for (const Vec4& plane : planes_) {
            // Tests the box's farthest point along the plane's normal. For the plane x >= 0, a
            // centre at -3 with a half size of 2 reaches -1 and is out; a half size of 4 reaches 1
            // and stays. A box near a corner may pass while outside, which costs only a needless
            // draw.
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
        return true;
    }

private:
    Vec4 planes_[6];
};

Viewpoint viewpointOf(const Camera& camera) {
    const glm::mat3 axes = glm::mat3_cast(camera.node()->rotation());
    return {camera.node()->position(), axes[0], axes[1], axes[2], camera.orthographic};
}

// Picks the two brightest lights whose mask shares a layer with the camera's, brightest first;
// with none, a fixed pair that turns with the camera is used.
void chooseLights(const Camera& camera, const Viewpoint& view, PassUniforms& pass) {
    const Light* chosen[2] = {};
    for (const Light* light : Roster<Light>::all()) {
        if (!(light->cullingMask & camera.cullingMask)) continue;
        for (const Light*& place : chosen) {
            // The swap carries the displaced light on to the next place. Intensities 1, 3, 2 give
            // (1), then (3, 1), then (3, 2). After filling an empty place `light` is null, hence
            // the first test.
            if (light && (!place || light->intensity > place->intensity)) std::swap(light, place);
        }
    }
    for (size_t i = 0; i < std::size(chosen) && chosen[i]; ++i) {
        pass.lightDirections[i] = -chosen[i]->node()->forward();
        pass.lightColors[i] = Vec3(chosen[i]->color) * chosen[i]->intensity;
    }
    if (chosen[0]) return;
    // A warm key light from the upper left, and a faint cool one from the other side.
    pass.lightDirections = {glm::normalize(view.up * 0.8f - view.right * 0.6f - view.forward),
                            glm::normalize(view.right + view.forward * 0.3f)};
    pass.lightColors = {Vec3(1, 0.96f, 0.86f), Vec3(0.14f, 0.18f, 0.28f)};
}

PassUniforms uniformsOf(const Camera& camera, const Viewpoint& view) {
    PassUniforms pass;
    pass.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    // A w of 0 marks a direction towards the viewer, the same for every point; a w of 1 marks the
    // eye's position.
    pass.eye = view.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1);
    pass.time = shaderTime();
    chooseLights(camera, view, pass);
    return pass;
}

Rect screenRectOf(const ClipRect& clip, const Camera& camera) {
    const Vec2 from = camera.worldToScreen(clip.from);
    const Vec2 to = camera.worldToScreen(clip.to);
    // Sorted afresh, because a turned camera can swap the corners on screen.
    return {glm::min(from, to), glm::max(from, to)};
}

}  // namespace

float shaderTime() {
    // Wrapped as a double before it is narrowed: 3725 seconds give 125.
    return static_cast<float>(std::fmod(Clock::time(), TIME_PERIOD));
}

CameraPass::CameraPass(Gpu& gpu)
    : gpu_(gpu),
      widgetMaterial_(Material::withShader("Tavel/Unlit/Transparent Colored")),
      shadowMaterial_(Material::withShader("Unlit/Transparent")) {}

void CameraPass::draw(const Camera& camera, QuadSource* widgets) {
    view_ = viewpointOf(camera);
    const PassUniforms pass = uniformsOf(camera, view_);
    gpu_.beginPass(pass);
    clear(camera);
    if (widgets) drawWidgets(camera, *widgets);

    collect(camera, pass.viewProjection);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.key() < b.key(); });
    // Comes after the sort, since it joins the quads of items that are neighbours in drawing
    // order.
    fillStream();
    // Relies on the sort having put the ground items in front.
    const auto standing = std::partition_point(items_.begin(), items_.end(),
                                               [](const Item& item) { return item.queue == RenderQueue::GROUND; });
    drawItems(camera, {items_.begin(), standing});
    if (Renderer::castsShadows && standing != items_.begin()) drawShadows(pass);
    drawItems(camera, {standing, items_.end()});
}

void CameraPass::clear(const Camera& camera) {
    if (camera.clear == CameraClear::Nothing) return;
    gpu_.clearDepth();
    if (camera.clear == CameraClear::Depth) return;
    gpu_.clearColor(camera.background);

    const Ref<Skybox> sky = camera.clear == CameraClear::Sky ? camera.node()->get<Skybox>() : nullptr;
    if (!sky || !sky->enabled() || !sky->material) return;
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    const float halfWidth = halfHeight * camera.pixelSize().x / camera.pixelSize().y;
    // Takes a corner (x, y) to right * halfWidth * x + up * halfHeight * y + forward, the
    // direction seen through that corner. The zero column makes the corner's own z irrelevant.
    const Mat4 cornersToDirections(Vec4(view_.right * halfWidth, 0), Vec4(view_.up * halfHeight, 0), Vec4(0),
                                   Vec4(view_.forward, 1));
    gpu_.drawScreenQuad({.material = sky->material.get(), .transform = cornersToDirections});
}

void CameraPass::drawWidgets(const Camera& camera, QuadSource& widgets) {
    widgetDraws_.clear();
    widgets.collectQuads(camera, widgetDraws_);
    for (const QuadDraw& draw : widgetDraws_) {
        const Material* material = draw.material ? draw.material : widgetMaterial_.get();
        // A copy, so that turning the depth test off leaves the material as it was for other
        // draws.
        RenderState state = material->state();
        state.depthTest = false;
        gpu_.setScissor(draw.clip ? std::optional(screenRectOf(*draw.clip, camera)) : std::nullopt);
        gpu_.drawQuads(
            *draw.buffer, draw.firstQuad, draw.quadCount,
            {.material = material,
             .texture = draw.texture,
             .state = state,
             .glyphs = draw.glyphs,
             .mask = draw.mask,
             .maskRect = {draw.maskRect.from.x, draw.maskRect.from.y, draw.maskRect.to.x, draw.maskRect.to.y},
             .tint = {1, 1, 1, draw.alpha},
             .transform = draw.transform});
    }
    // Otherwise the last widget's clip would also cut the meshes drawn next.
    gpu_.setScissor(std::nullopt);
}

namespace {

/// How many drawables ahead the walk of `collect` asks for the node that it will look at, and twice that for the
/// drawable: the drawables of a crowd and their nodes lie all over memory, and each would otherwise be waited for.
constexpr size_t NODES_AHEAD = 6;

void prefetchAhead(const std::vector<Drawable*>& drawables, size_t index) {
    // The drawable is fetched at twice the distance because the next line reads it, six steps
    // later, to find its node.
    if (index + 2 * NODES_AHEAD < drawables.size()) __builtin_prefetch(drawables[index + 2 * NODES_AHEAD]);
    if (index + NODES_AHEAD < drawables.size()) __builtin_prefetch(drawables[index + NODES_AHEAD]->node());
}

}  // namespace

void CameraPass::collect(const Camera& camera, const Mat4& viewProjection) {
    items_.clear();
    jointRows_.clear();
    const Frustum frustum(viewProjection);
    const int64_t frame = Clock::frameCount();
    const std::vector<Drawable*>& drawables = Roster<Drawable>::all();
    for (size_t index = 0; index < drawables.size(); ++index) {
        prefetchAhead(drawables, index);
        Drawable* drawable = drawables[index];
        if (!camera.sees(drawable->node()->layer())) continue;
        const Bounds bounds = drawable->worldBounds();
        if (bounds.empty()) continue;
        if (!frustum.touches(bounds)) {
            // Stamps the frame on the drawable. With several cameras it can be culled by one and
            // seen by another, and then carries both stamps.
            drawable->culledInFrame_ = frame;
            ++gpu_.stats.culled;
            continue;
        }
        drawable->seenInFrame_ = frame;
        const size_t firstItem = items_.size();
        for (int slot = 0; slot < drawable->materialCount(); ++slot) {
            const Material* material = drawable->slots_[slot].material.get();
            if (material && material->shader()) addItem(*drawable, slot, *material);
        }
        if (items_.size() == firstItem) continue;
        // The items of one drawable share its rows. They are kept as an offset and a count, since
        // the vector may move as it grows: with 40 rows present and 90 appended, the items get 40
        // and 90.
        const auto firstRow = static_cast<uint32_t>(jointRows_.size());
        drawable->appendJointRows(jointRows_);
        for (size_t i = firstItem; i < items_.size(); ++i) {
            items_[i].firstRow = firstRow;
            items_[i].rowCount = static_cast<uint32_t>(jointRows_.size()) - firstRow;
        }
    }
}

void CameraPass::addItem(const Drawable& drawable, int slot, const Material& material) {
    Item item{&drawable, &material,       drawable.meshFor(material), slot, material.renderQueue(), 0, 0,
              0,         drawable.serial_};
    // A slot beyond the mesh's parts has nothing to draw, and `drawItems` would index past the
    // end.
    if (item.mesh && static_cast<size_t>(slot) >= item.mesh->parts().size()) return;
    const Vec3 position = drawable.node()->position();
    if (item.queue < RenderQueue::GEOMETRY) {
        // Queues below GEOMETRY are folded into the one ground queue; the queue they had lives on
        // in `state`, and their height in `depth`.
        item.state = static_cast<uintptr_t>(std::exchange(item.queue, RenderQueue::GROUND));
        item.depth = position.y;
    } else if (item.queue <= LAST_SOLID_QUEUE) {
        // Items alike in shader features and mesh get equal values here, which brings them
        // together.
        item.order = static_cast<int>(material.features());
        item.state = reinterpret_cast<uintptr_t>(item.mesh);
    } else {
        item.order = drawable.sortingOrder;
        // The distance ahead is negated: 10 units away gives -10 and 2 units away gives -2, so the
        // farther item ranks lower and can be drawn first.
        item.depth = -glm::dot(position - view_.position, view_.forward);
    }
    items_.push_back(item);
}

// Writes the quads of the meshless items into one buffer, in drawing order. Neighbours with the
// same material become a run, whose whole range is held by its first item: 4 quads and then 6 are
// drawn as 10. A mesh ends the run, as it has to be drawn in between. Items of one material share
// a queue, so no run crosses from the ground to the rest.
void CameraPass::fillStream() {
    std::vector<QuadVertex>& vertices = stream_.edit();
    vertices.clear();
    Item* run = nullptr;
    for (Item& item : items_) {
        if (item.mesh) {
            run = nullptr;
            continue;
        }
        if (!run || run->material != item.material) {
            run = &item;
            run->firstQuad = stream_.quadCount();
        }
        item.drawable->appendQuads(item.slot, view_, vertices);
        run->quadCount = stream_.quadCount() - run->firstQuad;
    }
}

void CameraPass::drawItems(const Camera& camera, std::span<const Item> items) {
    for (const Item& item : items) {
        DrawStyle style{.material = item.material, .shader = camera.replacementShader};
        if (!item.mesh) {
            gpu_.drawQuads(stream_, item.firstQuad, item.quadCount, style);
            continue;
        }
        style.tint = item.drawable->tint;
        style.transform = item.drawable->node()->worldMatrix();
        style.jointRows = jointRowsOf(item);
        gpu_.drawMesh(*item.mesh, item.mesh->parts()[item.slot], style);
    }
}

void CameraPass::drawShadows(const PassUniforms& pass) {
    Mat4 ontoGround(1);
    // Flattens a point to the ground and slides it by its height: (0, 2, 0) lands on (-1.1, 0,
    // 0.24).
    ontoGround[1] = {SHADOW_REACH.x, 0, SHADOW_REACH.y, 0};
    // All at one depth, which only the first to reach a pixel passes: shadows that overlap are no darker.
    Mat4 atOneDepth(1);
    atOneDepth[2].z = 0;
    // Clip z becomes SHADOW_DEPTH * w, so the division by w leaves the same depth everywhere.
    atOneDepth[3].z = SHADOW_DEPTH;
    PassUniforms flattened = pass;
    flattened.viewProjection = atOneDepth * pass.viewProjection * ontoGround;

    gpu_.beginPass(flattened);
    gpu_.setDepthTiesPass(false);
    DrawStyle style{.material = shadowMaterial_.get(), .state = shadowMaterial_->state(), .tint = SHADOW_COLOR};
    // Without the write no depth would be recorded, and a second shadow on the same pixel would
    // darken it again.
    style.state->depthWrite = true;
    for (const Item& item : items_) {
        // Quads and see-through items cast no shadow; nor, by the test below, do meshes without
        // joint rows.
        if (!item.mesh || item.queue > LAST_SOLID_QUEUE) continue;
        style.jointRows = jointRowsOf(item);
        if (!style.jointRows.empty()) gpu_.drawMesh(*item.mesh, item.mesh->parts()[item.slot], style);
    }
    // This setting and the flattened uniforms outlast the method, so both are put back before the
    // standing items are drawn.
    gpu_.setDepthTiesPass(true);
    gpu_.beginPass(pass);
}

// The span points into `jointRows_` and holds only until the next `collect` refills it.
std::span<const Vec4> CameraPass::jointRowsOf(const Item& item) const {
    return std::span(jointRows_).subspan(item.firstRow, item.rowCount);
}

}  // namespace jade
