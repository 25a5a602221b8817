/*
 * Opens an SDL window with its GL context and turns SDL's events into calls on `Input`, `Screen`
 * and `FrameLoop`. `pumpEvents` first brings SDL's text input in line with what `Input` asks for,
 * then hands the waiting events to `handle`. Pointer and caret positions are converted on the way,
 * because SDL counts window units from the top and the engine counts pixels from the bottom.
 * `waitForFrame` both paces the loop and measures it by one time stamp, `lastFrame_`.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <glm/common.hpp>
#include <thread>

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace jade {
namespace {

constexpr double LONGEST_FRAME_SECONDS = 1.0 / 3;
constexpr int PAUSED_FRAME_RATE = 20;
constexpr glm::ivec2 SMALLEST_SIZE{480, 270};

double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void startVideo(bool offscreen) {
    // The override priority beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("No display to open a window on: {}", SDL_GetError());

    // Finding no display, SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reads the environment, so a hidden driver that was asked for, by option or by
    // variable, passes; only SDL's own fallback is refused.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
        throw Error("No display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
    }
}

// Has to run before the window is created, because SDL picks the window's pixel format by these
// attributes.
void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void postKey(const SDL_Keysym& pressed) {
    static constexpr std::pair<SDL_Keycode, Key> KEYS[] = {
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_a, Key::A},
    };
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        char* text = SDL_GetClipboardText();
        Input::postText(text);
        SDL_free(text);
    }
    for (const auto& [code, key] : KEYS)
        if (code == pressed.sym) Input::postKey(key);
}

}  // namespace

Window::Window(const Options& options) {
    // The destructor does not run for an object whose constructor throws, so what was opened so
    // far is closed here.
    try {
        open(options);
    } catch (const Error&) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const Options& options) {
    startVideo(options.offscreen);
    askForGles3();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw Error("OpenGL ES 3.0 is needed and not available: {}", SDL_GetError());

    // A window asked for below the usual minimum may keep its size: 320 x 200 gives a minimum of
    // 320 x 200, while 1280 x 720 gives 480 x 270.
    const glm::ivec2 smallest = glm::min(options.size, SMALLEST_SIZE);
    SDL_SetWindowMinimumSize(window_, smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    // Matches the empty `caret_`: `followTextInput` starts text input only when a caret appears.
    SDL_StopTextInput();
    readSize();
    lastFrame_ = realSeconds();
}

void Window::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pumpEvents() {
    followTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

double Window::waitForFrame() {
    const int rate = paused_ ? PAUSED_FRAME_RATE : Screen::targetFrameRate();
    // At 60 frames a second and 10 ms after the last stamp, this sleeps for 6.7 ms. When the frame
    // is already late the duration is negative and the call returns at once.
    if (rate > 0) std::this_thread::sleep_for(std::chrono::duration<double>(lastFrame_ + 1.0 / rate - realSeconds()));
    const double previous = std::exchange(lastFrame_, realSeconds());
    // `lastFrame_` has moved to the real time even when the result is cut: after a stall of 2 s
    // the game gets a third of a second and the rest is dropped.
    return std::min(lastFrame_ - previous, LONGEST_FRAME_SECONDS);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::readSize() {
    glm::ivec2 pixels;
    glm::ivec2 units;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_, &units.x, &units.y);
    Screen::setSize(pixels);
    // 2560 pixels across 1280 units give 2. Both numbers are at least 1, so the scale stays above
    // 0 and can be divided by.
    pixelsPerUnit_ = static_cast<float>(Screen::width()) / static_cast<float>(std::max(units.x, 1));
}

void Window::followTextInput() {
    const std::optional<glm::vec2> caret = Input::textInputCaret();
    if (caret == caret_) return;
    if (caret) {
        // On a screen 1440 pixels high with 2 pixels to a unit, a caret at (200, 1040) becomes
        // (100, 200) from the top left.
        const glm::ivec2 at = glm::vec2(caret->x, static_cast<float>(Screen::height()) - caret->y) / pixelsPerUnit_;
        const SDL_Rect spot{at.x, at.y, 1, 1};
        SDL_SetTextInputRect(&spot);
        // A caret that only moves updates the rectangle without starting text input again.
        if (!caret_) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    caret_ = caret;
}

glm::vec2 Window::toScreen(int x, int y) const {
    // Aims at the middle of the unit: at a scale of 2, x = 10 spans pixel edges 20 to 22 and gives
    // 21.
    const glm::vec2 fromTop = (glm::vec2(x, y) + 0.5f) * pixelsPerUnit_;
    return {fromTop.x, static_cast<float>(Screen::height()) - fromTop.y};
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: FrameLoop::quit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_MOUSEMOTION: Input::postPointerMove(toScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::postPointerDown(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::postPointerUp(toScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: Input::postWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN: postKey(event.key.keysym); break;
        case SDL_TEXTINPUT: Input::postText(event.text.text); break;
        case SDL_TEXTEDITING: Input::postComposition(event.edit.text); break;
        case SDL_TEXTEDITING_EXT:
            Input::postComposition(event.editExt.text);
            // SDL allocates this text for the receiver, who has to free it.
            SDL_free(event.editExt.text);
            break;
        default: break;
    }
}

void Window::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: readSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool paused = event.event == SDL_WINDOWEVENT_MINIMIZED;
            // Maximising and restoring both count as not paused; the exchange lets only a change
            // through, so maximising a visible window notifies no one.
            if (std::exchange(paused_, paused) != paused) FrameLoop::notifyPause(paused);
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: FrameLoop::notifyFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED); break;
        default: break;
    }
}

}  // namespace jade
