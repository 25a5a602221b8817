#pragma once

#include "core/lua/lua_hook.h"
#include "social/chat/chat_links.h"
#include "social/chat/chat_message_list.h"
#include "social/chat/chat_utils.h"
#include "widgets/controls/button.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

/// The chat dialog's channel tabs, messages and input. The scripts choose what each tab shows.
class ChatPanel final : public Fields {
public:
    Field<Button> btnEmoji{this, "btnInputEmoji"};

    /// Shows the tab that it showed last; the tab of all channels turns into the world's.
    void Open();
    void Close();
    bool isOpened() const { return node()->activeSelf(); }

    void AddMessage(const Ref<ChatMessageData>& data);
    void UpdateMessageByChannelID(int id, bool isNeedMoveScrollToLast);

    const std::string& getInputString() const { return txtInput->value(); }
    /// Left out when it does not fit whole: the input would cut an emoticon's tag down to plain text.
    void AppendInputText(const std::string& text) {
        if (ChatUtils::fitsInput(getInputString() + text)) txtInput->setValue(getInputString() + text);
    }
    void AppendTagInput(const std::string& inTagName, const std::string& preStr) {
        txtInput->setValue(getInputString() + preStr + inTagName);
    }
    void ClearInput() { txtInput->setValue(""); }
    /// False on a tab whose tip stands in the input's place.
    bool mayWrite() const { return !refusalTip(); }
    /// The input, or the tip that stands in its place on the current tab.
    void updateInputView();

private:
    void onBound() override;

    void onSelectChannel();
    void showOpenChannels();
    /// What takes the input's place on the current tab; null when the hero may write there.
    Ref<Node> refusalTip() const;
    void addRow(const Ref<ChatMessageData>& data);
    void moveScrollToLast();
    void onChangeLockScreen();
    void onDragScrollStoped();
    void onSendMessage();
    void updateInputWordNum();
    static void onOpenSetPanel();

    FieldList<Toggle> tabs{
        this,
        {"tabChannelAll", "tabChannelWorld", "tabChannelCountry", "tabChannelTeam", "tabChannelXianmeng",
         "tabChannelSystem", "tabChannelAnchorPerson", "tab1", "tab2", "tab3", "tab4", "tab5"}};
    Field<ChatMessageList> list{this, "messages"};
    /// On, the list stays where it is when messages arrive.
    Field<Toggle> btnLockScreen{this, "btnLockScreen"};
    Field<Node> iconUnlock{this, "iconUnlock"};
    Field<Button> btnSet{this, "btnSet"};

    Field<Node> btnVoice{this, "btnVoice"};
    Field<Button> btnSend{this, "btnSend"};
    Field<Node> inputObject{this, "inputObject"};
    Field<TextInput> txtInput{this, "txtInput"};
    Field<Label> txtInputWordNum{this, "txtInputWordNum"};

    Field<Label> labelNoEnoghLevelTip{this, "labelNoEnoghLevelTip"};
    Field<Node> labelNoCountryTip{this, "labelNoCountryTip"};
    Field<Node> labelNoTeamTip{this, "labelNoTeamTip"};
    Field<Node> labelNoXianmengTip{this, "labelNoXianmengTip"};
    Field<Node> labelSystemChannelTip{this, "labelSystemChannelTip"};
    /// Only scripts show it.
    Field<Node> labelXianmengLockTip{this, "labelXianmengLockTip"};

    Ref<Tabbar> channelTabbar_;
    const Ref<ChatLinks> links_ = make<ChatLinks>();
    Timer selectWorldTimer_;
    int currentChannel_ = 0;
    ChatMessages dataList_;
    /// A message arrived while the locked list was full.
    bool hasNewMessageToShow_ = false;
    bool isStartDrag_ = false;

    LuaHook luaIsNeedShowInCurrChannel_{"luaIsNeedShowInCurrChannel"};
    LuaHook luaUpdateMessageByChannelID_{"luaUpdateMessageByChannelID"};
    LuaHook luaChannelTabActive_{"luaChannelTabActive"};
};

}  // namespace jade
