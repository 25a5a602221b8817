/*
 * Checks the camera's shake, the image effects laid over its picture, and the render state that a
 * blending mode gives a material. The shake is followed through the camera's position as frames
 * advance. The effects are added to one small scene and judged by pixels read back from a capture,
 * since their results exist nowhere else.
 */
#include <gtest/gtest.h>

#include "engine/loop/frame_loop.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/template/template_reader.h"
#include "scene/camera/camera_shake.h"
#include "scene/camera/distortion_effects.h"
#include "scene/materials/material_utils.h"
#include "support/gl.h"

namespace jade {
namespace {

TEST(CameraShake, SwingsEverMoreWeaklyAndComesHome) {
    const Ref<Node> camera = Node::create("camera");
    camera->setLocalPosition({0, 5, 0});
    const Ref<CameraShake> shake = make<CameraShake>(camera);
    shake->StartShakeBy({0, 0.3f, 0}, 0.6f, 0.5f, 5);
    // Asked for during a running shake, this one must be ignored; otherwise the heights below
    // would jump by 9.
    shake->StartShakeBy({9, 9, 9}, 1, 9, 1);
    // Five swings in 0.5 s take 100 ms each. The offsets from 5 are 0.3, -0.18, 0.18 and -0.108: a
    // downward swing is 0.6 of the upward one before it, and the next upward swing keeps that
    // size.
    for (const float height : {5.3f, 4.82f, 5.18f, 4.892f}) {
        FrameLoop::advance(100);
        EXPECT_NEAR(camera->localPosition().y, height, 1e-3);
    }
    FrameLoop::advance(120);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(camera->localPosition(), Vec3(0, 5, 0));

    shake->StartShakeBy();
    FrameLoop::advance(40);
    shake->ShakeOver();
    FrameLoop::advance(40);
    EXPECT_EQ(camera->localPosition(), Vec3(0, 5, 0));
}

/// A screen of 128 x 128, white to the right of x 96.
struct ImageEffects : testing::Test {
    ImageEffects() { test::startRendering({128, 128}); }

    // Renders anew on each call, so changes to an effect show at once. Green is enough, as the
    // scene is black and white.
    static int brightnessAt(int x, int y = 64) { return Renderer::capture().at(x, y).g; }

    // Size 1 shows y from -1 to 1, so a unit is 64 pixels. The first mesh begins at x 0.5, which
    // is pixel 64 + 32 = 96. The second covers the upper half on layer 15, which this camera does
    // not draw; it serves as the distortion's mask.
    Ref<Node> camera = TemplateReader::read(R"(<template>
        <camera size="1" near="-1" layers="0"/>
        <material name="white" shader="Unlit/Transparent"/>
        <node position="1 0 0" scale="1 2 1"><mesh material="white"/></node>
        <node position="0 0.5 0" scale="2 1 1" layer="15"><mesh material="white"/></node></template>)",
                                            "test.prefab")
                           ->clone();
};

TEST_F(ImageEffects, BlursSoftenAnEdgeAndPassItOnWithoutAShader) {
    const Ref<RadialBlurEffect> radial = camera->add<RadialBlurEffect>();
    radial->blurFactor = 0.1f;
    // The list is built before the first pass, so both blurs are on the camera then. Each pass
    // switches one off, which leaves the second blur alone in the second pass and a sharp edge at
    // the end.
    for (const Ref<MaterialImageEffect>& blur : {Ref<MaterialImageEffect>(radial), {camera->add<BlurEffect>()}}) {
        EXPECT_GT(brightnessAt(100), 40);
        EXPECT_LT(brightnessAt(100), 220);
        blur->curShader = nullptr;
    }
    EXPECT_EQ(brightnessAt(96), 255);
    EXPECT_EQ(brightnessAt(95), 0);
}

TEST_F(ImageEffects, ARippleDisturbsOnlyWhatItsRingPasses) {
    const Image calm = Renderer::capture();
    const Ref<WaterWaveEffect> wave = camera->add<WaterWaveEffect>();
    wave->waveSpeed = 1;
    wave->totalFactor = 5;
    wave->PlayTouchWaterWaveEffectAt({64, 32});
    // The touch is given in pixels and stored as a share of the screen: 64 / 128 and 32 / 128.
    EXPECT_EQ(wave->startPos(), Vec2(0.5f, 0.25f));
    FrameLoop::advance(300);
    EXPECT_FALSE(Renderer::capture().pixels == calm.pixels);
    // By now the ring has left the picture, which must equal the calm one pixel for pixel.
    FrameLoop::advance(2000);
    EXPECT_TRUE(Renderer::capture().pixels == calm.pixels);
}

TEST_F(ImageEffects, DistortionStaysUnderItsMask) {
    const Ref<DistortEffect> distort = camera->add<DistortEffect>();
    distort->DistortStrength = 0.1f;
    // Pixel 90 is black by itself. Row 20 lies under the mask and draws white in from the right;
    // row 108 does not.
    EXPECT_EQ(brightnessAt(90, 20), 255);
    EXPECT_EQ(brightnessAt(90, 108), 0);
    distort->destroyNow();
    // A camera that the effect had kept for its mask would show up in this count.
    EXPECT_EQ(Camera::all().size(), 1u);
}

TEST_F(ImageEffects, PassingThroughFollowsItsCurvesAndEndsCalm) {
    const Ref<PassthoughEffect> pass = camera->add<PassthoughEffect>();
    pass->scaleCurve.keys = {{0, 0}, {1, 1}};
    pass->StartPassThoughEffect();
    FrameLoop::advance(2000);
    EXPECT_NEAR(pass->distortFactor, 0.1, 1e-3);
    EXPECT_EQ(brightnessAt(90), 255);
    FrameLoop::advance(2100);
    EXPECT_EQ(brightnessAt(90), 0);
}

TEST(RenderingMode, SetsHowAMaterialBlends) {
    using enum BlendFactor;
    const Ref<Material> material = Material::withShader("Tavel/Mesh/MeshStandard");
    // One material passes through the modes in turn, so a mode must also undo the last one:
    // Transparent has to clear the keyword that Cutout set, and Opaque has to turn depth writing
    // back on.
    for (const auto& [mode, expected] :
         {std::pair(RenderingMode::Fade, std::tuple(SrcAlpha, OneMinusSrcAlpha, false, 3000, false)),
          {RenderingMode::Cutout, {One, Zero, true, 2450, true}},
          {RenderingMode::Transparent, {One, OneMinusSrcAlpha, false, 3000, false}},
          {RenderingMode::Opaque, {One, Zero, true, 2000, false}}}) {
        MateriaSetter::SetMaterialRenderingMode(*material, mode);
        const RenderState& state = material->state();
        EXPECT_EQ(std::tuple(state.source, state.destination, state.depthWrite, state.queue,
                             material->hasKeyword("_ALPHATEST_ON")),
                  expected);
    }
}

}  // namespace
}  // namespace jade
