#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"

namespace jade {

class Label;
class Widget;
struct Keystroke;

/// A text that the player edits while its node is selected. Enter submits it and gives up the focus. For the gain and
/// loss of the focus, see `PointerListener::onSelect`.
class TextInput final : public Cloned<TextInput, PointerHandler> {
public:
    /// Raised by a change of the text, whoever made it.
    Signal<> onChange;
    Signal<> onSubmit;

    /// In characters; 0 for none.
    int characterLimit = 0;
    bool digitsOnly = false;

    const std::string& value() const { return value_; }
    /// Cut to the limit, and without the characters that cannot be typed here. The caret goes to the end.
    void setValue(std::string_view value);

    bool isFocused() const { return focused_; }
    void setFocused(bool focused);

    Ref<Label> label() const;
    /// Shows the text, without markup. With one line, it shows the stretch around the caret.
    void setLabel(const Ref<Label>& label);
    /// Shown while there is no text and no focus.
    void setPlaceholder(const Ref<Node>& placeholder);
    /// Blinks where the next character goes.
    void setCaret(const Ref<Widget>& caret);

private:
    void awake() override;
    void onDisable() override { setFocused(false); }
    void remap(const CloneMap& map) override;
    void update() override;
    void selected(bool selected) override;
    void pressed(bool down) override;

    std::string accepted(std::string_view text, size_t charactersKept) const;
    void type(const Keystroke& stroke);
    /// Puts `text` in place of the bytes from `begin` to `end`, and the caret behind it.
    void replace(size_t begin, size_t end, std::string_view text);
    void show();
    bool isOneLine() const;
    std::pair<size_t, size_t> stretchAround(const std::string& text, size_t caret) const;
    void placeCaret(size_t shownIndex);

    std::string value_;
    /// Byte offsets in the value: of the caret, and of the first character shown.
    size_t cursor_ = 0;
    size_t firstShown_ = 0;
    std::string composition_;
    bool focused_ = false;
    double blinkStart_ = 0;
    Handle<Label> label_;
    Handle<Node> placeholder_;
    Handle<Widget> caret_;
};

}  // namespace jade
