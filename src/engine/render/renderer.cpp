/*
 * Runs a frame: cameras with their own target first, then the screen cameras over one another on a
 * shared canvas, with each image effect run right after the camera on its node. While effects
 * remain, the canvas is a temporary target; after the last it is the real output. Window frames
 * and captures take this same path and differ only in that output. All of it hangs on one pipeline
 * that exists between `start` and `stop`, and without it calls return early or give a plain
 * result.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/camera_pass.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

constexpr Color32 BLACK{0, 0, 0};

/// What exists only while rendering is on.
struct Pipeline {
    // Has to stay above `pass`, which is built from it and must be destroyed before it.
    Gpu gpu;
    CameraPass pass{gpu};
    Ref<Material> copy = Material::withShader("Image/Copy");
    /// Those of this frame's screen cameras, in the order in which they run.
    std::vector<ImageEffect*> effects;
};

std::unique_ptr<Pipeline> pipeline;
QuadSource* quadSource = nullptr;

// Keeps the order of the cameras, and within one that of its components. `drawCameras` walks the
// list once, in step with the cameras, and relies on this.
void findEffects(const std::vector<Camera*>& cameras, std::vector<ImageEffect*>& effects) {
    effects.clear();
    for (const Camera* camera : cameras) {
        if (camera->target) continue;
        for (const Ref<Component>& component : camera->node()->components()) {
            auto* effect = dynamic_cast<ImageEffect*>(component.get());
            if (effect && effect->running()) effects.push_back(effect);
        }
    }
}

void drawCamera(const Camera& camera, RenderTarget* target) {
    pipeline->gpu.setTarget(target, true);
    guarded("drawing a camera", [&] { pipeline->pass.draw(camera, quadSource); });
}

void runEffect(ImageEffect& effect, Texture& source, RenderTarget* destination) {
    if (!guarded("an image effect", [&] { effect.processImage(source, destination); })) {
        // The source holds all that was drawn so far, so a failed effect passes it on unchanged
        // rather than losing the picture.
        Renderer::blit(source, destination);
    }
    // Cameras that follow draw on this picture, where depth left from earlier could hide what they
    // draw.
    pipeline->gpu.clearDepth();
}

/// Cameras draw straight on `output` (null: the window), except those whose work an image effect has yet to read.
void drawCameras(RenderTarget* output) {
    Gpu& gpu = pipeline->gpu;
    gpu.stats = {};
    const std::vector<Camera*>& cameras = Camera::all();
    // These go first so that screen cameras can show their targets as textures with this frame's
    // content.
    for (const Camera* camera : cameras) {
        if (camera->target) drawCamera(*camera, camera->target.get());
    }

    std::vector<ImageEffect*>& effects = pipeline->effects;
    findEffects(cameras, effects);
    auto effect = effects.begin();
    const auto nextDraft = [&] {
        return effect == effects.end() ? TemporaryTarget() : TemporaryTarget(Screen::size());
    };
    TemporaryTarget draft = nextDraft();
    const auto canvas = [&] { return draft.get() ? draft.get() : output; };

    gpu.setTarget(canvas(), true);
    gpu.clearColor({0, 0, 0, 1});
    gpu.clearDepth();
    for (const Camera* camera : cameras) {
        if (camera->target) continue;
        drawCamera(*camera, canvas());
        while (effect != effects.end() && (*effect)->node() == camera->node()) {
            ImageEffect& current = **effect++;
            // `effect` has moved on already, so the new draft is empty after the last effect and
            // `canvas` then gives the output. With two effects, the first reads draft A and writes
            // draft B, and the second reads B and writes the output.
            const TemporaryTarget source = std::exchange(draft, nextDraft());
            runEffect(current, *source, canvas());
        }
    }
}

}  // namespace

void Renderer::start() {
    // Starting again thus replaces the old pipeline before the new one makes its objects.
    stop();
    pipeline = std::make_unique<Pipeline>();
}

void Renderer::stop() {
    pipeline.reset();
    GlObject::abandonAll();
}

bool Renderer::isStarted() {
    return pipeline != nullptr;
}

void Renderer::renderFrame() {
    if (!pipeline) return;
    drawCameras(nullptr);
    TemporaryTarget::trimPool();
}

Image Renderer::capture() {
    if (!pipeline) return Image::filled(Screen::width(), Screen::height(), BLACK);
    const TemporaryTarget picture(Screen::size());
    drawCameras(picture.get());
    // An effect may have left another target bound, and the pixels are read from the current one.
    pipeline->gpu.setTarget(picture.get(), false);
    return pipeline->gpu.readPixels();
}

const RenderStats& Renderer::stats() {
    static const RenderStats none;
    return pipeline ? pipeline->gpu.stats : none;
}

void Renderer::setQuadSource(QuadSource* source) {
    quadSource = source;
}

void Renderer::blit(Texture& source, RenderTarget* destination, const Material* material) {
    if (!pipeline) return;
    Gpu& gpu = pipeline->gpu;
    gpu.setTarget(destination, false);
    gpu.beginPass({.time = shaderTime()});
    // The state is the copy's even under a given material. "Tavel/WaterWaveEffect" would blend by
    // its own state, but here it replaces what the destination held.
    gpu.drawScreenQuad(
        {.material = material ? material : pipeline->copy.get(), .texture = &source, .state = pipeline->copy->state()});
}

}  // namespace jade
