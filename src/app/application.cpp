/*
 * Carries a program from its settings to its exit. The constructor applies `settings()`, so these
 * must be filled in before an `Application` is made. After that the order is `openWindow`,
 * `startGame`, `run`, and each pass of the loop handles events, steps the game, draws and
 * presents.
 */
#include "app/application.h"

#include <cstdio>
#include <cstdlib>

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "startup/boot/game_login.h"
#include "startup/boot/game_startup.h"
#include "widgets/text/font.h"

namespace jade {

void Application::runMain(void (*body)(int, char**), int argc, char** argv) {
    try {
        body(argc, argv);
    } catch (const std::exception& error) {
        // Unwinding has destroyed the body's locals by now, an `Application` among them, so its
        // shutdown comes before this line.
        fmt::print(stderr, "jadeway: {}\n", error.what());
        exitProcess(EXIT_FAILURE);
    }
    exitProcess(EXIT_SUCCESS);
}

Application::Application() {
    settings().apply();
    const std::string& data = Device::persistentDataPath();
    // The log and the preferences are both opened inside this folder, so it has to exist first.
    files::createFolders(data);
    logToFile(data + "/jadeway.log");
    Preferences::open(data + "/preferences.json");
    // Without the font nothing could be read; better to say so now than from the first label.
    Font::standard();
}

Application::~Application() {
    // `window_` is destroyed only after this body, so the loop and the renderer end while the
    // window still exists. The renderer may never have started, if no window was opened.
    FrameLoop::shutdown();
    if (Renderer::isStarted()) Renderer::stop();
}

Window& Application::openWindow(const Window::Options& options) {
    window_.emplace(options);
    Renderer::start();
    return *window_;
}

void Application::startGame() {
    settings().askAccount ? GameLogin::show() : GameStartup::startGame();
}

void Application::run() {
    // Throws `std::bad_optional_access` when `openWindow` has not been called.
    Window& window = window_.value();
    while (!FrameLoop::quitRequested()) {
        window.pumpEvents();
        FrameLoop::step(window.waitForFrame());
        guarded("drawing", &Renderer::renderFrame);
        window.present();
    }
}

}  // namespace jade
