/*
 * Turns emoticon tags into sprites, with the label itself as the measuring tool. The text is
 * rebuilt tag by tag in a draft and set on the label again and again, whose line count and
 * character positions then tell whether blanks wrapped or empty lines are needed. Sprites are made
 * along the way, since their size decides the blanks, but are placed only at the end. They gather
 * in one list until the data is cleared.
 */
#include "ui/controls/rich_ui_label.h"

#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/text/font.h"

namespace jade {
namespace {

constexpr std::string_view TAG_START = "/emoji_";
constexpr char TAG_END = '$';

/// Where the line of the character at `index` begins.
size_t lineStart(const Label& label, size_t index) {
    const float y = label.positionOf(index).y;
    // Characters of one line share the same y, so the first match opens the line.
    for (const CharacterPosition& each : label.characterPositions()) {
        if (each.position.y == y) return each.index;
    }
    return 0;
}

}  // namespace

struct RichUILabel::Draft {
    std::string text;
    std::vector<size_t> starts;
    /// The line of the last emoticon, and the empty lines that there are above it.
    int line = 0;
    int linesOpened = 1;

    // A start at `index` itself moves too, so a break put right before a run of blanks leaves its
    // start on the first blank.
    void insertBreaks(size_t index, size_t count) {
        text.insert(index, count, '\n');
        for (size_t& start : starts) start += start >= index ? count : 0;
    }
};

void RichUILabel::awake() {
    if (!txtMsg) txtMsg = node()->get<Label>();
}

std::optional<EmotionData> RichUILabel::GetEmotionData(std::string_view text, size_t start) const {
    while (atlas && (start = text.find(TAG_START, start)) != text.npos) {
        // For "/emoji_01$" at 0 the "$" is at 9: the name is "emoji_01", without the slash, and
        // the end index is 10.
        const size_t end = text.find(TAG_END, start);
        if (end == text.npos) break;
        const std::string_view name = text.substr(start + 1, end - start - 1);
        if (atlas->sprite(name)) return EmotionData{start, end + 1, std::string(name)};
        // The "$" may belong to a later tag, when this one was never closed.
        ++start;
    }
    return std::nullopt;
}

void RichUILabel::ShowEmotionLabel() {
    // A copy, because measuring overwrites the label's text while tags are still being read.
    const std::string source = txtMsg->text();
    const size_t firstSprite = sprites_.size();
    Draft draft;
    size_t done = 0;
    while (const std::optional<EmotionData> tag = GetEmotionData(source, done)) {
        draft.text += source.substr(done, tag->start_index - done);
        done = tag->end_index;
        const Ref<Sprite> sprite = createSprite(tag->sprite_name);
        // In the label's own units: under a label scaled by 2 the sprite gets scale 0.5, so a
        // picture 40 wide takes up 20.
        const Vec2 size = Vec2(sprite->size()) * sprite->node()->localScale().x;
        GenBlankString(draft, size.x);
        GenCarriageReturn(draft, size.y);
    }
    txtMsg->setText(draft.text + source.substr(done));

    // Only now, since alignment and the label's growth move what came before.
    const Vec2 toLineBottom(0, -0.5f * static_cast<float>(txtMsg->fontSize()));
    for (size_t i = 0; i < draft.starts.size(); ++i) {
        sprites_[firstSprite + i]->node()->setLocalPosition({txtMsg->positionOf(draft.starts[i]) + toLineBottom, 0});
    }
}

Ref<Sprite> RichUILabel::createSprite(const std::string& name) {
    const Ref<Node> go = Node::create("(clone)emotion_sprite", txtMsg->node());
    if (const float scale = txtMsg->node()->localScale().x; scale > 0) go->setLocalScale(Vec3(1 / scale));
    const Ref<Sprite> sprite = sprites_.emplace_back(go->add<Sprite>());
    sprite->setAtlas(atlas);
    sprite->setSpriteName(name);
    sprite->makePixelPerfect();
    sprite->setPivot(Pivot::BottomLeft);
    sprite->setDepth(txtMsg->depth());
    return sprite;
}

void RichUILabel::GenBlankString(Draft& draft, float width) {
    const size_t start = draft.starts.emplace_back(draft.text.size());
    const float blankWidth = static_cast<float>(txtMsg->fontSize()) * Font::BLANK_WIDTH;
    draft.text.append(static_cast<size_t>(std::ceil(width / blankWidth)), ' ');
    txtMsg->setText(draft.text);
    // Blanks that end on another line than they began have wrapped, so a break before them brings
    // the run together on the next line.
    if (txtMsg->positionOf(start).y == txtMsg->positionOf(draft.text.size()).y) return;
    draft.insertBreaks(start, 1);
    txtMsg->setText(draft.text);
}

void RichUILabel::GenCarriageReturn(Draft& draft, float height) {
    // An emoticon on a new line starts with no empty lines above it; one on the same line as the
    // last adds only what is still lacking.
    if (std::exchange(draft.line, txtMsg->lineCount() - 1) != txtMsg->lineCount() - 1) draft.linesOpened = 0;
    // A height of 50 at font size 20 covers three lines, so two must be empty above. The label's
    // first line counts one as already open and gets only one break.
    const int linesAbove = static_cast<int>(std::ceil(height / static_cast<float>(txtMsg->fontSize()))) - 1;
    // A break where the text wrapped by itself opens no line, so go by what the label says.
    const int wanted = draft.line + linesAbove - draft.linesOpened;
    // One try more than the lines needed, since the first break may merely replace a wrap; the
    // limit also ends the loop if the line count stops growing.
    for (int tries = linesAbove + 1; draft.line < wanted && tries > 0; --tries) {
        draft.insertBreaks(lineStart(*txtMsg, draft.starts.back()), 1);
        txtMsg->setText(draft.text);
        draft.line = txtMsg->lineCount() - 1;
    }
    draft.linesOpened = std::max(draft.linesOpened, linesAbove);
}

void RichUILabel::ClearData() {
    txtMsg->setText("");
    for (const Ref<Sprite>& sprite : std::exchange(sprites_, {})) sprite->node()->destroy();
}

}  // namespace jade
