#pragma once

#include <gtest/gtest.h>

#include "engine/base/callback.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "support/logs.h"
#include "support/pointer.h"
#include "widgets/layout/layout.h"
#include "widgets/ui_root.h"

namespace jade::test {

/// A screen of 1920 x 1080 with a layout in its middle, and a trace of what the controls report.
class ControlFixture : public testing::Test {
protected:
    static constexpr Vec2 MIDDLE{960, 540};

    ControlFixture() {
        const Ref<Camera> camera = Node::create("Camera")->add<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
        camera->nearClip = -10;
        root->add<UIRoot>();
    }

    /// Shows a clone, as the game does.
    Ref<Node> show(const std::string& elements) {
        const std::string xml = R"(<layout name="Sheet" size="1920 1080" pivot="center">)" + elements + "</layout>";
        return sheet = buildLayout(xml, "Sheet")->clone(root);
    }

    /// A listener that adds `word` to the trace.
    auto note(std::string word) {
        return unowned([this, word] { trace += (trace.empty() ? "" : " ") + word; });
    }
    std::string takeTrace() { return std::exchange(trace, {}); }

    Ref<Node> root = Node::create("UIRoot");
    Ref<Node> sheet;
    std::string trace;
};

}  // namespace jade::test
