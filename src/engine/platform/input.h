#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

namespace jade {

/// `Escape` doubles as the back key of a phone.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, A };

/// "escape", "enter", "backspace", "delete", "left", "right", "home", "end" or "a".
std::optional<Key> keyNamed(std::string_view name);

/// A key going down (or repeating), or a piece of committed text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

/// The pointer (the mouse, or the first finger) and the keyboard, as they stand in the current frame.
///
/// The window, the driver and tests all feed it through the `post` functions. What is posted shows from the next frame
/// on, in order, and a press or release ends that frame's share: however quick a click is, one frame sees it go down
/// and a later one sees it come up.
class Input {
public:
    /// In screen pixels from the bottom-left corner.
    static glm::vec2 pointerPosition();
    static bool pointerWentDown();
    static bool pointerWentUp();
    static bool pointerHeld();
    /// 1 in every frame from the press to the release, both included; otherwise 0.
    static int touchCount();
    /// Notches turned in this frame; positive away from the user.
    static float wheel();

    static bool keyWentDown(Key key);
    /// This frame's keys and text, in the order they were typed.
    static const std::vector<Keystroke>& keystrokes();
    /// What the input method is composing and has not committed yet.
    static const std::string& composition();

    /// Asks for typed text; the input method puts its candidates near the screen point `caret`.
    static void startTextInput(glm::vec2 caret);
    static void stopTextInput();
    /// The caret while text is asked for.
    static std::optional<glm::vec2> textInputCaret();
    /// Whether text was asked for as this frame began: its keys are then the field's.
    static bool wasTyping();

    static void postPointerMove(glm::vec2 position);
    static void postPointerDown(glm::vec2 position);
    static void postPointerUp(glm::vec2 position);
    static void postWheel(float notches);
    static void postKey(Key key);
    /// Bytes that are not UTF-8 are replaced.
    static void postText(std::string_view text);
    static void postComposition(std::string_view text);
    /// Whether something posted has not been shown to a frame yet.
    static bool hasPending();

    /// Runs `listener` at the start of every frame, once the frame's input is in place.
    static void addListener(Action listener);
    /// What is posted waits for a later frame while `waits` answers true as a frame begins: while the screen is about
    /// to change under the pointer, as a window that has just come stands for a frame where it is not to stay.
    static void holdWhile(Callback<bool()> waits);
};

}  // namespace jade
