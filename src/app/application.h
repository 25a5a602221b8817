#pragma once

#include <optional>

#include "engine/platform/window.h"

namespace jade {

/// What the game and the driver share: the data folder, the window, and an orderly end.
class Application {
public:
    /// Reads the command line into `settings()` and gives the window that it asks for. Ends the process after
    /// "--help" or a bad option; throws when the settings file is broken.
    static Window::Options readCommandLine(int argc, char** argv);
    /// Runs a program's main part and ends the process. An exception is shown as one line and gives a failure.
    [[noreturn]] static void runMain(void (*body)(int argc, char** argv), int argc, char** argv);

    /// Applies the settings, and opens the log and the preferences.
    Application();
    Application(const Application&) = delete;
    ~Application();

    /// Turns rendering on. Throws when there is no display or no OpenGL ES 3.
    Window& openWindow(const Window::Options& options);
    /// Null until `openWindow`.
    Window* window() { return window_ ? &*window_ : nullptr; }

    /// Builds the game's scene and begins its start-up.
    void startGame();
    /// Plays in real time until the game quits.
    void run();

private:
    std::optional<Window> window_;
};

}  // namespace jade
