#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace jade {

class Camera;
class LineRenderer;
class Node;

/// Stands the awake stars, widgets, over points of a pet model in the UI 3D view, and joins them with a flowing
/// line, every frame, so that they follow the model as it turns. The line shows only while the models do. Add it to
/// the node that holds the stars.
class DrawStarsLine final : public Component {
public:
    static constexpr auto SHADER_LINE = "Tavel/Flow/FlowLight";
    static constexpr float LINE_WIDTH = 0.005f;

    /// Starts drawing: star i stands over point i. Lists of different lengths stop it.
    void SetModelNodeData(std::vector<Ref<Node>> points, std::vector<Ref<Node>> stars);

    /// The owner may clear it to stop the updates.
    bool isDraw = false;

    int nodeCount() const { return _nodeCount; }
    const Handle<LineRenderer>& lineRender() const { return mLineRender; }

private:
    void awake() override;
    void update() override;

    int _nodeCount = 0;
    std::vector<Handle<Node>> _ListModelNodePos;
    std::vector<Handle<Node>> _ListStarObject;
    Ref<Camera> mUI3DCamera;
    Ref<Camera> mUICamera;
    Handle<LineRenderer> mLineRender;
};

}  // namespace jade
