/*
 * Renders small scenes and reads single pixels back, next to tests of cameras, picking, materials
 * and images that need no picture. Scenes come from templates through show, which adds a set of
 * named materials. In the Drawing tests the view spans -1 to 1 on 100 pixels, so x lands on pixel
 * 50 + 50x and y, counted from the top, on 50 - 50y. Renderer statistics show whether draws were
 * merged, culled or uploaded again.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quads.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/template/template_reader.h"
#include "support/gl.h"
#include "support/logs.h"

namespace jade {
namespace {

using test::hasColor;

// Colours are opaque unless an alpha is given, and the default colour is opaque white.
constexpr Color32 RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, WHITE{};

/// Puts a template with some plain materials into the scene.
Ref<Node> show(const std::string& body) {
    const std::string materials = R"(
        <material name="solid" shader="Unlit/Transparent Cutout"/>
        <material name="lit" shader="Tavel/Mesh/MeshStandard"/>
        <material name="glass" shader="Unlit/Transparent"/>
        <material name="glow" shader="Mobile/Particles/Additive"/>
        <material name="ground" shader="Tavel/Map/StandardAndShadow"/>)";
    return TemplateReader::read("<template>" + materials + body + "</template>", "test.prefab")->clone();
}

Ref<Texture> corners() {
    // Row by row from the top: red and green above, blue and white below. Tests tell from these
    // four which way up a texture is and which texel was read.
    return Texture::fromImage({2, 2, {RED, GREEN, BLUE, WHITE}});
}

/// A screen of 100 x 100 that shows x and y from -1 to 1.
struct Drawing : testing::Test {
    Drawing() { test::startRendering({100, 100}); }

    Ref<Camera> camera = show(R"(<camera size="1" near="-10" far="10" layers="0"/>)")->get<Camera>();
};

TEST(Camera, ConvertsBetweenWorldAndScreenWithoutRendering) {
    Screen::setSize({800, 400});
    const Ref<Camera> camera = Node::create("camera")->add<Camera>();
    // The half turn makes the camera look along -z, with world +x on its left. Its scale, zero in
    // z, must not enter the conversion, or there would be no way back from the screen.
    camera->node()->setLocalTransform({1, 2, 10}, fromEuler({0, 180, 0}), {3, 3, 0});
    camera->fieldOfView = 90;
    camera->orthographicSize = 2;
    // The point lies 1 to the left, 1 up and 4 ahead. With orthographic size 2 a unit is 400 / 4 =
    // 100 pixels: 400 - 100 and 200 + 100. At 90 degrees and depth 4 the view is 8 high, so a unit
    // is 50 pixels: 350 and 250.
    for (const auto& [orthographic, screen] : {std::pair(true, Vec3(300, 300, 4)), {false, Vec3(350, 250, 4)}}) {
        camera->orthographic = orthographic;
        EXPECT_LT(glm::distance(camera->worldToScreen({2, 3, 6}), screen), 1e-3);
        EXPECT_LT(glm::distance(camera->screenToWorld(screen), Vec3(2, 3, 6)), 1e-4);
        const Ray ray = camera->screenRay(screen);
        // The cross product vanishes when the point lies on the line of the ray, wherever the ray
        // starts.
        EXPECT_LT(glm::length(glm::cross(ray.direction, Vec3(2, 3, 6) - ray.origin)), 1e-4);
    }
    EXPECT_EQ(Renderer::capture().width, 800);
}

TEST(Picking, FindsTheNearestRunningColliderOfTheLayers) {
    const Ref<Node> scene = show(R"(
        <node name="far" position="0 0 9"><collider size="2"/></node>
        <node name="near" position="3 0 5" rotation="0 90 0" scale="2" layer="3"><collider size="1 1 4"/></node>
        <node name="behind" position="0 0 -5"><collider/></node>)");
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(raycast(ray)->node->name(), "near");
    // Turned by 90 degrees, the box shows its short side to the ray: 1 * 2 = 2 deep around z 5, so
    // it begins at 4. Its long side, 4 * 2 = 8, reaches from x -1 to 7 and so crosses the ray.
    EXPECT_NEAR(raycast(ray)->distance, 4, 1e-4);
    EXPECT_EQ(raycast(ray, layerMask(0))->node->name(), "far");
    scene->at("near")->setActive(false);
    // The far box is 2 deep around z 9. At height 1.1 the next ray passes just above it.
    EXPECT_NEAR(raycast(ray)->point.z, 8, 1e-4);
    EXPECT_FALSE(raycast({{0, 1.1f, 0}, {0, 0, 1}}));
}

TEST(Material, OwnCopyLeavesTheTemplateAlone) {
    const Ref<Node> original = show(R"(<mesh material="lit"/>)");
    const Ref<Drawable> clone = original->clone()->get<Drawable>();
    EXPECT_EQ(clone->sharedMaterial(), original->get<Drawable>()->sharedMaterial());
    // Asking for material() gives this drawable a copy of its own, while sharedMaterial() stays
    // common to all clones. The alpha also decides the queue and the blending, in both directions.
    clone->material()->setFloat("_Alpha", 0.35f);
    EXPECT_EQ(clone->material()->renderQueue(), RenderQueue::TRANSPARENT);
    EXPECT_EQ(original->get<Drawable>()->sharedMaterial()->getFloat("_Alpha"), 1);
    clone->material()->setFloat("_Alpha", 1);
    EXPECT_FALSE(clone->material()->state().blends());
}

TEST(Image, SurvivesPngAndRefusesRubbish) {
    const Image image{2, 2, {RED, GREEN, BLUE, {1, 2, 3, 4}}};
    const std::string png = image.encodePng();
    EXPECT_EQ(Image::decode(png, "a").pixels, image.pixels);
    // The part outside the picture is cut away: x 1 to 6 leaves one column, y -1 to 1 leaves the
    // top row, so one pixel remains.
    EXPECT_EQ(image.crop(1, -1, 5, 2).pixels, std::vector{GREEN});
    for (const std::string& broken : {std::string(), png.substr(0, 40)}) {
        guarded("decode", [&] { Image::decode(broken, "icon.png"); });
        EXPECT_TRUE(test::faulted("icon.png"));
    }
}

TEST(Image, ReadsTheSizeFromTheHeaderAlone) {
    const std::string png = Image{3, 2, std::vector(6, RED)}.encodePng();
    // A marker segment, padding, then the frame header of a 5 x 2 picture; nothing after it is read.
    const std::string jpeg{"\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xff\xc2\x00\x11\x08\x00\x02\x00\x05\x03", 19};
    EXPECT_EQ(Image::sizeOf(png), glm::ivec2(3, 2));
    // The size of a PNG stands in bytes 16 to 23, so 24 bytes are enough, while the 20 bytes below
    // cut off the height.
    EXPECT_EQ(Image::sizeOf(png.substr(0, 24)), glm::ivec2(3, 2));
    EXPECT_EQ(Image::sizeOf(jpeg), glm::ivec2(5, 2));
    for (const std::string& rubbish : {std::string(), png.substr(0, 20), jpeg.substr(0, 14), std::string("GIF89a")}) {
        EXPECT_EQ(Image::sizeOf(rubbish), std::nullopt) << rubbish.size();
    }
}

TEST(Image, ATextureDecodedWithoutRenderingReadsItsPixelsOnlyWhenAsked) {
    const Ref<Texture> solid = Texture::decode(Image{3, 2, std::vector(6, RED)}.encodePng(), "solid.png");
    const Ref<Texture> clear = Texture::decode(Image{1, 2, {RED, {1, 2, 3, 4}}}.encodePng(), "clear.png");
    EXPECT_EQ(solid->size(), glm::ivec2(3, 2));
    EXPECT_TRUE(solid->isOpaque());
    EXPECT_EQ(clear->size(), glm::ivec2(1, 2));
    EXPECT_FALSE(clear->isOpaque());
    EXPECT_FALSE(guarded("decode", [] { Texture::decode("rubbish", "rubbish.png"); }));
    EXPECT_TRUE(test::faulted("rubbish.png"));
}

TEST_F(Drawing, EveryShaderCompilesWithAndWithoutItsFeatures) {
    const Ref<Material> material = show(R"(<mesh shape="cube"/>)")->get<Drawable>()->material();
    // The plain round must come first, because the texture set for the second one stays on the
    // material.
    for (const bool featured : {false, true}) {
        if (featured) material->setMainTexture(corners());
        for (const char* name : {"_IsUseFlow", "_IsNeedMaskFlow"}) material->setFloat(name, featured);
        for (const char* name : {"_ALPHATEST_ON", "_ALPHAPREMULTIPLY_ON"}) material->setKeyword(name, featured);
        for (const Shader& shader : Shader::all()) {
            material->setShader(&shader);
            Renderer::renderFrame();
            EXPECT_EQ(Renderer::stats().drawCalls, 1) << shader.name;
        }
    }
}

TEST_F(Drawing, SolidsHideByDepthAndGlassBlendsFromTheBack) {
    show(R"(<node position="0 0 1"><mesh material="glass" color="#0000ff80"/></node>
            <node position="0 0 3" scale="2"><mesh material="solid" color="#ff0000"/></node>
            <node position="0 0 2"><mesh material="glass" color="#00ff0080"/></node>
            <node position="0 0 4" scale="2"><mesh material="glass"/></node>
            <node layer="1" scale="2"><mesh material="solid"/></node>
            <node position="5 0 0"><mesh material="solid"/></node>)");
    const Image image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 5, 5, 0xff0000));
    // Drawn from the back, green at alpha 128/255 over red gives 7f8000, and blue over that gives
    // 3f4080. Another order would give other numbers. The pane at z 4 adds nothing, as the solid
    // one hides it.
    EXPECT_TRUE(hasColor(image, 50, 50, 0x3f4080));
    EXPECT_EQ(Renderer::stats().drawCalls, 2) << "the three panes share one";
    // Only the quad at x 5 counts as culled; the one on layer 1 is not this camera's to draw and
    // is left out of the number.
    EXPECT_EQ(Renderer::stats().culled, 1);
}

TEST_F(Drawing, ShapesShowTheirOutsideEvenWhenMirrored) {
    for (const char* shape : {"quad", "cube", "sphere", "cylinder"}) {
        // A negative scale reverses the winding of the triangles. If culling did not allow for it,
        // the outside would vanish and the blue backdrop would show.
        for (const char* scale : {"1", "-1 1 1"}) {
            const Ref<Node> node = show(fmt::format(R"(
                <node scale="{}"><mesh shape="{}" material="lit" color="#ff0000"/></node>
                <node position="0 0 0.1" scale="2"><mesh material="solid" color="#0000ff"/></node>)",
                                                    scale, shape));
            EXPECT_GT(Renderer::capture().at(50, 45).r, 150) << shape << " " << scale;
            // Otherwise the next shape would be drawn into the same place as this one.
            node->destroy();
        }
    }
}

TEST_F(Drawing, GroundIsUprightForTheMapCameraAndPaintedFromTheLowestUp) {
    // Seen at 30 degrees, the tile's length of 4 shrinks to 4 * sin 30 = 2 and just fills the
    // view.
    camera->node()->setLocalEulerAngles({30, 180, 0});
    const Ref<Node> map = show(R"(
        <node name="tile" scale="2 0.000001 4"><mesh shape="plane" material="ground"/></node>
        <node position="0 -0.3 0" scale="9"><mesh shape="plane" material="ground" color="#808080"/></node>)");
    map->at<Drawable>("tile")->material()->setMainTexture(corners());
    const Image image = Renderer::capture();
    // The grey plane comes later in the template but lies 0.3 lower, so the tile must be painted
    // over it.
    EXPECT_TRUE(hasColor(image, 5, 5, 0xff0000));
    EXPECT_TRUE(hasColor(image, 95, 5, 0x00ff00));
    EXPECT_TRUE(hasColor(image, 5, 95, 0x0000ff));
}

TEST_F(Drawing, AVertexFollowsItsJointsByTheirWeights) {
    const Ref<Node> figure = show(R"(<node name="still"/><node name="moved" position="2 0 0"/>)");
    std::vector<MeshVertex> vertices = Mesh::shape(MeshShape::Quad)->vertices();
    // The weights are parts of 255, so the second joint pulls by 64/255, about a quarter. Its
    // offset of 2 moves the quad by 0.502.
    for (MeshVertex& vertex : vertices) vertex.joints = {0, 1}, vertex.weights = {191, 64};
    const Ref<BindPose> pose = make<BindPose>();
    pose->inverseMatrices = {Mat4(1), Mat4(1)};
    figure
        ->add<SkinnedMeshRenderer>(make<Mesh>(vertices, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}),
                                   std::vector<Handle<Node>>{figure->at("still"), figure->at("moved")}, pose)
        ->setMaterial(Material::withShader("Unlit/Transparent"));
    const Image image = Renderer::capture();
    // The left edge moves from -0.5 to 0.002, which is right between pixels 47 and 53.
    EXPECT_TRUE(hasColor(image, 47, 50, 0x000000));
    EXPECT_TRUE(hasColor(image, 53, 50, 0xffffff));
}

struct Quads final : QuadSource {
    void add(float left, Color32 color, QuadInk ink, Vec2 uv) {
        // A column half a unit wide over the full height. All four corners share one uv, so the
        // quad shows a single texel.
        for (const Vec2& corner : {Vec2(0, -1), Vec2(0.5f, -1), Vec2(0.5f, 1), Vec2(0, 1)}) {
            buffer.edit().push_back({{corner.x + left, corner.y, 0}, uv, color, ink});
        }
    }
    void collectQuads(const Camera&, std::vector<QuadDraw>& draws) override {
        // The draw carries plain pointers into this object, which must therefore outlive the
        // frame. The clip rectangle keeps the upper half, y 0 to 1.
        draws.push_back({.buffer = &buffer,
                         .quadCount = buffer.quadCount(),
                         .texture = atlas.get(),
                         .glyphs = glyphs.get(),
                         .clip = ClipRect{{-1, 1, 0}, {1, 0, 0}}});
    }

    QuadBuffer buffer;
    Ref<Texture> atlas = corners();
    Ref<Texture> glyphs = Texture::coverage(3, 3);
};

TEST_F(Drawing, PicturesAndGlyphsShareOneClippedDrawThatIsUploadedOnce) {
    Quads quads;
    quads.add(-1, WHITE, QuadInk::Image, {1, 0});
    quads.add(-0.5f, WHITE, QuadInk::Gray, {1, 0});
    quads.add(0, RED, QuadInk::Glyph, {0.5f, 0.5f});
    Renderer::setQuadSource(&quads);
    // Coverage starts out empty, so the glyph does not show yet.
    EXPECT_TRUE(hasColor(Renderer::capture(), 60, 25, 0x000000));

    const uint8_t half = 128;
    quads.glyphs->write(1, 1, 1, 1, &half, 1);
    const Image image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 10, 25, 0x00ff00));
    // Grey weighs green by 0.587, and 0.587 * 255 is about 150, or 0x96.
    EXPECT_TRUE(hasColor(image, 35, 25, 0x969696));
    EXPECT_TRUE(hasColor(image, 60, 25, 0x800000));
    EXPECT_TRUE(hasColor(image, 10, 75, 0x000000));
    EXPECT_EQ(Renderer::stats().drawCalls, 1);
    // Only the glyph texture was written since the last capture; the vertices are unchanged and
    // must not be sent again.
    EXPECT_EQ(Renderer::stats().bufferUploads, 0);
}

/// One picture quad from x -1 to -0.5, shaped by a mask whose left half is opaque.
struct MaskedQuad final : QuadSource {
    MaskedQuad() {
        quads.add(-1, WHITE, QuadInk::Image, {1, 0});
        Image shape = Image::filled(2, 1, {255, 255, 255, 255});
        // The right one of two pixels turns clear. Stretched over x -1 to -0.5, the mask changes
        // at -0.75, between pixels 12 and 13.
        shape.pixels.at(1).a = 0;
        mask = Texture::fromImage(shape, "mask");
    }
    void collectQuads(const Camera&, std::vector<QuadDraw>& draws) override {
        draws.push_back({.buffer = &quads.buffer,
                         .quadCount = quads.buffer.quadCount(),
                         .texture = quads.atlas.get(),
                         .mask = mask.get(),
                         .maskRect = ClipRect{{-1, -1, 0}, {-0.5f, 1, 0}}});
    }

    Quads quads;
    Ref<Texture> mask;
};

std::vector<size_t> releasedPixels;

TEST_F(Drawing, OnlyALargePictureHandsItsPixelsOnOnceTheGpuHasThem) {
    Texture::setPixelRelease([](std::vector<Color32> pixels) { releasedPixels.push_back(pixels.size()); });
    const Ref<Texture> large = Texture::fromImage(Image::filled(256, 256, BLUE));
    const Ref<Texture> small = corners();
    large->bind();
    small->bind();
    // Binding the large one again must not hand over its pixels a second time, and the texture
    // bound after the reset must not reach the old function, so one entry is left.
    large->bind();
    Texture::setPixelRelease(nullptr);
    Texture::fromImage(Image::filled(256, 256, RED))->bind();

    EXPECT_EQ(releasedPixels, std::vector<size_t>{256 * 256});
}

TEST_F(Drawing, AMaskTextureShapesWhatShowsOfADraw) {
    MaskedQuad masked;
    Renderer::setQuadSource(&masked);
    const Image image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 5, 25, 0x00ff00));
    EXPECT_TRUE(hasColor(image, 20, 25, 0x000000)) << "under the mask's clear half";
    Renderer::setQuadSource(nullptr);
}

TEST_F(Drawing, TheGpuMovesShiftedQuadsByTheirBuffersShifts) {
    Quads quads;
    quads.add(-1, WHITE, QuadInk::Image, {1, 0});
    for (QuadVertex& vertex : quads.buffer.edit()) vertex.shift = 1;
    // The vertices name an entry of this list by index. Entry 1 moves the quad from -1 to 0, that
    // is from pixels 0..25 to 50..75.
    quads.buffer.editShifts() = {Vec4(0), {1, 0, 0, 0}};
    Renderer::setQuadSource(&quads);
    Image image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 10, 25, 0x000000));
    EXPECT_TRUE(hasColor(image, 60, 25, 0x00ff00));

    // Editing only the shifts leaves the vertices on the GPU untouched, which the upload count
    // below confirms.
    quads.buffer.editShifts()[1] = {0.5f, 0, 0, 0};
    image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 35, 25, 0x00ff00));
    EXPECT_TRUE(hasColor(image, 60, 25, 0x000000));
    EXPECT_EQ(Renderer::stats().bufferUploads, 1) << "the shifts alone";

    MaskedQuad masked;
    for (QuadVertex& vertex : masked.quads.buffer.edit()) vertex.shift = 1;
    masked.quads.buffer.editShifts() = {Vec4(0), {0.25f, 0, 0, 0}};
    Renderer::setQuadSource(&masked);
    image = Renderer::capture();
    // The quad now covers pixels 12 to 37. A mask that moved along would have its opaque half at
    // pixel 22.
    EXPECT_TRUE(hasColor(image, 22, 25, 0x000000)) << "the mask stays where it is, and its clear half covers the quad";
    Renderer::setQuadSource(nullptr);
}

struct Gray final : ImageEffect {
    void processImage(Texture& source, RenderTarget* destination) override {
        const Ref<Material> material = Material::withShader("Tavel/GrayScale");
        material->setFloat("_LuminosityAmount", 1);
        Renderer::blit(source, destination, material.get());
    }
};

TEST_F(Drawing, AnImageEffectReworksEarlierCamerasButNotLaterOnes) {
    const Ref<Node> scene = show(R"(
        <node name="last"><camera size="1" near="-10" depth="2" layers="2" clear="depth"/></node>
        <node name="middle"><camera size="1" near="-10" depth="1" layers="1" clear="depth"/></node>
        <node position="0 0.5 0"><mesh material="solid" color="#00ff00"/></node>
        <node position="0 -0.5 0" layer="2"><mesh material="solid" color="#00ff00"/></node>)");
    const Ref<Gray> gray = scene->at("middle")->add<Gray>();
    const Image image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 50, 25, 0x969696));
    // Drawn by the last camera after the effect has run, so it stays green.
    EXPECT_TRUE(hasColor(image, 50, 75, 0x00ff00));
    gray->setEnabled(false);
    EXPECT_TRUE(hasColor(Renderer::capture(), 50, 25, 0x00ff00));
}

TEST_F(Drawing, LinesAndParticlesOfOneMaterialShareADraw) {
    show(R"(<line points="-1 0.5 0; 1 0.5 0" width="0.2" color="#ff0000" material="glow"/>
            <node position="0 -0.5 0"><particles burst="0:2" size="0.4" color="#004000" material="glow"/></node>)");
    FrameLoop::advance(20);
    const Image image = Renderer::capture();
    EXPECT_TRUE(hasColor(image, 50, 25, 0xff0000));
    EXPECT_TRUE(hasColor(image, 50, 32, 0x000000));
    // Both particles sit on the same spot and add up, 0x40 + 0x40 = 0x80. Pixel 58 is just inside
    // their edge at 60.
    EXPECT_TRUE(hasColor(image, 58, 75, 0x008000));
    EXPECT_EQ(Renderer::stats().drawCalls, 1);
}

TEST_F(Drawing, TheSkyHasItsZenithAtTheTop) {
    const Ref<Skybox> sky = camera->node()->add<Skybox>();
    sky->material = Material::withShader("Mobile/Skybox");
    // The upper row of the picture is blue. A negative pitch looks up, so blue must fill the
    // middle of the view.
    sky->material->setMainTexture(Texture::fromImage({1, 2, {BLUE, GREEN}}));
    camera->node()->setLocalEulerAngles({-70, 0, 0});
    EXPECT_TRUE(hasColor(Renderer::capture(), 50, 50, 0x0000ff));
}

}  // namespace
}  // namespace jade
