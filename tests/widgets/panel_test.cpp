/*
 * Puts sprites, labels and textures under panels and checks what gets drawn: the order of quads,
 * the calls they share, alpha, clipping and how often batches are rebuilt. addSprite gives sprites
 * telling widths and drawn reads them back from a fresh test::Drawing, so an order can be written
 * as a list of numbers. The rebuild tests draw once to settle the batches and then compare Canvas
 * counters around a change. The last two tests resize the screen and run the frame loop before
 * they measure.
 */
#include "widgets/panel.h"

#include <gtest/gtest.h>

#include "engine/loop/frame_loop.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "support/drawing.h"
#include "widgets/anchor.h"
#include "widgets/draw/canvas.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"
#include "widgets/ui_root.h"

namespace jade {
namespace {

struct PanelTest : testing::Test {
    /// Told apart by its width.
    Ref<Sprite> addSprite(int width, const Ref<Node>& parent) {
        const Ref<Sprite> sprite = Node::create("sprite", parent)->add<Sprite>();
        sprite->setSpriteName("plain");
        sprite->setSize(width, 10);
        return sprite;
    }

    // One number per quad, in drawing order. A plain sprite is a single quad, so a number stands
    // for a sprite; a picture cut up by borders would give several.
    static std::vector<int> drawn() {
        std::vector<int> widths;
        for (const auto& quad : test::Drawing().quads) widths.push_back(static_cast<int>(quad.rect.size().x));
        return widths;
    }

