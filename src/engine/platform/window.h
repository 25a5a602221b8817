#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;
struct SDL_WindowEvent;

namespace jade {

/// The one window, with a current OpenGL ES 3 context that has depth and stencil buffers.
///
///     while (!FrameLoop::quitRequested()) {
///         window.pumpEvents();
///         FrameLoop::step(window.waitForFrame());
///         ...draw...
///         window.present();
///     }
class Window {
public:
    struct Options {
        std::string title = "Jadeway";
        glm::ivec2 size{1280, 720};
        bool fullscreen = false;
        /// Draws without a display. `SDL_VIDEODRIVER=offscreen` asks for the same.
        bool offscreen = false;
    };

    /// Sets the size of `Screen`. Throws an `Error` of one line when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes on what has happened: mouse and keys to `Input`, a new size to `Screen`, and pause (minimised), focus and
    /// the wish to close to `FrameLoop`.
    void pumpEvents();
    /// Sleeps as long as the target frame rate asks. Gives the seconds since the last call, at most a third of one, so
    /// that a stall does not make the game jump.
    double waitForFrame();
    void present();

private:
    void open(const Options& options);
    void close();
    void readSize();
    void followTextInput();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    /// The screen point of a pointer position in window coordinates.
    glm::vec2 toScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// Above 1 on displays of high density.
    float pixelsPerUnit_ = 1;
    bool paused_ = false;
    std::optional<glm::vec2> caret_;
    double lastFrame_ = 0;
};

}  // namespace jade
