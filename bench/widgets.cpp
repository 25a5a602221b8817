// What the widgets cost: 2,000 sprites and labels at rest, and 200 name plates on the move.

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/drawing.h"
#include "widgets/draw/canvas.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"

namespace {

/// Of the main thread; the GL driver has threads of its own.
thread_local int64_t allocations = 0;

}  // namespace

// Counts what the calling thread allocates through new, in the whole program; each thread has its
// own counter.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form needs replacing too, since all this memory comes from malloc.
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace jade {
namespace {

constexpr int FRAMES = 200;
constexpr int MOST_DRAW_CALLS = 4;
constexpr double FRAME_SECONDS = 1.0 / 60;

void addPlates(const Ref<Node>& root, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<Node> plate = Node::create("plate", root);
        // Forty plates to a row, in cells of 30 x 26 that leave a gap of 2 around sprites of 28 x
        // 24. Plate 41 is in column 1 of row 1, at -570, -304.
        plate->setLocalPosition({i % 40 * 30 - 600, i / 40 * 26 - 330, 0});
        const Ref<Sprite> sprite = plate->add<Sprite>();
        sprite->setSpriteName("frame");
        sprite->setSize(28, 24);
        const Ref<Label> label = Node::create("name", plate)->add<Label>();
        label->setEffect(TextEffect::Outline, {0, 0, 0, 1}, 2);
        label->setText(fmt::format("[6bff1b]侠客[-]{}", i));
    }
}

/// The mean time of a frame's work on the widgets, without the GPU's.
template <class F>
double microsecondsAFrame(F change) {
    std::vector<QuadDraw> draws;
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < FRAMES; ++frame) {
        change();
        FrameLoop::step(FRAME_SECONDS);
        // Clearing keeps the vector's memory, so later frames can fill it without growing it
        // again.
        draws.clear();
        // Gathers the quads without rendering them, which keeps drawing out of the time.
        Canvas::instance().collect(ALL_LAYERS, draws);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / FRAMES;
}

bool measureAtRest(const Ref<Node>& root) {
    addPlates(root, 1000);
    const auto frame = [] {
        FrameLoop::step(FRAME_SECONDS);
        Renderer::renderFrame();
    };
    // Two frames let the new widgets build their meshes and buffers reach their size. The third is
    // the one that is judged.
    frame();
    frame();
    // A copy, because the later call gives a reference to the counters, and both states are needed
    // for the difference.
    const Canvas::Stats before = Canvas::instance().stats();
    allocations = 0;
    frame();
    // Taken at once, before printing can allocate anything.
    const int64_t allocated = allocations;
    const Canvas::Stats& after = Canvas::instance().stats();
    const int64_t rebuilt = after.meshesBuilt - before.meshesBuilt + after.batchesBuilt - before.batchesBuilt;

    const int calls = Renderer::stats().drawCalls;
    fmt::print("widgets_2000_draw_calls {}\n", calls);
    fmt::print("widgets_idle_rebuilds {}\n", rebuilt + Renderer::stats().bufferUploads);
    fmt::print("widgets_idle_allocations {}\n", allocated);
    fmt::print("widgets_2000_idle_us {:.0f}\n", microsecondsAFrame([] {}));
    // A count of 0 fails as well: a scene that draws nothing would otherwise meet the budget.
    return calls > 0 && calls <= MOST_DRAW_CALLS && rebuilt == 0 && allocated == 0;
}

void measureOnTheMove(const Ref<Node>& root) {
    // Removes the 1,000 resting plates, so that the time covers the 200 moving ones.
    root->destroyChildren();
    addPlates(root, 200);
    fmt::print("widgets_200_moving_plates_us {:.0f}\n", microsecondsAFrame([&] {
                   for (const Ref<Node>& plate : root->children()) {
                       plate->setLocalPosition(plate->localPosition() + Vec3(0, 1, 0));
                   }
               }));
}

}  // namespace
}  // namespace jade

int main() {
    using namespace jade;
    const Window window({.offscreen = true});
    Renderer::start();
    const Ref<Camera> camera = Node::create("camera")->add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->nearClip = -1;
    camera->clear = CameraClear::Color;
    const Ref<Node> root = Node::create("root");
    root->add<UIRoot>();
    const Ref<Atlas> atlas = test::smallAtlas();

    const bool withinBudget = measureAtRest(root);
    measureOnTheMove(root);
    std::fflush(stdout);
    // The exit code reflects the widgets at rest; the time of the moving plates is printed without
    // a limit.
    exitProcess(withinBudget ? EXIT_SUCCESS : EXIT_FAILURE);
}
