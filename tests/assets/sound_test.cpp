/*
 * Checks when sound effects and music start, end and stop, using half-second silent clips and a
 * clock that the tests advance by hand. Sounds are asked for by name, loaded as bundles in
 * finishLoads and then played by audio sources below the root node. Effects each get a source that
 * goes away when they end, while the music has one lasting player. The switches for music and
 * effects are also thrown during a load.
 */
#include "assets/sound/sound_mgr.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"
#include "support/assets.h"
#include "support/logs.h"

namespace jade::test {
namespace {

/// Half a second of silence: mono, 8000 Hz, 8 bits.
std::string silence() {
    constexpr char HEADER[] =
        "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0";
    // The explicit length keeps the zeros inside the header and drops the one that ends the
    // literal. 0x80 is the middle of unsigned 8-bit samples, and 4000 of them at 8000 Hz last 0.5
    // seconds.
    return std::string(HEADER, sizeof(HEADER) - 1) + std::string(4000, '\x80');
}

class Sounds : public testing::Test {
protected:
    Sounds() {
        for (const std::string name : {"click", "slash", "town", "field"}) {
            addBundle("sound/" + name, {{name + ".wav", silence()}});
        }
        addRow("client_effectandsound", {{"effect", "fx_slash"}, {"sound", "slash"}});
        sounds = SoundMgr::instance;
    }

    // Leaves out the music player, which must exist, or the unsigned result would wrap.
    static size_t effectPlayers() { return Node::root()->getAllInChildren<AudioSource>().size() - 1; }

    Ref<SoundMgr> sounds;
};

TEST_F(Sounds, AnEffectEndsByItselfAndOnlyAVisualEffectsSoundRestarts) {
    for (const char* name : {"click", "click", "slash"}) sounds->Play(name);
    finishLoads();
    // Three requests make two players, because the second click joins the first.
    EXPECT_EQ(effectPlayers(), 2u);
    FrameLoop::advance(400);
    sounds->Play("click");
    // Slash is listed with a visual effect, so it starts over at 400 ms, while the click before it
    // changes nothing. Click is still there at 660 ms and gone at 740, when slash is only 340 ms
    // into its second run.
    sounds->Play("slash");
    FrameLoop::advance(260);
    EXPECT_TRUE(sounds->isPlaying("click"));
    FrameLoop::advance(80);
    EXPECT_FALSE(sounds->isPlaying("click"));
    EXPECT_TRUE(sounds->isPlaying("slash"));
    FrameLoop::advance(400);
    EXPECT_EQ(effectPlayers(), 0u);
}

TEST_F(Sounds, ATrackSupersededWhileLoadingIsOnlyCached) {
    sounds->PlayBGM("town");
    sounds->PlayBGM("field");
    finishLoads();
    // Far longer than the clip, so field must be repeating to be still playing.
    FrameLoop::advance(2000);
    EXPECT_FALSE(sounds->isPlaying("town"));
    EXPECT_TRUE(sounds->isPlaying("field"));

    // Needs no finishLoads this time: the superseded track was kept when its load ended.
    sounds->PlayBGM("town");
    EXPECT_TRUE(sounds->isPlaying("town"));
    EXPECT_FALSE(sounds->isPlaying("field"));
    EXPECT_TRUE(SoundMgr::bgmPlayer->isPlaying());
}

TEST_F(Sounds, TheMusicSwitchPausesResumesOrAsksTheMap) {
    SoundMgr::playCurMapBgm = {sounds, [this] { sounds->PlayBGM("town"); }};
    SoundMgr::isMusic = false;
    sounds->setPlayBGM(true);
    // Loaded while music is off, so it must stay silent.
    sounds->PlayBGM("field");
    finishLoads();
    EXPECT_FALSE(SoundMgr::bgmPlayer->isPlaying());

    SoundMgr::isMusic = true;
    // With nothing to resume, the manager calls the map's handler, so town plays and not field.
    sounds->setPlayBGM(true);
    finishLoads();
    EXPECT_TRUE(sounds->isPlaying("town"));
    sounds->setPlayBGM(false);
    // Disposal must spare the paused track, which is resumed two lines below.
    sounds->DisposAll();
    EXPECT_FALSE(SoundMgr::bgmPlayer->isPlaying());
    sounds->setPlayBGM(true);
    EXPECT_TRUE(SoundMgr::bgmPlayer->isPlaying());
}

TEST_F(Sounds, SwitchingEffectsOffStopsThemAndSparesTheMusic) {
    sounds->PlayBGM("town");
    sounds->Play("click");
    finishLoads();
    // Still loading when effects are switched off, so its arrival must not start it.
    sounds->Play("slash");
    sounds->setPlaySound(false);
    sounds->Play("click");
    finishLoads();
    EXPECT_EQ(effectPlayers(), 0u);
    EXPECT_TRUE(sounds->isPlaying("town"));
}

TEST_F(Sounds, AFailedLoadIsTriedAgain) {
    sounds->Play("late");
    finishLoads();
    EXPECT_TRUE(faulted("sound/late"));
    // The bundle appears only after the first failure, so a remembered failure would keep the
    // second request silent.
    addBundle("sound/late", {{"late.wav", silence()}});
    sounds->Play("late");
    finishLoads();
    EXPECT_TRUE(sounds->isPlaying("late"));
}

}  // namespace
}  // namespace jade::test
