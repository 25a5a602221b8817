#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/loop/frame_loop.h"
#include "stand_ins.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/scene.h"
#include "world/actors/gear/attached_models.h"

namespace jade::test {
namespace {

constexpr uint64_t OTHER = 7;
/// Longer than any clip of the stand-in body.
constexpr int LONG_AFTER_MS = 5000;

class DeathTest : public testing::Test {
protected:
    DeathTest() { startRiders(); }

    /// What the body shows: the clip that plays, or the one that played last and holds its last frame.
    static std::string pose(const Ref<RolePlayer>& player) {
        const Ref<Animation> animation = player->mesh()->getInChildren<Animation>();
        for (const AnimationState& state : animation->states()) {
            if (animation->isPlaying(state.name)) return state.name;
        }
        return animation->isPlaying() ? "?" : "still " + player->playingAction();
    }

    FakeNetwork network;
};

TEST_F(DeathTest, APlayerWhoDiesWhileHisBodyOrHisMountLoadsLiesDownOnceLoaded) {
    const Ref<RolePlayer> dressing = makePlayer(OTHER);
    dressing->ChangeClothes("90001");
    dressing->PlayAction(AnimationType::DIE);
    finishModels(2);
    ASSERT_TRUE(dressing->isReady());
    EXPECT_EQ(pose(dressing), "die");

    const Ref<RolePlayer> mounting = makePlayer(OTHER + 1);
    setRiding(mounting, true);
    mounting->PlayAction(AnimationType::DIE);
    finishModels();
    ASSERT_TRUE(mounting->mount()->isReady());
    EXPECT_EQ(pose(mounting), "die");
}

TEST_F(DeathTest, APlayerKilledOnHisMountStaysDownWhenHeLeavesIt) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    setRiding(player, true);
    finishModels();
    ASSERT_EQ(pose(player), "ride");
    player->PlayAction(AnimationType::DIE);
    // His own game takes him off the mount as he falls, and the others hear of it after.
    FrameLoop::advance(300);
    setRiding(player, false);
    EXPECT_TRUE(player->isMountNull());
    EXPECT_EQ(pose(player), "die");
}

TEST_F(DeathTest, ADeadPlayerHiddenAndShownAgainLiesDownAndOnceRevivedStands) {
    const Ref<RolePlayer> player = makePlayer(OTHER);
    const auto hideAndShow = [&] {
        FrameLoop::advance(LONG_AFTER_MS);
        player->setHide(true);
        FrameLoop::advance(100);
        player->setHide(false);
        FrameLoop::advance(100);
    };
    player->PlayAction(AnimationType::DIE);
    hideAndShow();
    EXPECT_EQ(pose(player), "die");

    player->Alive();
    hideAndShow();
    EXPECT_EQ(pose(player), "stand");
}

}  // namespace
}  // namespace jade::test
