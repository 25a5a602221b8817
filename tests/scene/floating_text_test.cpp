/*
 * Shows battle numbers and checks the glyphs laid out, the path and final look of each motion, and
 * the choice of a free angle, then checks the looping sprite effect put on a button. The fixture
 * starts a scene and builds a small atlas with known sprite sizes, so that positions can be worked
 * out by hand. Time passes only through FrameLoop::advance, which makes the state at a given
 * millisecond repeatable.
 */
#include <gtest/gtest.h>

#include "engine/loop/frame_loop.h"
#include "engine/render/texture.h"
#include "scene/effects/effect_2d_utils.h"
#include "scene/effects/effect_text.h"
#include "support/drawing.h"
#include "support/logs.h"
#include "support/scene.h"
#include "widgets/sprite_animation.h"

namespace jade {
namespace {

struct FloatingText : testing::Test {
    FloatingText() {
        test::startScene();
        // A static shared by all texts, so it is set before each test. The paths below depend on
        // it: a start at y 20 less 150 gives the -130 that ANGLE 90 and DRIFT reach.
        EffectText::moveLength = 150;
    }

    // The position is set before Show because the motions start from it. The returned node stays
    // readable after the text has gone inactive.
    Ref<Node> show(int64_t number, int dir, int motion) {
        const Ref<EffectText> text = EffectText::Request();
        text->node()->setLocalPosition({10, 20, 0});
        text->Show(number, dir, atlas, "crit", "none", "n", motion);
        return text->node();
    }

    Ref<Atlas> atlas =
        make<Atlas>("battle", Texture::coverage(99, 99),
                    Atlas::Sprites{{"crit", {{}, {50, 41}}}, {"n1", {{}, {10, 30}}}, {"n2", {{}, {20, 30}}}});
};

TEST_F(FloatingText, GlyphsCloseUpOnOneBaseline) {
    const auto describe = [](const Ref<Node>& text) {
        std::string glyphs;
        for (const Ref<Node>& slot : text->children()) {
            const Vec3 at = slot->localPosition();
            if (slot->activeSelf()) glyphs += fmt::format("{}@{},{} ", slot->get<Sprite>()->spriteName(), at.x, at.y);
        }
        return glyphs;
    };
    // Each glyph starts where the one before it ends: 0 + 50 for "crit", + 10 for "n1", + 20 for
    // "n2". The atlas has no "n9", so the 9 is left out and takes no room.
    EXPECT_EQ(describe(show(1921, 0, EffectText::FAST)), "crit@0,0 n1@50,-5 n2@60,-5 n1@80,-5 ");
    FrameLoop::advance(800);
    EXPECT_EQ(describe(show(-12, 0, EffectText::FAST)), "crit@0,0 ");
    EXPECT_EQ(EffectText::EffectCount(), "0/1/1");
    // Nineteen digits are the most an int64_t can have, so even the last slot must be in use.
    EXPECT_TRUE(show(1111111111111111111, 0, EffectText::FAST)->children().back()->activeSelf());
}

TEST_F(FloatingText, EachMotionTakesItsWayAndReturnsToThePool) {
    struct Case {
        int motion, dir, milliseconds;
        Vec2 then, end;
        float endAlpha;
    };
    // "then" is the place after the given milliseconds, "end" the place 1220 ms later. FAST 3, for
    // example, goes 180 left and 180 up from {10, 20} to {-170, 200}, then 90 more each way to
    // {-260, 290}.
    for (const Case& c : {Case{EffectText::ANGLE, 90, 500, {10, -130}, {10, -330}, 0.1f},
                          {EffectText::ANGLE, 180, 500, {-190, 20}, {-390, 20}, 0.1f},
                          {EffectText::FAST, 3, 500, {-170, 200}, {-260, 290}, 0.1f},
                          {EffectText::SLOW, 12, 800, {0, 0}, {0, 0}, 0.1f},
                          {EffectText::DRIFT, 9, 0, {10, 20}, {10, -130}, 0.3f},
                          {EffectText::SWELL, 6, 0, {10, 20}, {10, 290}, 0.3f}}) {
        const Ref<Node> text = show(0, c.dir, c.motion);
        FrameLoop::advance(c.milliseconds);
        EXPECT_LT(glm::distance(Vec2(text->localPosition()), c.then), 0.1) << c.dir;
        EXPECT_TRUE(text->activeSelf());
        FrameLoop::advance(1220);
        EXPECT_LT(glm::distance(Vec2(text->localPosition()), c.end), 0.1) << c.dir;
        EXPECT_FLOAT_EQ(text->get<Widget>()->alpha(), c.endAlpha);
        EXPECT_FLOAT_EQ(text->localScale().x, c.motion == EffectText::SWELL ? 0.7f : 1);
        EXPECT_FALSE(text->activeSelf());
    }
}

TEST_F(FloatingText, ATakenAngleStepsOnUntilItsTimeIsUp) {
    EffectText::SetSeperateAngle(350, 100);
    FrameLoop::advance(780);
    // 350 is taken, and the next step of 10 wraps round from 360 to 0. At 800 ms the hold is over
    // and 350 is given again.
    EXPECT_EQ(EffectText::GetSeperateAngle(350), 0);
    FrameLoop::advance(20);
    EXPECT_EQ(EffectText::GetSeperateAngle(350), 350);
    // With all 36 angles set, the search must still end, and it gives back the angle asked for.
    for (int angle = 0; angle < 360; angle += 10) EffectText::SetSeperateAngle(angle, 0);
    EXPECT_EQ(EffectText::GetSeperateAngle(40), 40);
}

TEST(FrameEffect, IsAddedOnceOverItsParentsSprite) {
    const Ref<Atlas> atlas = test::smallAtlas();
    const Ref<Node> button = Node::create("button");
    button->add<Sprite>()->setDepth(4);
    const Ref<SpriteAnimation> glow = Effect2DUtils::CreateUIEffect(button, atlas, "fx_", 220, 90, 3, 4);
    // The second call finds the effect by its prefix under the same parent. Its size of 1 by 1 is
    // not applied: the width below is still 220, and the depth is the button's 4 plus 10.
    EXPECT_EQ(Effect2DUtils::CreateUIEffect(button, atlas, "fx_", 1, 1), glow);
    FrameLoop::advance(120);
    const Ref<Sprite> sprite = button->at<Sprite>("fx_");
    EXPECT_EQ(std::tuple(sprite->depth(), sprite->width(), sprite->spriteName()), std::tuple(14, 220, "fx_2"));
    EXPECT_FALSE(Effect2DUtils::CreateUIEffect(nullptr, Effect2DName::fx_qiandao));
    EXPECT_TRUE(test::logged("param 'parent' is null"));
}

}  // namespace
}  // namespace jade
