/*
 * Turns events that arrive at any moment into a state that holds still for a frame. The `post`
 * functions only queue; `beginFrame`, the first system in the `Input` stage, clears what lasted
 * one frame and applies events from the queue until a press or release ends the batch. The getters
 * read the result, and listeners run after it in the same stage.
 */
#include "engine/platform/input.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>

#include "engine/loop/frame_loop.h"

namespace jade {

namespace {

struct Posted {
    enum Kind { Move, Down, Up, Wheel, Typed, Composition };
    Kind kind;
    glm::vec2 amount{0};
    Keystroke stroke{};
};

struct {
    std::deque<Posted> pending;
    // Outside the screen until the first pointer event.
    glm::vec2 position{-1};
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    float wheel = 0;
    std::vector<Keystroke> keystrokes;
    std::string composition;
    std::optional<glm::vec2> caret;
    bool typing = false;
} input;

std::string validUtf8(std::string_view text) {
    // The blank lets a sequence cut off at the end be replaced like any other.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    // Takes the blank off again; as plain ASCII it is still the last byte.
    valid.pop_back();
    return valid;
}

void apply(Posted& event) {
    switch (event.kind) {
        case Posted::Move: input.position = event.amount; break;
        case Posted::Down:
            input.position = event.amount;
            // A second press without a release between them moves the pointer but does not count
            // as a new one. Releases below work the same way.
            input.wentDown = !input.held;
            input.held = true;
            break;
        case Posted::Up:
            input.position = event.amount;
            input.wentUp = input.held;
            input.held = false;
            break;
        case Posted::Wheel: input.wheel += event.amount.y; break;
        case Posted::Typed:
            // Text that arrives replaces the composition it came from; a key, such as an arrow,
            // leaves it standing.
            if (!event.stroke.key) input.composition.clear();
            input.keystrokes.push_back(std::move(event.stroke));
            break;
        case Posted::Composition: input.composition = std::move(event.stroke.text); break;
    }
}

/// Holds may be added during static initialisation.
std::vector<Callback<bool()>>& holds() {
    static std::vector<Callback<bool()>> instance;
    return instance;
}

bool holding() {
    // Drops callbacks that can no longer be called before asking the others.
    std::erase_if(holds(), [](const Callback<bool()>& waits) { return !waits; });
    return std::any_of(holds().begin(), holds().end(), [](const Callback<bool()>& waits) { return waits(); });
}

void beginFrame() {
    // Taken before any listener runs, so `wasTyping` still says yes in a frame whose input closes
    // the text field.
    input.typing = input.caret.has_value();
    input.wentDown = false;
    input.wentUp = false;
    input.wheel = 0;
    input.keystrokes.clear();
    // The resets above come first, so while input is held back no press, release or keystroke
    // repeats. The queue keeps its order for later.
    if (input.pending.empty() || holding()) return;
    // At most one press or release a frame: a quick tap, with both queued, shows as a press in
    // this frame and a release in the next, and neither is lost.
    while (!input.pending.empty() && !input.wentDown && !input.wentUp) {
        // A press may move the focus, so what was typed before it gets a frame of its own.
        if (input.pending.front().kind == Posted::Down && !input.keystrokes.empty()) break;
        apply(input.pending.front());
        input.pending.pop_front();
    }
}

/// Listeners may register during static initialisation, before this file's own turn, and must still come second.
bool joinFrameLoop() {
    static const bool joined = (FrameLoop::addSystem(FrameLoop::Stage::Input, &beginFrame), true);
    return joined;
}

// Joins at startup even if nobody adds a listener; the static inside keeps a second call from
// adding `beginFrame` twice.
const bool registered = joinFrameLoop();

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    // The index is cast to `Key`, so the order here must be that of its values.
    constexpr std::array NAMES = {"escape", "enter", "backspace", "delete", "left", "right", "home", "end", "a"};
    const auto found = std::find(NAMES.begin(), NAMES.end(), name);
    return found == NAMES.end() ? std::nullopt : std::optional(static_cast<Key>(found - NAMES.begin()));
}

glm::vec2 Input::pointerPosition() {
    return input.position;
}

bool Input::pointerWentDown() {
    return input.wentDown;
}

bool Input::pointerWentUp() {
    return input.wentUp;
}

bool Input::pointerHeld() {
    return input.held;
}

int Input::touchCount() {
    // The frame of the release still counts the touch, so that its end can be seen.
    return input.held || input.wentUp ? 1 : 0;
}

float Input::wheel() {
    return input.wheel;
}

bool Input::keyWentDown(Key key) {
    return std::any_of(input.keystrokes.begin(), input.keystrokes.end(),
                       [key](const Keystroke& stroke) { return stroke.key == key; });
}

const std::vector<Keystroke>& Input::keystrokes() {
    return input.keystrokes;
}

const std::string& Input::composition() {
    return input.composition;
}

void Input::startTextInput(glm::vec2 caret) {
    // Calling it again while typing just moves the caret.
    input.caret = caret;
}

void Input::stopTextInput() {
    input.caret.reset();
    input.composition.clear();
}

std::optional<glm::vec2> Input::textInputCaret() {
    return input.caret;
}

bool Input::wasTyping() {
    return input.typing;
}

void Input::postPointerMove(glm::vec2 position) {
    input.pending.push_back({Posted::Move, position});
}

void Input::postPointerDown(glm::vec2 position) {
    input.pending.push_back({Posted::Down, position});
}

void Input::postPointerUp(glm::vec2 position) {
    input.pending.push_back({Posted::Up, position});
}

void Input::postWheel(float notches) {
    input.pending.push_back({Posted::Wheel, {0, notches}});
}

void Input::postKey(Key key) {
    input.pending.push_back({Posted::Typed, {}, {key, {}}});
}

void Input::postText(std::string_view text) {
    // No key marks this as text, which is how `apply` tells it from a keystroke.
    input.pending.push_back({Posted::Typed, {}, {std::nullopt, validUtf8(text)}});
}

void Input::postComposition(std::string_view text) {
    input.pending.push_back({Posted::Composition, {}, {std::nullopt, validUtf8(text)}});
}

bool Input::hasPending() {
    return !input.pending.empty();
}

void Input::holdWhile(Callback<bool()> waits) {
    holds().push_back(std::move(waits));
}

void Input::addListener(Action listener) {
    joinFrameLoop();
    FrameLoop::addSystem(FrameLoop::Stage::Input, std::move(listener));
}

}  // namespace jade
