#pragma once

#include "social/chat/chat_emoji_panel.h"
#include "social/chat/chat_package_panel.h"
#include "social/chat/chat_panel.h"
#include "ui/framework/dialog_base.h"

namespace jade {

struct ChatDialogFields : Fields {
    Field<ChatPanel> chatPanel{this, "chatPanel"};
    Field<PositionTween> panelTween{this, "chatPanel"};
    Field<Button> btnCloseChatPanel{this, "btnCloseChatPanel"};

    /// On while the right-hand area is out.
    Field<Toggle> btnCloseEmojiAndPackagePanel{this, "btnCloseEmojiAndPackagePanel"};
    Field<PositionTween> rightPanelTween{this, "rightPanel"};
    Field<Toggle> btnEmoji{this, "btnEmoji"};
    Field<Toggle> btnPackage{this, "btnPackage"};
    Field<ChatEmojiPanel> emojiPanel{this, "emojiPanel"};
    Field<ChatPackagePanel> packagePanel{this, "packagePanel"};
};
JADE_FIELDS(ChatDialogFields, "chatDialog");
JADE_FIELDS(ChatMessageRender, "chatDialog", "messageRenderModel");

/// The chat window, which slides in over the scene, and the emoticons or the bag that slide out beside it.
class ChatDialog final : public DialogOf<ChatDialogFields> {
public:
    /// Null until the layout has loaded.
    Ref<ChatPanel> chatPanel() const { return fields ? Ref<ChatPanel>(fields->chatPanel) : nullptr; }

    void onOpenEmojiPanel();
    void onOpenPackagePanel();

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void onCloseChatPanel();
    void onPanelClosed();
    void onCloseEmojiAndPackagePanel();
    void showRightPage(bool isPackage);
    void onSelectEmoji(const std::string& emojiName);
    static void onSelectPackageItem(uint64_t itemId);

    Ref<Tabbar> rightBtns_;
};

}  // namespace jade
