#pragma once

#include "widgets/controls/arranger.h"
#include "widgets/fields.h"

namespace jade {

/// The grid of emoticons beside the chat.
class ChatEmojiPanel final : public Fields {
public:
    /// With the name of the emoticon's sprite.
    Callback<void(const std::string&)> onSelectEmojiCallBack;

    void Open() { node()->setActive(true); }
    void Close() { node()->setActive(false); }
    bool isOpened() const { return node()->activeSelf(); }

private:
    void onBound() override;
    void OnSelectEmoji(const Ref<Node>& cell) { onSelectEmojiCallBack(cell->name()); }

    Field<Arranger> emojiList{this, "emojiList"};
    Field<Node> emojiRender{this, "emojiRender"};
};

}  // namespace jade
