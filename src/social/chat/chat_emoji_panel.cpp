/*
 * Fills the grid with one clone of a template cell per emoticon, and each cell reports its own
 * name when tapped.
 */
#include "social/chat/chat_emoji_panel.h"

#include "core/text/text.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_strings.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"

namespace jade {

void ChatEmojiPanel::onBound() {
    // The template stays hidden; each clone is switched on by itself.
    emojiRender->setActive(false);
    for (int number = 1; number <= ChatConst::EMOJI_COUNT; ++number) {
        const Ref<Node> cell = emojiRender->clone(emojiList->node());
        // The node's name doubles as the sprite's name and as what `OnSelectEmoji` reports, so
        // renaming a cell changes what is inserted.
        cell->setName(formatText(ChatString::EMOJI_SPRITE_NAME_MODE, number));
        cell->get<Sprite>()->setSpriteName(cell->name());
        cell->setActive(true);
        PointerListener::of(cell)->onClick.connect(this, &ChatEmojiPanel::OnSelectEmoji);
    }
    emojiList->Reposition();
}

}  // namespace jade
