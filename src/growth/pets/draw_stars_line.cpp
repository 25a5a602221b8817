#include "growth/pets/draw_stars_line.h"

#include "core/game_main.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

constexpr Color LINE_YELLOW{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

void DrawStarsLine::awake() {
    mUI3DCamera = GameMain::ui3DCamera;
    mUICamera = GameMain::uiCamera;
    mLineRender = node()->get<LineRenderer>();
    if (!mLineRender) mLineRender = node()->add<LineRenderer>();
    LineRenderer& line = *mLineRender;
    if (_nodeCount != 0) line.points.assign(static_cast<size_t>(_nodeCount), Vec3());
    if (Shader::find(SHADER_LINE)) line.setMaterial(Material::withShader(SHADER_LINE));
    line.startColor = line.endColor = LINE_YELLOW;
    line.startWidth = line.endWidth = LINE_WIDTH;
}

void DrawStarsLine::SetModelNodeData(std::vector<Ref<Node>> points, std::vector<Ref<Node>> stars) {
    isDraw = false;
    if (points.size() != stars.size()) return;
    _nodeCount = static_cast<int>(points.size());
    if (mLineRender) mLineRender->points.assign(points.size(), Vec3());
    _ListModelNodePos.assign(points.begin(), points.end());
    _ListStarObject.assign(stars.begin(), stars.end());
    isDraw = true;
}

void DrawStarsLine::update() {
    // The line is drawn by the UI camera after every widget, so it would stand over a window that covers the models;
    // it belongs to the model and hides with it.
    if (mLineRender && mUI3DCamera && mLineRender->enabled() != mUI3DCamera->enabled()) {
        mLineRender->setEnabled(mUI3DCamera->enabled());
    }
    if (!isDraw || _ListModelNodePos.empty() || !mUI3DCamera || !mUICamera) return;
    for (size_t i = 0; i < _ListModelNodePos.size(); ++i) {
        // A model that went back to its pool takes its nodes along; the stars stay where they were.
        const Ref<Node> point = _ListModelNodePos[i].lock();
        if (!point || point->isDestroyed()) break;
        const Vec3 onScreen = mUI3DCamera->worldToScreen(point->position());
        const Vec3 at = mUICamera->screenToWorld(onScreen);
        if (const Ref<Node> star = _ListStarObject[i].lock()) star->setPosition(at);
        if (mLineRender && i < mLineRender->points.size()) mLineRender->points[i] = at;
    }
}

}  // namespace jade
