/*
 * Exercises preferences, audio and the window against awkward surroundings: a broken file, a
 * missing sound device, no display. Sound length is measured against the frame loop's time, so a
 * sound ends on schedule although nothing can be heard. Window events are pushed into SDL's queue,
 * pumped once, and then observed over several frames, since input is handed out frame by frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/scene/node.h"
#include "support/logs.h"
#include "support/paths.h"

namespace jade::test {
namespace {

TEST(Preferences, OutliveTheRunAndSurviveABrokenFile) {
    const std::string path = scratchDir() + "/preferences.json";
    Preferences::open(path);
    Preferences::setString("server", "青丘");
    Preferences::setInt("firstInstall", 1);
    // Opening again reads the file anew, so both values must have been written without a separate
    // call to save.
    Preferences::open(path);
    EXPECT_EQ(Preferences::getString("server"), "青丘");
    EXPECT_EQ(Preferences::getInt("firstInstall"), 1);
    // A value of another type counts as absent, and the fallback is returned.
    EXPECT_EQ(Preferences::getInt("server", -1), -1);

    files::write(path, "{\"server\": ");
    Preferences::open(path);
    EXPECT_TRUE(logged("preferences.json"));
    EXPECT_FALSE(Preferences::has("server"));
}

/// Mono silence at 8 kHz, in bytes of one sample each.
Bytes silence(uint32_t samples) {
    Bytes wave;
    const auto add = [&wave](std::string_view text) { wave.insert(wave.end(), text.begin(), text.end()); };
    const auto add32 = [&wave](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) wave.push_back(static_cast<uint8_t>(value >> shift));
    };
    using namespace std::literals;
    add("RIFF");
    // A WAV header is 44 bytes long; the size field leaves out the first 8, which makes 36 plus
    // the samples.
    add32(36 + samples);
    // The sv suffix keeps the length of the literal; without it the text would end at the first
    // zero byte.
    add("WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data"sv);
    add32(samples);
    // Unsigned 8-bit samples swing around 0x80, so this value is silence and 0 would not be.
    wave.resize(wave.size() + samples, 0x80);
    return wave;
}

Bytes halfSecondWave() {
    return silence(4000);
}

TEST(Audio, KeepsTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    const Ref<AudioSource> source = Node::create("player")->add<AudioSource>();
    source->setClip(make<AudioClip>(halfSecondWave(), "beep"));
    EXPECT_NEAR(source->clip()->length(), 0.5, 0.005);

    source->play();
    // The clip lasts 500 ms and the pause does not count: 300 + 160 = 460 is still playing, 60
    // more make 520 and it is over.
    FrameLoop::advance(300);
    source->pause();
    FrameLoop::advance(1000);
    source->play();
    FrameLoop::advance(160);
    EXPECT_TRUE(source->isPlaying());
    FrameLoop::advance(60);
    EXPECT_FALSE(source->isPlaying());

    source->setLoop(true);
    source->play();
    FrameLoop::advance(2000);
    EXPECT_TRUE(source->isPlaying());
    source->node()->destroy();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THROW(make<AudioClip>(asBytes("RIFF, or not"), "noise"), Error);
}

TEST(Audio, StreamsALongTrackAndKeepsItsTime) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    EXPECT_FALSE(make<AudioClip>(halfSecondWave(), "beep")->isStreamed());
    const Ref<AudioClip> track = make<AudioClip>(silence(8000 * 20), "track");
    EXPECT_TRUE(track->isStreamed());
    EXPECT_NEAR(track->length(), 20, 0.01);

    const Ref<AudioSource> source = Node::create("music")->add<AudioSource>();
    source->setClip(track);
    source->play();
    FrameLoop::advance(19000);
    EXPECT_TRUE(source->isPlaying());
    // Another long sound takes the stream over; the first runs out its time unheard.
    const Ref<AudioSource> other = Node::create("other")->add<AudioSource>();
    other->setClip(make<AudioClip>(silence(8000 * 15), "other"));
    other->play();
    // The first track reaches 21 s of its 20 and ends, although the other sound holds the stream;
    // the other is 2 s into its 15.
    FrameLoop::advance(2000);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    source->node()->destroy();
    other->node()->destroy();
    EXPECT_FALSE(other->isPlaying());
}

TEST(Window, PassesEventsOn) {
    struct Watcher : Component {
        void onPause(bool value) override { paused = value; }
        bool paused = false;
    };
    const Ref<Watcher> watcher = Node::create("watcher")->add<Watcher>();
    Window window({.size = {640, 360}});
    EXPECT_EQ(Screen::size(), glm::ivec2(640, 360));

    // Press and release arrive in the same pump. They must still show up in separate frames, or a
    // quick tap would be lost.
    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 20}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    window.pumpEvents();
    // The pause arrives during the pump itself, before any frame has run.
    EXPECT_TRUE(watcher->paused);
    EXPECT_TRUE(FrameLoop::quitRequested());

    FrameLoop::advance(20);
    EXPECT_TRUE(Input::pointerWentDown());
    // The middle of the pixel, with y counted from the bottom: 10 + 0.5 and 360 - 20 - 0.5.
    EXPECT_EQ(Input::pointerPosition(), Vec2(10.5, 339.5));
    FrameLoop::advance(20);
    EXPECT_TRUE(Input::pointerWentUp());
    // The touch still counts in the frame of its release and is gone in the next.
    EXPECT_EQ(Input::touchCount(), 1);
    FrameLoop::advance(20);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Window, SaysWhenThereIsNoDisplay) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY"}) unsetenv(name);
    // Left unset, Wayland would try its default socket, so a name that cannot exist is given
    // instead.
    setenv("WAYLAND_DISPLAY", "/none-such", true);
    EXPECT_FALSE(guarded("start", [] { Window window({}); }));
    EXPECT_TRUE(faulted("No display"));
}

}  // namespace
}  // namespace jade::test
