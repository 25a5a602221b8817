/*
 * Draws one sprite on a panel and reads its quads back through test::Drawing to check borders,
 * fills, flips and ink. Further tests take the atlas away, ask for a picture no atlas has and run
 * a frame animation. With the pivot at the bottom left the sprite starts at (0, 0), so expected
 * rectangles read as distances from that corner.
 */
#include "widgets/sprite.h"

#include <gtest/gtest.h>

#include "engine/loop/frame_loop.h"
#include "support/drawing.h"
#include "support/logs.h"
#include "widgets/panel.h"
#include "widgets/sprite_animation.h"

namespace jade {
namespace {

struct SpriteTest : testing::Test {
    SpriteTest() {
        node->add<Panel>();
        sprite->setPivot(Pivot::BottomLeft);
        sprite->setAtlas(atlas);
    }

    Ref<Atlas> atlas = test::smallAtlas();
    Ref<Node> node = Node::create("sprite");
    Ref<Sprite> sprite = node->add<Sprite>();
};

TEST_F(SpriteTest, BordersKeepTheirSizeUntilThereIsNoRoom) {
    sprite->setSpriteName("frame");
    const test::Drawing wide;
    ASSERT_EQ(wide.quads.size(), 9u);
    // Quads run row by row, so the fifth of nine is the centre: 100 less a border of 10 on both
    // sides.
    EXPECT_EQ(wide.quads[4].rect, (Rect{{10, 10}, {90, 90}}));
    EXPECT_LT(glm::distance(wide.quads[4].uv.min, Vec2(0.6f, 0.2f)), 1e-6f);

    // Two borders of 10 do not fit into 8 and shrink to 4 each. The middle column vanishes, which
    // leaves 2 by 3 quads.
    sprite->setWidth(8);
    const test::Drawing narrow;
    ASSERT_EQ(narrow.quads.size(), 6u);
    EXPECT_EQ(narrow.quads[1].rect, (Rect{{4, 0}, {8, 10}}));
}

TEST_F(SpriteTest, LinearFillsCutThePicture) {
    sprite->setSpriteName("plain");
    sprite->setFillAmount(0.25f);
    // The picture takes 0.1 by 0.2 of the atlas, with v falling towards its top. Left begins three
    // quarters in, at 0.1 * 0.75 = 0.075; Down keeps the top quarter, which begins at 0.2 * 0.25 =
    // 0.05.
    const std::tuple<SpriteFill, Rect, Vec2> cases[] = {
        {SpriteFill::Right, {{0, 0}, {25, 100}}, {0, 0.2f}},
        {SpriteFill::Left, {{75, 0}, {100, 100}}, {0.075f, 0.2f}},
        {SpriteFill::Down, {{0, 75}, {100, 100}}, {0, 0.05f}},
    };
    for (const auto& [fill, rect, uv] : cases) {
        sprite->setFill(fill);
        const auto quad = test::Drawing().quads.at(0);
        EXPECT_EQ(quad.rect, rect);
        EXPECT_LT(glm::distance(quad.uv.min, uv), 1e-6f);
    }
    // Comparisons with NaN are false, so a simple range check could let it through to the corners.
    sprite->setFillAmount(std::nanf(""));
    EXPECT_TRUE(test::Drawing().quads.empty());
}

TEST_F(SpriteTest, RadialFillsSweepFromTwelveOClock) {
    sprite->setSpriteName("plain");
    // 135 degrees, which in a square ends exactly at a lower corner: one whole quarter and half of
    // the next, hence two quads.
    sprite->setFillAmount(0.375f);
    for (const auto& [fill, x] : {std::pair(SpriteFill::Clockwise, 100), {SpriteFill::CounterClockwise, 0}}) {
        sprite->setFill(fill);
        const test::Drawing drawing;
        ASSERT_EQ(drawing.quads.size(), 2u);
        EXPECT_LT(glm::distance(drawing.quads[0].rect.max, Vec2(x, 100)), 1e-3f);
        // max is the outer corner here, not the larger coordinates, so its y can be 0.
        EXPECT_LT(glm::distance(drawing.quads[1].rect.max, Vec2(x, 0)), 1e-3f);
    }
}

TEST_F(SpriteTest, FlipsAndGrays) {
    sprite->setSpriteName("plain");
    sprite->makePixelPerfect();
    sprite->setFlip(true, false);
    sprite->SetGray();
    const auto quad = test::Drawing().quads.at(0);
    EXPECT_EQ(quad.rect, (Rect{{0, 0}, {10, 20}}));
    // The flip swaps u between the corners; v runs from 0.2 to 0 without it too.
    EXPECT_EQ(quad.uv, (Rect{{0.1f, 0.2f}, {0, 0}}));
    EXPECT_EQ(quad.ink, QuadInk::Gray);
}

TEST_F(SpriteTest, GoesBlankWithItsAtlasAndFindsThePictureInAnother) {
    sprite->setSpriteName("plain");
    EXPECT_EQ(test::Drawing().quads.size(), 1u);
    // The sprite does not keep the atlas alive, so dropping this reference is enough to blank it.
    atlas = nullptr;
    EXPECT_TRUE(test::Drawing().quads.empty());
    atlas = test::smallAtlas();
    EXPECT_EQ(test::Drawing().quads.size(), 1u);
}

TEST_F(SpriteTest, APictureThatStaysMissingIsAFault) {
    // Replaced before a frame runs, so the missing name is not reported.
    sprite->setSpriteName("passing");
    sprite->setSpriteName("plain");
    FrameLoop::advance(40);
    EXPECT_FALSE(test::faulted("no atlas"));
    sprite->setSpriteName("nowhere");
    FrameLoop::advance(40);
    EXPECT_TRUE(test::faulted("sprite: no atlas has the sprite \"nowhere\""));
}

TEST_F(SpriteTest, FramesRunInNumberOrderAndLoopOrStop) {
    const Ref<SpriteAnimation> animation = node->add<SpriteAnimation>();
    animation->setNamePrefix("fx_");
    FrameLoop::advance(20);
    // Sorted as text, fx_10 would come before fx_2. The fourth name shows the loop starting over.
    for (const char* frame : {"fx_1", "fx_2", "fx_10", "fx_1"}) {
        EXPECT_EQ(sprite->spriteName(), frame);
        FrameLoop::advance(100);
    }
    animation->loop = false;
    animation->snap = true;
    // Long enough to play the remaining frames and stop; snap has given the sprite its picture's
    // size.
    FrameLoop::advance(500);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(sprite->size(), glm::ivec2(30, 30));
}

}  // namespace
}  // namespace jade
