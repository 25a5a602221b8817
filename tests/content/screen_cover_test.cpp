#include "core/game_main.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "support/layout_bundles.h"
#include "support/ui.h"
#include "widgets/input/hit_area.h"
#include "widgets/widget.h"

#include <vector>

namespace jade {
namespace {

/// A template's widget as wide or as high as this spans the whole window that way: behind a whole window, across its
/// top, or taking the taps that miss a box on it.
constexpr glm::ivec2 SCREEN_WIDE{3200, 1800};

/// The child indices that lead from a layout's root to each such widget, for finding it again in a copy.
void coversIn(const Ref<Node>& node, std::vector<size_t>& way, std::vector<std::vector<size_t>>& found) {
    if (const Ref<Widget> widget = node->get<Widget>(); widget && way.size() > 0) {
        if (glm::any(glm::greaterThanEqual(widget->size(), SCREEN_WIDE))) found.push_back(way);
    }
    for (size_t child = 0; child < node->children().size(); ++child) {
        way.push_back(child);
        coversIn(node->children()[child], way, found);
        way.pop_back();
    }
}

struct Cover {
    std::string layout;
    Ref<Node> node;
    /// Which ways it spans.
    glm::bvec2 spans;
};

/// The screen's pixels that the widget spans, lower left and upper right.
std::pair<Vec2, Vec2> pixelsOf(const Widget& widget) {
    return {Vec2(GameMain::uiCamera->worldToScreen(widget.worldPoint(Pivot::BottomLeft))),
            Vec2(GameMain::uiCamera->worldToScreen(widget.worldPoint(Pivot::TopRight)))};
}

// The layouts are drawn for a landscape screen, but whatever stands behind a whole window (the dialog mask, the black
// fade, a full-screen dialog's ground) or dims the screen and takes the taps that miss a box must reach every edge of
// a window of any shape, a tall phone held upright (3413 units high) or a very wide monitor, at the start and after
// the window changed its shape; and the band of a dialog's header must reach both sides. A strip left over shows what
// lies behind, and its taps go there.
TEST(Layouts, WhatCoversTheScreenReachesEveryEdgeOfAnyShape) {
    test::startUI();
    std::vector<Cover> covers;
    test::forEachLayout([&](const std::string& name, const Ref<Node>& layout) {
        std::vector<size_t> way;
        std::vector<std::vector<size_t>> found;
        coversIn(layout, way, found);
        if (found.empty()) return;
        // Placed as a panel is placed when it opens: centred on the screen.
        const Ref<Node> copy = layout->clone(GameMain::GameDialogUI);
        if (const Ref<Widget> root = copy->get<Widget>()) copy->setLocalPosition({-root->localRect().center(), 0});
        for (const std::vector<size_t>& path : found) {
            Ref<Node> node = copy;
            for (const size_t child : path) node = node->children()[child];
            for (Node* above = node.get(); above; above = above->parent()) above->setActive(true);
            covers.push_back({name, node, glm::greaterThanEqual(node->get<Widget>()->size(), SCREEN_WIDE)});
        }
    });
    ASSERT_GT(covers.size(), 30u);
    for (const glm::ivec2& shape : {glm::ivec2(720, 1280), glm::ivec2(3840, 1080), glm::ivec2(1280, 720)}) {
        Screen::setSize(shape);
        test::settle();
        for (const Cover& cover : covers) {
            const auto [low, high] = pixelsOf(*cover.node->get<Widget>());
            const bool across = low.x <= 0.5f && high.x >= shape.x - 0.5f;
            const bool upright = low.y <= 0.5f && high.y >= shape.y - 0.5f;
            EXPECT_TRUE((across || !cover.spans.x) && (upright || !cover.spans.y))
                << shape.x << "x" << shape.y << ", " << cover.layout << ": " << cover.node->path() << " spans ("
                << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ")";
        }
    }
}

/// What the layouts are drawn for: a dialog of this size is the whole screen, behind which the mask stands.
constexpr Vec2 DESIGN_SIZE{1920, 1080};
/// The story's line of talk stands over the map while the story plays, and leaves the map to the player.
constexpr std::string_view MAP_FREE_BOX = "SituationDialog";

// A dialog drawn as a box over the scene takes the taps beside its box too, as a dimmed screen does: one that went
// through walked the hero away behind the box, or talked to whoever stood there.
TEST(Layouts, ABoxedDialogKeepsTheTapsBesideItsBox) {
    test::startUI();
    int boxes = 0;
    test::forEachLayout([&](const std::string& name, const Ref<Node>& layout) {
        const Ref<Widget> root = layout->get<Widget>();
        if (!name.ends_with("ialog") || name == MAP_FREE_BOX || !root) return;
        if (root->width() >= DESIGN_SIZE.x && root->height() >= DESIGN_SIZE.y) return;
        ++boxes;
        for (const glm::ivec2& shape : {glm::ivec2(2400, 1080), glm::ivec2(1280, 720)}) {
            Screen::setSize(shape);
            const Ref<Node> copy = layout->clone(GameMain::GameDialogUI);
            copy->setLocalPosition({-copy->get<Widget>()->localRect().center(), 0});
            test::settle();
            const Vec2 far = Vec2(shape) - 2.0f, middle = Vec2(shape) / 2.0f;
            for (const Vec2& point : {Vec2(2), far, Vec2(2, middle.y), Vec2(far.x, middle.y), Vec2(middle.x, 2)}) {
                const Ref<HitArea> hit = HitArea::at(point);
                EXPECT_TRUE(hit && hit->node()->isInside(copy.get()))
                    << shape.x << "x" << shape.y << ", " << name << ": a tap at (" << point.x << ", " << point.y
                    << ") goes to " << (hit ? hit->node()->path() : "the scene");
            }
            copy->destroy();
            test::settle();
        }
    });
    EXPECT_GT(boxes, 15);
}

}  // namespace
}  // namespace jade
