// What a crowd costs the main thread: 200 figures that walk and play their clips.

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/data/bundle.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "support/paths.h"

namespace jade {
namespace {

constexpr int ACTORS = 200;
constexpr int COLUMNS = 20;
constexpr int FRAMES = 200;

double threadMicroseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

/// The mean time of a frame in which the crowd walks, and then `finish` runs.
double microsecondsAFrame(const Node& crowd, void (*finish)(const Node& crowd)) {
    double start = 0;
    // The first frame compiles shaders and uploads the mesh.
    for (int frame = -1; frame < FRAMES; ++frame) {
        if (frame == 0) start = threadMicroseconds();
        const Vec3 stride(0, 0, frame % 2 ? 0.02f : -0.02f);
        for (const Ref<Node>& actor : crowd.children()) actor->setLocalPosition(actor->localPosition() + stride);
        FrameLoop::step(1.0 / 60);
        finish(crowd);
    }
    return (threadMicroseconds() - start) / FRAMES;
}

void placeJoints(const Node& node) {
    node.worldMatrix();
    for (const Ref<Node>& child : node.children()) placeJoints(*child);
}

Ref<Node> makeCrowd() {
    const Ref<Node> figure = Bundle::fromFile(test::contentDir() + "/plain/actors/npc/bandit")->require<Node>("bandit");
    const Ref<Node> crowd = Node::create("crowd");
    for (int i = 0; i < ACTORS; ++i) {
        const Ref<Node> actor = figure->clone(crowd);
        actor->setLocalPosition({(i % COLUMNS - COLUMNS / 2) * 0.9f, 0, (i / COLUMNS - 4) * 1.6f});
        actor->get<Animation>()->play("run");
    }
    return crowd;
}

}  // namespace
}  // namespace jade

int main() {
    using namespace jade;
    const Window window({.offscreen = true});
    Renderer::start();
    const Ref<Camera> camera = Node::create("camera")->add<Camera>();
    camera->orthographic = true;
    camera->nearClip = -50;
    camera->node()->setLocalEulerAngles({30, 180, 0});
    const Ref<Node> crowd = makeCrowd();

    fmt::print("actors_200_posed_us {:.0f}\n", microsecondsAFrame(*crowd, placeJoints));
    // Without a GPU this includes the driver's work on every vertex.
    fmt::print("actors_200_drawn_us {:.0f}\n",
               microsecondsAFrame(*crowd, [](const Node&) { Renderer::renderFrame(); }));
    fmt::print("actors_200_draw_calls {}\n", Renderer::stats().drawCalls);
    fmt::print("actors_200_triangles {}\n", Renderer::stats().triangles);
    std::fflush(stdout);
    exitProcess(0);
}
