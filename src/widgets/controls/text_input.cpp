/*
 * Edits a UTF-8 string while its node has the focus, and shows in a label the part that fits
 * around the caret. Keystrokes and `setValue` both change the text through `replace`, which
 * filters what goes in, moves the caret and redraws before it raises `onChange`. Text still being
 * composed is kept apart from the value and is merged only for display. `show` derives the label,
 * placeholder and caret from the state, so it has to follow a change of that state. Offsets are in
 * bytes and must lie between characters.
 */
#include "widgets/controls/text_input.h"

#include <utf8cpp/utf8.h>

#include "engine/loop/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "widgets/input/hit_area.h"
#include "widgets/label.h"
#include "widgets/text/font.h"

namespace jade {
namespace {

constexpr double BLINK_SECONDS = 0.5;
/// In font sizes. A lower label shows one line.
constexpr int WRAPPING_HEIGHT = 3;
constexpr char32_t DELETE_CODE = 0x7f;

// These take valid UTF-8 and an offset that lies between two characters.

size_t stepBack(const std::string& text, size_t offset) {
    // Stays at 0 when there is nothing before. In a text of one two-byte character, offset 2 leads
    // to 0, not 1.
    auto at = text.begin() + static_cast<ptrdiff_t>(offset);
    if (offset > 0) utf8::unchecked::prior(at);
    return at - text.begin();
}

size_t stepOn(const std::string& text, size_t offset) {
    auto at = text.begin() + static_cast<ptrdiff_t>(offset);
    if (offset < text.size()) utf8::unchecked::next(at);
    return at - text.begin();
}

size_t characterCount(std::string_view text) {
    return utf8::unchecked::distance(text.begin(), text.end());
}

}  // namespace

void TextInput::setValue(std::string_view value) {
    replace(0, value_.size(), value);
}

void TextInput::setFocused(bool focused) {
    if (focused) {
        Pointer::select(node());
    } else if (Pointer::selectedObject() == node()) {
        Pointer::select(nullptr);
    }
    // If the selection has already led to `selected`, this repeat returns early. A field that is
    // not running cannot take the focus.
    selected(focused && running());
}

Ref<Label> TextInput::label() const {
    return label_;
}

void TextInput::setLabel(const Ref<Label>& label) {
    label_ = label;
    label->setMarkup(false);
    label->setOverflow(Overflow::Shrink);
    show();
}

void TextInput::setPlaceholder(const Ref<Node>& placeholder) {
    placeholder_ = placeholder;
    show();
}

void TextInput::setCaret(const Ref<Widget>& caret) {
    caret_ = caret;
    show();
}

void TextInput::awake() {
    focused_ = false;
    node()->getOrAdd<HitArea>();
}

void TextInput::remap(const CloneMap& map) {
    map(label_);
    map(placeholder_);
    map(caret_);
}

void TextInput::update() {
    if (!focused_) return;
    for (const Keystroke& stroke : Input::keystrokes()) {
        // Tested for each stroke, because Enter, Escape or a listener of `onChange` can end the
        // focus midway; the strokes after that are dropped.
        if (focused_) type(stroke);
    }
    if (focused_ && composition_ != Input::composition()) {
        composition_ = Input::composition();
        show();
    }
    // Shown for the first half second of each second since `blinkStart_`: visible at 0.3 s, hidden
    // at 0.7 s.
    if (caret_) caret_->setAlpha(std::fmod(Clock::time() - blinkStart_, 2 * BLINK_SECONDS) < BLINK_SECONDS ? 1 : 0);
}

void TextInput::selected(bool selected) {
    if (std::exchange(focused_, selected) == selected) return;
    if (!selected) Input::stopTextInput();
    composition_.clear();
    // A press places the caret itself, in the text as it was showing.
    cursor_ = Pointer::pressedObject() == node() ? 0 : value_.size();
    show();
}

void TextInput::pressed(bool down) {
    if (!down) return;
    selected(true);
    // While text is being composed the label shows it too, so an index into the label would not be
    // an offset in the value.
    if (!label_ || !composition_.empty()) return;
    const size_t shownIndex = label_->indexAt(Pointer::toLocal(*label_->node(), Pointer::lastEventPosition()));
    // The label's index counts from the first byte shown: with `firstShown_` 10, a hit at 3 puts
    // the caret at 13.
    cursor_ = std::min(firstShown_ + shownIndex, value_.size());
    show();
}

/// Bytes that are not UTF-8, control characters and whatever exceeds the limit are left out.
std::string TextInput::accepted(std::string_view text, size_t charactersKept) const {
    std::string result;
    for (auto at = text.begin(), validEnd = at; at != text.end();) {
        // Everything before `validEnd` is known to be valid, so the search runs again only once
        // that point is reached. If it ends where it began, the byte there is invalid and is
        // skipped alone: of a, 0xFF, b, both letters remain.
        if (at >= validEnd) validEnd = utf8::find_invalid(at, text.end());
        if (at == validEnd) {
            ++at;
            continue;
        }
        const auto first = at;
        const char32_t code = utf8::unchecked::next(at);
        if (digitsOnly ? code < '0' || code > '9' : code < ' ' || code == DELETE_CODE) continue;
        // Only characters that passed the filter count. With a limit of 5 and 4 kept, the first
        // one fits and the second ends the loop.
        if (characterLimit > 0 && std::cmp_greater(++charactersKept, characterLimit)) break;
        result.append(first, at);
    }
    return result;
}

void TextInput::type(const Keystroke& stroke) {
    // Text is taken even during composition, so that what the input method commits gets in;
    // `replace` then clears the composition.
    if (!stroke.key) return replace(cursor_, cursor_, stroke.text);
    // While the input method composes, the keys are its own.
    if (!composition_.empty()) return;
    switch (*stroke.key) {
        // At the start of the text the range is empty, so nothing changes and `onChange` stays
        // silent. Delete at the end behaves alike.
        case Key::Backspace: return replace(stepBack(value_, cursor_), cursor_, {});
        case Key::Delete: return replace(cursor_, stepOn(value_, cursor_), {});
        // The focus goes first, so a listener of `onSubmit` may take it back.
        case Key::Enter: setFocused(false); return onSubmit();
        case Key::Escape: return setFocused(false);
        case Key::Left: cursor_ = stepBack(value_, cursor_); break;
        case Key::Right: cursor_ = stepOn(value_, cursor_); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = value_.size(); break;
        default: return;
    }
    show();
}

void TextInput::replace(size_t begin, size_t end, std::string_view text) {
    std::string edited = value_.substr(0, begin) + value_.substr(end);
    // Counted without the replaced bytes, which therefore make room: with a limit of 5, replacing
    // two characters of five admits two new ones.
    const std::string inserted = accepted(text, characterCount(edited));
    edited.insert(begin, inserted);
    const bool changed = edited != value_;
    value_ = std::move(edited);
    cursor_ = begin + inserted.size();
    // Beyond `begin` the old offset might now fall inside a character or past the end.
    firstShown_ = std::min(firstShown_, begin);
    composition_.clear();
    show();
    // Comes last, when the state is consistent, since a listener may set the value again.
    if (changed) onChange();
}

bool TextInput::isOneLine() const {
    return label_->height() < WRAPPING_HEIGHT * label_->fontSize();
}

void TextInput::show() {
    if (placeholder_) placeholder_->setActive(value_.empty() && !focused_);
    if (caret_) caret_->node()->setActive(focused_);
    if (!label_) return;

    const std::string text = std::string(value_).insert(cursor_, composition_);
    // Without the focus the caret counts as 0, so a single line shows the beginning of the text.
    const size_t caret = focused_ ? cursor_ + composition_.size() : 0;
    const auto [first, last] = isOneLine() ? stretchAround(text, caret) : std::pair(size_t(0), text.size());
    // `first` may lie inside the composed text, which is no place in the value. With the caret at
    // 4 and 6 composed bytes, a `first` of 7 is stored as 4.
    firstShown_ = std::min(first, cursor_);
    label_->setText(std::string_view(text).substr(first, last - first));
    if (focused_) placeCaret(caret - first);
}

/// As much as fits the label, moved no further from what was shown than it takes to hold the caret.
std::pair<size_t, size_t> TextInput::stretchAround(const std::string& text, size_t caret) const {
    const auto widthAt = [&](size_t offset) {
        const char32_t code = utf8::unchecked::peek_next(text.begin() + static_cast<ptrdiff_t>(offset));
        return Font::standard()->advance(code, false) * static_cast<float>(label_->fontSize()) + label_->spacing().x;
    };
    float room = static_cast<float>(label_->width()) - 1;
    size_t first = caret;
    size_t last = caret;
    const auto takeBefore = [&](size_t limit) {
        for (; first > limit && widthAt(stepBack(text, first)) <= room;) room -= widthAt(first = stepBack(text, first));
    };
    // Room goes first to what was shown before the caret, then to what follows it, and what is
    // left to earlier text. With room for five equal one-byte characters, the caret at 8 and
    // `firstShown_` at 5, it takes 5 to 8, then up to 10. If the text ends at 8, the last step
    // goes back to 3 instead.
    takeBefore(firstShown_);
    for (; last < text.size() && widthAt(last) <= room; last = stepOn(text, last)) room -= widthAt(last);
    takeBefore(0);
    return {first, last};
}

void TextInput::placeCaret(size_t shownIndex) {
    const Node* text = label_->node();
    const Vec2 place = label_->positionOf(shownIndex);
    // Restarting the blink keeps the caret visible right after it moves.
    blinkStart_ = Clock::time();
    if (caret_) caret_->node()->setPosition(text->toWorld({place, 0}));

    const Ref<Camera> camera = Camera::forLayer(text->layer());
    const Vec3 underLine = text->toWorld({place.x, place.y - static_cast<float>(label_->fontSize()), 0});
    // Repeated at each `show` with the focus, so the position given to the platform follows the
    // caret.
    Input::startTextInput(camera ? Vec2(camera->worldToScreen(underLine)) : Vec2());
}

}  // namespace jade