    // Held for the whole test, since sprites go blank without their atlas. Below it, root has to
    // stand before panel, whose initializer uses it.
    Ref<Atlas> atlas = test::smallAtlas();
    Ref<Node> root = Node::create("root");
    Ref<Panel> panel = root->add<Panel>();
};

TEST_F(PanelTest, DrawsByPanelDepthThenWidgetDepthThenTreeOrder) {
    const Ref<Panel> inner = Node::create("inner", root)->add<Panel>();
    const auto one = addSprite(1, inner->node()), two = addSprite(2, root), three = addSprite(3, root);
    // At equal depth the inner panel draws after the outer one, so its sprite comes last although
    // it was created first.
    EXPECT_EQ(drawn(), (std::vector{2, 3, 1}));
    three->node()->setSiblingIndex(0);
    EXPECT_EQ(drawn(), (std::vector{3, 2, 1}));
    three->setDepth(1);
    // The panel's depth is compared before the widgets' depths, so at -1 its sprite goes ahead of
    // both others.
    inner->setDepth(-1);
    EXPECT_EQ(drawn(), (std::vector{1, 2, 3}));
    EXPECT_LT(one->drawOrder(), two->drawOrder());
    EXPECT_LT(two->drawOrder(), three->drawOrder());
}

TEST_F(PanelTest, FollowsWidgetsAndPanelsThatComeGoAndMove) {
    const auto one = addSprite(1, root), two = addSprite(2, one->node()), three = addSprite(3, root);
    EXPECT_EQ(drawn(), (std::vector{1, 2, 3}));
    // The new panel takes over one and its child two, which now draw after the outer panel's
    // three.
    const Ref<Panel> late = one->node()->add<Panel>();
    EXPECT_EQ(drawn(), (std::vector{3, 1, 2}));
    // Outside the late panel's node, two belongs to the outer panel again, behind three in the
    // tree.
    two->node()->setParent(root);
    EXPECT_EQ(drawn(), (std::vector{3, 2, 1}));
    late->destroy();
    three->node()->setActive(false);
    EXPECT_EQ(drawn(), (std::vector{1, 2}));
    // The clone is appended after two and must outlive its source, which turns the order into 2,
    // 1.
    one->node()->clone(root);
    one->node()->destroyNow();
    EXPECT_EQ(drawn(), (std::vector{2, 1}));
    root->destroyNow();
    EXPECT_TRUE(drawn().empty());
}

TEST_F(PanelTest, AlphaFadesAllBelow) {
    const auto parent = addSprite(1, root), child = addSprite(2, parent->node());
    const Ref<Panel> inner = Node::create("inner", child->node())->add<Panel>();
    const auto deep = addSprite(3, inner->node());
    panel->setAlpha(0.5f);
    parent->setAlpha(0.5f);
    const test::Drawing drawing;
    // The quad holds the parent sprite's half alone, 0.5 * 255 rounded to 128. The panel's alpha
    // travels with the call instead.
    EXPECT_EQ(drawing.quads.at(1).color.a, 128);
    EXPECT_EQ(drawing.calls.at(0).alpha, 0.5f);
    // The inner panel hangs below the faded sprite, so its call takes both factors: 0.5 * 0.5.
    EXPECT_EQ(drawing.calls.at(1).alpha, 0.25f);
    EXPECT_EQ(deep->finalAlpha(), 0.25f);
    parent->setAlpha(0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(PanelTest, ClipsIntersectAndStandStillWhileScrolling) {
    panel->setClipRegion(Rect{{-50, -50}, {50, 50}});
    const Ref<Panel> inner = Node::create("inner", root)->add<Panel>();
    inner->setClipRegion(Rect{{0, -20}, {80, 20}});
    addSprite(2, inner->node());
    addSprite(4, inner->node())->node()->setLocalPosition({0, -300, 0});
    // The sprite at y -300 lies below the window, which ends at -20, and is left out.
    EXPECT_EQ(drawn(), (std::vector{2}));

    // Moving the node up by 300 and the clip offset down by as much scrolls the content while the
    // window stays in place.
    inner->node()->setLocalPosition({0, 300, 0});
    inner->setClipOffset({0, -300});
    // The outer clip ends at x 50 and cuts the inner window's 80 there, so a point at 60 does not
    // show.
    EXPECT_EQ(inner->worldClip(), (Rect{{0, -20}, {50, 20}}));
    EXPECT_FALSE(inner->shows({60, 0, 0}));
    EXPECT_EQ(drawn(), (std::vector{4}));
    // Asked about the clipping panel itself, the bounds take in its content: sprites 10 high at y
    // 0 and -300 give -305 to 5.
    EXPECT_EQ(widgetBounds(inner->node(), inner->node()), (Rect{{-2, -305}, {2, 5}}));
    // Seen from the root, the inner panel counts as its window, not cut by the outer clip.
    EXPECT_EQ(widgetBounds(root.get(), root.get()), (Rect{{0, -20}, {80, 20}}));
}

TEST_F(PanelTest, AClipTextureLiesOverThePanelsOwnWindow) {
    panel->setClipRegion(Rect{{-50, -50}, {50, 50}});
    const Ref<Panel> inner = Node::create("inner", root)->add<Panel>();
    inner->node()->setLocalPosition({10, 0, 0});
    inner->setClipRegion(Rect{{-20, -20}, {20, 20}});
    inner->setClipTexture(Texture::fromImage(Image::filled(2, 2, {}), "mask"));
    addSprite(2, inner->node());
    addSprite(4, root);
    const test::Drawing drawing;
    ASSERT_EQ(drawing.calls.size(), 2u);
    EXPECT_EQ(drawing.calls.at(0).mask, nullptr) << "the outer panel has none";
    EXPECT_EQ(drawing.calls.at(1).mask, inner->clipTexture().get());
    // The node stands at x 10, so a region from -20 to 20 reaches from -10 to 30 in the world.
    EXPECT_EQ(drawing.calls.at(1).maskRect.from, Vec3(-10, -20, 0));
    EXPECT_EQ(drawing.calls.at(1).maskRect.to, Vec3(30, 20, 0));
    inner->setClipRegion(std::nullopt);
    EXPECT_EQ(test::Drawing().calls.at(1).mask, nullptr) << "a panel that does not clip masks nothing";
}

TEST_F(PanelTest, SpritesAndLabelsShareACallAndOnlyChangesRebuild) {
    Ref<Label> label;
    for (int i = 0; i < 10; ++i) {
        label = Node::create("label", addSprite(10, root)->node())->add<Label>();
        label->setText("一");
    }
    // Builds everything once, so that the counts below show later changes only.
    EXPECT_EQ(test::Drawing().calls.size(), 1u);
    // Meshes built, batches built and batches whose quads were only shifted.
    const auto rebuilt = [] {
        // A copy, so that it keeps the old numbers while the frame and the drawing raise the
        // counters.
        const Canvas::Stats before = Canvas::instance().stats();
        FrameLoop::advance(20);
        test::Drawing();
        const Canvas::Stats& after = Canvas::instance().stats();
        return glm::ivec3(after.meshesBuilt - before.meshesBuilt, after.batchesBuilt - before.batchesBuilt,
                          after.batchesShifted - before.batchesShifted);
    };
    // The text stays the same, and the panel's alpha goes with the call, so no quad has to be
    // written.
    label->setText("一");
    panel->setAlpha(0.5f);
    EXPECT_EQ(rebuilt(), glm::ivec3(0, 0, 0));
    label->node()->setLocalPosition({1, 0, 0});
    EXPECT_EQ(rebuilt(), glm::ivec3(0, 0, 1)) << "a move leaves the quads where they are, and shifts them";
    label->node()->setLocalScale({2, 2, 1});
    EXPECT_EQ(rebuilt(), glm::ivec3(0, 1, 0)) << "a scale writes them again";
    label->setText("二");
    EXPECT_EQ(rebuilt(), glm::ivec3(1, 1, 0));
}

TEST_F(PanelTest, MovedWidgetsAreShiftedUntilWhatTheyOverlapChanges) {
    const Ref<Sprite> first = addSprite(10, root);
    const Ref<TextureWidget> picture = Node::create("picture", root)->add<TextureWidget>();
    picture->setMainTexture(Texture::fromImage(Image::filled(1, 1, {})));
    picture->setSize(8, 8);
    picture->node()->setLocalPosition({100, 0, 0});
    const Ref<Sprite> last = addSprite(20, root);
    last->node()->setLocalPosition({200, 0, 0});
    // The last sprite does not touch the picture, so it may be drawn ahead of it and join the
    // first sprite's call.
    EXPECT_EQ(drawn(), (std::vector{10, 20, 8})) << "the two sprites share a call";
    const auto built = [] { return Canvas::instance().stats().batchesBuilt; };
    const int64_t before = built();

    // Both moves keep last clear of the picture: it spans 20 around x 150.7, the picture 8 around
    // 100. The drawing order stays valid, so shifting is enough.
    root->setLocalPosition({0.3f, 1000, 0});
    last->node()->setLocalPosition({150.7f, -3.1f, 0});
    const test::Drawing shifted;
    EXPECT_EQ(built(), before);
    ASSERT_EQ(shifted.quads.size(), 3u);
    // In drawing order rather than tree order, to match the quads.
    const Ref<Widget> order[] = {first, last, picture};
    for (size_t quad = 0; quad < 3; ++quad) {
        const Rect want = order[quad]->rectIn(nullptr);
        // Shifted quads carry rounding from the added distance, hence the tolerance; quads written
        // anew are compared exactly further down.
        EXPECT_LT(glm::distance(shifted.quads[quad].rect.min, want.min), 1e-3f) << quad;
        EXPECT_LT(glm::distance(shifted.quads[quad].rect.max, want.max), 1e-3f) << quad;
    }

    last->node()->setLocalPosition({100, 0, 0});
    EXPECT_EQ(drawn(), (std::vector{10, 8, 20})) << "over the picture, it is drawn after it";
    EXPECT_EQ(built(), before + 1);
    const Rect over = last->rectIn(nullptr);
    EXPECT_EQ(test::Drawing().quads.at(2).rect, over) << "written again, where it is";

    // Without the picture between them both sprites fit one call again, which costs the second
    // rebuild.
    picture->node()->setActive(false);
    EXPECT_EQ(test::Drawing().calls.size(), 1u);
    last->node()->setLocalPosition({-40.2f, 7, 0});
    const test::Drawing alone;
    EXPECT_EQ(built(), before + 2) << "one call takes its widgets wherever they go";
    EXPECT_LT(glm::distance(alone.quads.at(1).rect.min, last->rectIn(nullptr).min), 1e-3f);
}

TEST_F(PanelTest, MergesCallsOnlyAcrossWhatDoesNotOverlap) {
    const Ref<Atlas> marks = test::smallAtlas();
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<Node> frame = addSprite(10, root)->node();
        // Frames 10 wide at steps of 10 touch without overlapping, so the three slots can be drawn
        // together.
        frame->setLocalPosition({slot * 10, 0, 0});
        const Ref<TextureWidget> icon = Node::create("icon", frame)->add<TextureWidget>();
        icon->setMainTexture(Texture::fromImage(Image::filled(1, 1, {})));
        icon->setSize(8, 8);
        addSprite(2, frame)->setAtlas(marks);
    }
    // One call for the frames, three for the icons, which have a texture each, and one for the
    // marks.
    EXPECT_EQ(test::Drawing().calls.size(), 5u);
    EXPECT_EQ(drawn(), (std::vector{10, 10, 10, 8, 8, 8, 2, 2, 2}));
    // Reaching from -20 to 20, it lies over parts of all three slots and has to be drawn after
    // them.
    addSprite(40, root);
    EXPECT_EQ(drawn().back(), 40);
}

TEST_F(PanelTest, TheRootKeepsWhatWasOnTheScreenOnIt) {
    Screen::setSize({1000, 500});
    root->add<UIRoot>();
    const Ref<Sprite> cover = addSprite(1, root);
    const Ref<Anchor> anchor = cover->node()->add<Anchor>();
    anchor->targetScreen();
    anchor->surround({});
    // The wide screen keeps the height of 500 and shows 3000 * 500 / 1000 = 1500 across; the
    // square one keeps the width of 1000 and shows 1000 down. With twice the height in view, y 250
    // falls from 1 to 0.5 in the world.
    const std::tuple<glm::ivec2, Vec2, glm::ivec2> cases[] = {
        {{1000, 500}, {2, 1}, {1000, 500}}, {{3000, 1000}, {2, 1}, {1500, 500}}, {{400, 400}, {1, 0.5f}, {1000, 1000}}};
    for (const auto& [screen, corner, covered] : cases) {
        Screen::setSize(screen);
        FrameLoop::advance(20);
        EXPECT_LT(glm::distance(Vec2(root->toWorld({500, 250, 0})), corner), 1e-5f);
        EXPECT_EQ(cover->size(), covered);
    }
}

// A picture drawn for one shape of window, over a window of another: cut at two edges, never stretched.
TEST_F(PanelTest, ACoveringWidgetKeepsItsShapeOnEveryScreen) {
    Screen::setSize({1000, 500});
    root->add<UIRoot>();
    const Ref<Sprite> screen = addSprite(1, root);
    // Stretches over the whole screen and serves as the measure for the picture.
    const Ref<Anchor> stretching = screen->node()->add<Anchor>();
    stretching->targetScreen();
    stretching->surround({});
    const Ref<Sprite> picture = addSprite(200, root);
    picture->setSize(200, 100);
    // Off centre at first, so the test also shows that covering brings the picture to the middle.
    picture->node()->setLocalPosition({-300, 40, 0});
    const Ref<Anchor> covering = picture->node()->add<Anchor>();
    covering->targetScreen();
    covering->cover();
    // The picture is 2 to 1. At 3000 by 1000 the root shows 1500 by 500 and the width decides:
    // 1500 by 750. At 400 by 400 it shows 1000 by 1000 and the height decides: 2000 by 1000.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {{{1000, 500}, {1000, 500}},
                                                       {{3000, 1000}, {1500, 750}},
                                                       {{400, 400}, {2000, 1000}},
                                                       {{1200, 500}, {1200, 600}}};
    for (const auto& [size, covered] : cases) {
        Screen::setSize(size);
        FrameLoop::advance(20);
        const Rect whole = screen->rectIn(root.get());
        const Rect drawn = picture->rectIn(root.get());
        EXPECT_EQ(picture->size(), covered) << size.x << "x" << size.y;
        EXPECT_LT(glm::distance(drawn.center(), whole.center()), 1e-3f) << size.x << "x" << size.y;
        // True when an edge of the picture lies inside the screen by more than rounding.
        const bool bare = glm::any(glm::greaterThan(drawn.min, whole.min + 1e-3f)) ||
                          glm::any(glm::lessThan(drawn.max, whole.max - 1e-3f));
        EXPECT_FALSE(bare) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace jade
