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
    Preferences::open(path);
    EXPECT_EQ(Preferences::getString("server"), "青丘");
    EXPECT_EQ(Preferences::getInt("firstInstall"), 1);
    EXPECT_EQ(Preferences::getInt("server", -1), -1);

    files::write(path, "{\"server\": ");
    Preferences::open(path);
    EXPECT_TRUE(logged("preferences.json"));
    EXPECT_FALSE(Preferences::has("server"));
}

/// Half a second of mono silence at 8 kHz.
Bytes halfSecondWave() {
    using namespace std::literals;
    constexpr auto HEADER =
        "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0"sv;
    Bytes wave(HEADER.begin(), HEADER.end());
    wave.resize(wave.size() + 4000, 0x80);
    return wave;
}

TEST(Audio, KeepsTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    const Ref<AudioSource> source = Node::create("player")->add<AudioSource>();
    source->setClip(make<AudioClip>(halfSecondWave(), "beep"));
    EXPECT_NEAR(source->clip()->length(), 0.5, 0.005);

    source->play();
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

TEST(Window, PassesEventsOn) {
    struct Watcher : Component {
        void onPause(bool value) override { paused = value; }
        bool paused = false;
    };
    const Ref<Watcher> watcher = Node::create("watcher")->add<Watcher>();
    Window window({.size = {640, 360}});
    EXPECT_EQ(Screen::size(), glm::ivec2(640, 360));

    SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 30, .y = 20}},
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    window.pumpEvents();
    EXPECT_TRUE(watcher->paused);
    EXPECT_TRUE(FrameLoop::quitRequested());

    FrameLoop::advance(20);
    EXPECT_TRUE(Input::pointerWentDown());
    EXPECT_EQ(Input::pointerPosition(), Vec2(10.5, 339.5));
    FrameLoop::advance(20);
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_EQ(Input::touchCount(), 1);
    FrameLoop::advance(20);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Window, SaysWhenThereIsNoDisplay) {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY"}) unsetenv(name);
    setenv("WAYLAND_DISPLAY", "/none-such", true);
    EXPECT_FALSE(guarded("start", [] { Window window({}); }));
    EXPECT_TRUE(faulted("No display"));
}

}  // namespace
}  // namespace jade::test
