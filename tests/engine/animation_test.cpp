/*
 * Builds node trees from template text and from a small binary glTF model made in memory, lets the
 * frame loop run a known number of milliseconds, and compares positions, angles and particle
 * counts with values worked out by hand. What runs is a clone of the tree that was read. Time
 * passes only through the frame loop's advance, so the order and size of those calls decide each
 * expected number.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/template/model_reader.h"
#include "engine/template/template_reader.h"
#include "support/gl.h"
#include "support/logs.h"

namespace jade {
namespace {

Ref<Node> readTemplate(const std::string& body) {
    return TemplateReader::read("<template>\n" + body + "</template>", "test.prefab");
}

/// A triangle that faces +z and hangs on the joint "body/arm", which the clip "swing" moves 1 along x in 2 s.
std::string armModel() {
    std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0,2]}],
        "nodes":[{"name":"body","children":[1]},{"name":"arm"},{"name":"skin","mesh":0,"skin":0}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"skins":[{"joints":[1]}],
        "animations":[{"name":"swing","samplers":[{"input":1,"output":2}],
                       "channels":[{"sampler":0,"target":{"node":1,"path":"translation"}}]}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                     {"bufferView":0,"byteOffset":36,"componentType":5126,"count":2,"type":"SCALAR"},
                     {"bufferView":0,"byteOffset":44,"componentType":5126,"count":2,"type":"VEC3"}],
        "bufferViews":[{"buffer":0,"byteLength":68}],"buffers":[{"byteLength":68}]})";
    // Each chunk of a binary glTF must be a multiple of 4 bytes long, and JSON ignores trailing
    // spaces. A length of 401 becomes (401 + 3) / 4 * 4 = 404.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // 17 floats fill the 68 bytes that the JSON speaks of: three corners from byte 0, the key
    // times 0 and 2 from byte 36, two positions from byte 44. The offsets above must follow any
    // change here.
    const float numbers[] = {-0.25f, -0.25f, 0, 0.25f, -0.25f, 0, 0, 0.5f, 0, 0, 2, 0, 0, 0, 1, 0, 0};
    const auto word = [](size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The explicit length keeps the zero byte that ends this chunk's name.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

struct Clips : testing::Test {
    float x() const { return model->at("arm")->localPosition().x; }

    Ref<Node> model = readTemplate(R"(
        <node name="arm" position="7 0 0"/>
        <animation play="walk">
          <clip name="walk" wrap="loop"><track node="arm" position="0: 0 0 0; 1: 10 0 0"/></clip>
          <clip name="die"><track node="arm" position="0: 20 0 0; 0.5: 30 0 0"/></clip>
          <clip name="spin"><track node="arm" rotation="0: 0 0 0; 1: 0 360 0"/></clip>
        </animation>)")
                          ->clone();
    // Found through the model, so it has to be declared after it: members are initialised in the
    // order of declaration.
    Ref<Animation> animation = model->get<Animation>();
};

TEST_F(Clips, TheDefaultLoopsAndPlayingItAgainDoesNotRewind) {
    FrameLoop::advance(1200);
    EXPECT_NEAR(x(), 2, 1e-3);
    // A rewind would leave x at 1 after the next 100 ms, not at 3.
    animation->play("walk");
    FrameLoop::advance(100);
    EXPECT_NEAR(x(), 3, 1e-3);

    // A changed state goes on from where it stands. At speed 2 the next 100 ms count as 0.2 s, and
    // 0.3 + 0.2 gives x 5.
    animation->state("walk")->wrap = WrapMode::PingPong;
    animation->state("walk")->speed = 2;
    FrameLoop::advance(100);
    EXPECT_NEAR(x(), 5, 1e-3);
    EXPECT_FALSE(animation->play("fly"));
    EXPECT_TRUE(animation->isPlaying("walk"));
}

TEST_F(Clips, AOneShotHoldsItsLastPose) {
    EXPECT_EQ(animation->length("die"), 0.5f);
    animation->play("die");
    FrameLoop::advance(900);
    EXPECT_EQ(x(), 30);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(Clips, WhatAClipLeavesOutRestsAndFullTurnsAreKept) {
    FrameLoop::advance(100);
    animation->play("spin");
    FrameLoop::advance(750);
    // Walk had brought the arm to x 1. Spin has no position track, so the arm returns to the 7 of
    // its template.
    EXPECT_EQ(x(), 7);
    // Three quarters of 360 degrees. A blend of the two end orientations would not turn at all,
    // since 0 and 360 are the same one.
    EXPECT_NEAR(model->at("arm")->localEulerAngles().y, 270, 0.1);
}

TEST_F(Clips, CrossFadeBlendsBothRunningClips) {
    FrameLoop::advance(200);
    animation->crossFade("die", 0.4f);
    FrameLoop::advance(100);
    // After 0.1 s of a 0.4 s fade the new clip weighs 0.25. Walk has gone on to 3, and die, 0.1 s
    // into its 0.5 s, is at 22.
    EXPECT_NEAR(x(), 0.75 * 3 + 0.25 * 22, 1e-3);
}

TEST_F(Clips, StoppedBeforeItsFirstFrameItDoesNotStart) {
    animation->stop();
    FrameLoop::advance(100);
    EXPECT_EQ(x(), 7);
}

TEST(Poses, WhatOnlyAnotherClipMovesIsHeldAtRestAndTracksOfOneNodeAddUp) {
    const Ref<Node> model = readTemplate(R"(
        <node name="arm" position="7 0 0"/>
        <node name="leg" rotation="0 30 0"/>
        <animation play="kick">
          <clip name="walk" wrap="loop"><track node="arm" position="0: 0 0 0; 1: 10 0 0"/></clip>
          <clip name="kick"><track node="leg" rotation="0: 0 90 0; 1: 0 90 0"/></clip>
          <clip name="wave" wrap="loop">
            <track node="arm" position="0: 0 5 0; 1: 0 5 0"/>
            <track node="arm" rotation="0: 0 0 60; 1: 0 0 60"/>
          </clip>
        </animation>)")
                                ->clone();
    const Ref<Animation> animation = model->get<Animation>();
    FrameLoop::advance(500);
    EXPECT_NEAR(model->at("leg")->localEulerAngles().y, 90, 0.1);
    EXPECT_EQ(model->at("arm")->localPosition().x, 7);

    // The leg came in with a clip added after this one.
    animation->play("walk");
    FrameLoop::advance(500);
    // Kick held the leg at 90. Walk has no track for it, so it goes back to the 30 of the
    // template.
    EXPECT_NEAR(model->at("leg")->localEulerAngles().y, 30, 0.1);
    EXPECT_NEAR(model->at("arm")->localPosition().x, 5, 1e-3);

    animation->play("wave");
    FrameLoop::advance(100);
    EXPECT_EQ(model->at("arm")->localPosition(), Vec3(0, 5, 0));
    EXPECT_NEAR(model->at("arm")->localEulerAngles().z, 60, 0.1);
}

TEST(Model, LendsItsClipsToAnotherTreeWithTheSamePaths) {
    const Ref<Node> source = readModel(armModel(), "arm");
    const AnimationState swing = source->get<Animation>()->states().at(0);
    EXPECT_EQ(swing.length(), 2);
    EXPECT_EQ(swing.wrap, WrapMode::Once);
    // The bounds of the triangle: x from -0.25 to 0.25, y from -0.25 to 0.5, flat in z.
    EXPECT_EQ(source->get<BoxCollider>()->size, Vec3(0.5f, 0.75f, 0));

    const Ref<Node> other = readTemplate(R"(<node name="body"><node name="arm"/></node>)");
    other->add<Animation>()->addClip(swing.clip, "borrowed");
    const Ref<Node> clone = other->clone();
    clone->get<Animation>()->play("borrowed");
    FrameLoop::advance(1000);
    EXPECT_NEAR(clone->at("body/arm")->position().x, -0.5, 1e-3) << "x is mirrored";
    EXPECT_EQ(other->at("body/arm")->position().x, 0);
}

TEST(Model, ParsedOnAnotherThreadIsBuiltLikeOneReadAtOnce) {
    std::shared_ptr<ParsedModel> parsed;
    std::thread([&] { parsed = parseModel(armModel()); }).join();
    const Ref<Node> ahead = readModel(*parsed, "arm");
    const Ref<Node> atOnce = readModel(armModel(), "arm");
    EXPECT_EQ(ahead->name(), "arm");
    EXPECT_EQ(ahead->at("body/arm")->localPosition(), atOnce->at("body/arm")->localPosition());
    EXPECT_EQ(ahead->get<BoxCollider>()->size, atOnce->get<BoxCollider>()->size);
    EXPECT_EQ(ahead->get<Animation>()->states().at(0).length(), 2);
    EXPECT_THROW(parseModel(armModel().substr(0, 40)), Error);
}

TEST(Model, IsSkinnedOnTheGpuAndPosedOnlyWhileSeen) {
    test::startRendering({100, 100});
    // Looks along -z at the side the triangle faces, so world -x appears on the right. With size
    // 1, one unit covers 50 pixels.
    readTemplate(R"(<node rotation="0 180 0"><camera size="1" near="-5"/></node>)")->clone();
    const Ref<Node> model = readModel(armModel(), "arm")->clone();
    model->get<Animation>()->play("swing");
    FrameLoop::advance(1000);
    const Image image = Renderer::capture();
    // After 1 s of the 2 s the joint is at x -0.5, which is 25 pixels right of the middle.
    EXPECT_GT(image.at(75, 50).r, 150);
    EXPECT_TRUE(test::hasColor(image, 50, 50, 0));

    // The next 20 ms still pose the arm, because the last rendered frame had the model in view:
    // 1.02 s give -0.51. The frame rendered after that misses it, so the following 20 ms leave the
    // pose as it is.
    model->setLocalPosition({50, 0, 0});
    FrameLoop::advance(20);
    Renderer::renderFrame();
    FrameLoop::advance(20);
    EXPECT_NEAR(model->at("body/arm")->localPosition().x, -0.51, 1e-3);
    model->setLocalPosition({});
    Renderer::renderFrame();
    FrameLoop::advance(20);
    // The unseen time counts too: 1.06 s in all give 0.53, not 0.52.
    EXPECT_NEAR(model->at("body/arm")->localPosition().x, -0.53, 1e-3);
}

TEST(Model, ABrokenFileIsAnErrorThatNamesIt) {
    const std::string good = armModel();
    int refused = 0;
    for (size_t at = 0; at < good.size(); ++at) {
        const bool digit = std::isdigit(static_cast<unsigned char>(good[at]));
        // Other digits can alter counts, offsets and indices without spoiling the JSON. Damage may
        // also go unnoticed, so a quiet read is accepted; any exception but Error would escape and
        // fail the test.
        for (const char damage : digit ? std::string_view("0129") : std::string_view("\xff")) {
            std::string bytes = good;
            bytes[at] = damage;
            try {
                readModel(bytes, "wolf");
            } catch (const Error& error) {
                ASSERT_TRUE(std::string_view(error.what()).starts_with("wolf: "));
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 100);
    EXPECT_THROW(readModel(good.substr(0, good.size() - 8), "wolf"), Error);
}

TEST(Particles, EmitForTheirDurationAndStartAfreshWhenReactivated) {
    const Ref<Node> effect = readTemplate(R"(
        <particles duration="0.5" delay="0.1" burst="0:3 0.3:4" life="1"/>
        <node name="smoke"><particles loop="true" rate="100" life="9" max="20"/></node>)")
                                 ->clone();
    const Ref<ParticleSystem> sparks = effect->get<ParticleSystem>();
    const Ref<ParticleSystem> smoke = effect->at<ParticleSystem>("smoke");
    EXPECT_EQ(sparks->duration(), 0.5f);
    // The times add up to 80, 180, 580, 1180 and 1480 ms. With the delay the bursts come at 100
    // and 400 ms, and each lives 1 s: 3, then 3 + 4, then the last 4, then none.
    for (const auto& [milliseconds, count] : {std::pair(80, 0), {100, 3}, {400, 7}, {600, 4}, {300, 0}}) {
        FrameLoop::advance(milliseconds);
        EXPECT_EQ(sparks->particleCount(), count) << milliseconds;
    }
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_EQ(smoke->particleCount(), 20);

    effect->setActive(false);
    effect->setActive(true);
    FrameLoop::advance(140);
    // This reaches the smoke on the node below as well: 100 a second make 14 in 140 ms, and the
    // next 500 ms add none. The burst due at 400 ms does not come either.
    sparks->stop();
    FrameLoop::advance(500);
    EXPECT_EQ(sparks->particleCount(), 3);
    EXPECT_NEAR(smoke->particleCount(), 14, 1);
}

TEST(Template, MistakesAreRefusedWithTheirLine) {
    for (const char* body : {R"(<sprite/>)", R"(<particles lif="1"/>)", R"(<particles life="1~"/>)",
                             R"(<particles colorOverLife="1:#ffffff 0:#000000"/>)", R"(<mesh material="none"/>)",
                             R"(<material name="a" shader="none"/>)", R"(<node layer="32"/>)", R"(<model name="a"/>)",
                             R"(<animation><clip name="a"><track node="none"/></clip></animation>)"}) {
        guarded("read", [&] { readTemplate(body); });
        EXPECT_TRUE(test::faulted("test.prefab:2")) << body;
    }
}

}  // namespace
}  // namespace jade
