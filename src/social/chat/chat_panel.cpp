/*
 * Runs the chat dialog: the selected tab sets currentChannel_, which decides whether the input or
 * a refusal tip shows and which messages fill the list. Scripts answer through the Lua hooks with
 * a channel's messages and with whether an arriving message belongs on the current tab. Rows enter
 * by a full refill or singly, and the lock toggle decides whether the list follows them. onBound
 * has to run before Open, which needs the tab bar made there.
 */
#include "social/chat/chat_panel.h"

#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/chat/chat_utils.h"
#include "social/chat/voice/voice_button.h"
#include "social/guild/xianmeng_logic.h"
#include "social/team/team_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/grid.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

/// By tab. The last five are for scripts to fill.
constexpr std::array TAB_CHANNELS{ChatConst::CHANNEL_ALL_ID,
                                  MsgMessage::CHL_GLOBAL,
                                  MsgMessage::CHL_COUNTRY,
                                  MsgMessage::CHL_TEAM,
                                  MsgMessage::CHL_GANG,
                                  MsgMessage::CHL_USERSYSTEMTIPS,
                                  MsgMessage::CHL_ANCHOR_PERSON,
                                  8000,
                                  8100,
                                  8200,
                                  8300,
                                  8400};
// Positions in both TAB_CHANNELS and the header's `tabs`, which have to keep the same order: index
// 3 is the team's toggle and gives CHL_TEAM.
constexpr int ALL_TAB = 0, WORLD_TAB = 1, COUNTRY_TAB = 2, TEAM_TAB = 3, GUILD_TAB = 4, ANCHOR_TAB = 6;

constexpr int SELECT_WORLD_DELAY_MS = 100;
constexpr int SCROLL_DELAY_MS = 30;
/// Scrolling further back than this locks the list.
constexpr float LOCK_DISTANCE = 40;

// The system test comes first, so a tip on CHL_USERSYSTEMTIPS is drawn as a system message even if
// its sender is the hero.
MESSAGE_RENDER_TYPE getMessageRenderTypeBy(int channel, uint64_t senderID) {
    if (channel == MsgMessage::CHL_SPECIALUSERINFO || channel == MsgMessage::CHL_USERSYSTEMTIPS || senderID == 0) {
        return MESSAGE_RENDER_TYPE::SYSTEM_MESSAGE;
    }
    return senderID == GameMain::heroId() ? MESSAGE_RENDER_TYPE::SELF_MESSAGE
                                          : MESSAGE_RENDER_TYPE::OTHER_PLAYER_MESSAGE;
}

void openOnTap(const Ref<Node>& tip, int funID) {
    PointerListener::of(tip)->onClick.connect(unowned([funID] {
        if (DistributeLogic::IsOpen(funID, true)) DialogUtils::OpenDialog(funID);
    }));
}

}  // namespace

void ChatPanel::onBound() {
    // The handler is set only after the tab bar exists, so making it does not run onSelectChannel
    // and currentChannel_ stays 0.
    channelTabbar_ = make<Tabbar>(tabs, ALL_TAB);
    channelTabbar_->selectHandler = {this, &ChatPanel::onSelectChannel};
    tabs[ANCHOR_TAB]->node()->setActive(false);

    list->linkClicked.connect(links_, &ChatLinks::onClickLink);
    list->listScrollView->onDragStarted.connect(this, [this] { isStartDrag_ = true; });
    list->listScrollView->onStoppedMoving.connect(this, &ChatPanel::onDragScrollStoped);
    btnLockScreen->onChange.connect(this, &ChatPanel::onChangeLockScreen);
    // The list may still be coasting after a drag. Forgetting the drag here keeps
    // onDragScrollStoped from overruling the lock that the player sets by hand.
    PointerListener::of(btnLockScreen->node())->onPress.connect(this, [this] { isStartDrag_ = false; });
    btnSet->onClick.connect(unowned(&onOpenSetPanel));

    // This limit counts characters, while the counter shows bytes: 40 Chinese characters of three
    // bytes each count 40 here and 120 there.
    txtInput->characterLimit = ChatConst::MAX_MESSAGE_CHARACTER_COUNT;
    txtInput->onChange.connect(this, &ChatPanel::updateInputWordNum);
    txtInput->onSubmit.connect(this, &ChatPanel::onSendMessage);
    btnSend->onClick.connect(this, &ChatPanel::onSendMessage);
    labelNoEnoghLevelTip->setText(
        formatText(ChatString::PANEL_CHAT_ERROR[ChatString::LEVEL_TOO_LOW], ChatConst::TALK_LIMIT_LEVEL));
    openOnTap(labelNoTeamTip, GameFunID::TEAM_MY_TEAM);
    openOnTap(labelNoXianmengTip, GameFunID::XIANMENG_BASE);
}

void ChatPanel::Open() {
    // Has to come first: addRow ignores rows while the node is inactive, so a refill before this
    // would leave the list empty.
    node()->setActive(true);
    showOpenChannels();
    updateInputView();
    if (currentChannel_ != ChatConst::CHANNEL_ALL_ID) {
        UpdateMessageByChannelID(currentChannel_, true);
    } else {
        list->clearAllMeessage();
        // Selecting the world tab fills the list later. Close and onSelectChannel clear the timer,
        // so it neither acts on a closed panel nor overrides a tab chosen in the meantime.
        selectWorldTimer_.setTimeout({this, [this] { channelTabbar_->SetSelectedIndex(WORLD_TAB); }},
                                     SELECT_WORLD_DELAY_MS);
    }
    updateInputWordNum();
}

/// The channels of a camp, a team and a guild wait for their functions, so that no tab only says what one lacks.
void ChatPanel::showOpenChannels() {
    const bool hasCountry = GameMain::playerInfo->country != 0;
    // A hero who already has a country keeps this tab even when the choice dialog is not in view.
    tabs[COUNTRY_TAB]->node()->setActive(hasCountry || DistributeLogic::IsView(GameFunID::CAMP_CHOICE_DIALOG));
    tabs[TEAM_TAB]->node()->setActive(DistributeLogic::IsView(GameFunID::TEAM_MY_TEAM));
    tabs[GUILD_TAB]->node()->setActive(DistributeLogic::IsView(GameFunID::XIANMENG_BASE));
    if (const Ref<Grid> grid = tabs[ALL_TAB]->node()->parent()->get<Grid>()) grid->Reposition();
    // The selected tab may just have been hidden. The world tab is the way out because nothing
    // here hides it.
    if (!tabs[channelTabbar_->selectedIndex]->node()->activeSelf()) channelTabbar_->SetSelectedIndex(WORLD_TAB);
}

void ChatPanel::Close() {
    selectWorldTimer_.clear();
    node()->setActive(false);
}

void ChatPanel::onSelectChannel() {
    selectWorldTimer_.clear();
    currentChannel_ = TAB_CHANNELS.at(channelTabbar_->selectedIndex);
    // Both flags belong to the list of the tab being left; the refill below makes them stale.
    hasNewMessageToShow_ = isStartDrag_ = false;
    updateInputView();
    UpdateMessageByChannelID(currentChannel_, true);
}

void ChatPanel::updateInputView() {
    const Ref<Node> refusal = refusalTip();
    for (const Ref<Node>& tip :
         std::array<Ref<Node>, 6>{labelNoEnoghLevelTip->node(), labelNoCountryTip, labelNoTeamTip, labelNoXianmengTip,
                                  labelSystemChannelTip, labelXianmengLockTip}) {
        // labelXianmengLockTip is never the refusal, so each call hides it. A script has to show
        // it afterwards, for instance from the hook that runs last here.
        tip->setActive(tip == refusal);
    }
    btnEmoji->node()->setActive(!refusal);
    btnVoice->setActive(!refusal);
    inputObject->setActive(!refusal);
    btnSend->setInteractable(!refusal);
    VoiceButton::on(btnVoice, currentChannel_);
    if (!refusal) luaChannelTabActive_(currentChannel_);
}

Ref<Node> ChatPanel::refusalTip() const {
    const PlayerInfo& hero = *GameMain::playerInfo;
    switch (currentChannel_) {
        case MsgMessage::CHL_GLOBAL:
            if (hero.level() >= ChatConst::TALK_LIMIT_LEVEL || hero.IsPMorGM()) return nullptr;
            return labelNoEnoghLevelTip->node();
        case MsgMessage::CHL_COUNTRY:
            if (hero.country != 0) return nullptr;
            return labelNoCountryTip;
        case MsgMessage::CHL_TEAM:
            // Until the logic object exists, the hero counts as having no team; the guild case
            // works alike.
            if (TeamLogic::instance && TeamLogic::instance->hasTeam()) return nullptr;
            return labelNoTeamTip;
        case MsgMessage::CHL_GANG:
            if (XianmengLogic::instance && XianmengLogic::instance->hasXianmeng()) return nullptr;
            return labelNoXianmengTip;
        case MsgMessage::CHL_USERSYSTEMTIPS: return labelSystemChannelTip;
        // The tab of all channels, the anchor's and the scripted ones are not refused here.
        default: return nullptr;
    }
}

void ChatPanel::UpdateMessageByChannelID(int id, bool isNeedMoveScrollToLast) {
    list->clearAllMeessage();
    if (isNeedMoveScrollToLast) list->hideUntilScrolled();
    // When the script's answer yields no messages, the previous list is kept and drawn again.
    dataList_ = messagesIn(luaUpdateMessageByChannelID_(id, dataList_)).value_or(dataList_);
    for (const Ref<ChatMessageData>& data : dataList_) addRow(data);
    list->listScrollView->stop();
    if (isNeedMoveScrollToLast) moveScrollToLast();
}

void ChatPanel::AddMessage(const Ref<ChatMessageData>& data) {
    if (!luaIsNeedShowInCurrChannel_.ask(true, currentChannel_, data)) return;
    const bool isLocked = btnLockScreen->value();
    // A locked list with room still takes the row, without scrolling. A full one only notes that
    // something arrived, and unlocking fetches it through a refill.
    if (isLocked && list->isFull()) {
        hasNewMessageToShow_ = true;
        return;
    }
    addRow(data);
    if (!isLocked) moveScrollToLast();
}

void ChatPanel::addRow(const Ref<ChatMessageData>& data) {
    if (isOpened()) list->addMessageRenderBy(data, getMessageRenderTypeBy(data->channel, data->senderID));
}

void ChatPanel::moveScrollToLast() {
    list->moveScrollToLast(SCROLL_DELAY_MS);
}

void ChatPanel::onChangeLockScreen() {
    iconUnlock->setActive(!btnLockScreen->value());
    if (btnLockScreen->value()) return;
    // The exchange stands first so that the flag is cleared whether or not the list is full. The
    // refill scrolls to the end itself, hence the early return.
    if (std::exchange(hasNewMessageToShow_, false) && list->isFull()) {
        return UpdateMessageByChannelID(currentChannel_, true);
    }
    moveScrollToLast();
}

void ChatPanel::onDragScrollStoped() {
    // Scrolling that the player did not start leaves the lock alone. A drag that ends 55 back
    // locks the list; one that ends at 40 or nearer unlocks it.
    if (std::exchange(isStartDrag_, false)) btnLockScreen->setValue(list->distanceScrolledBack() > LOCK_DISTANCE);
}

void ChatPanel::onSendMessage() {
    if (getInputString().empty()) return;
    // The tab of all channels only gathers messages, so what is typed there goes to the world
    // channel.
    const int channel = currentChannel_ == ChatConst::CHANNEL_ALL_ID ? MsgMessage::CHL_GLOBAL : currentChannel_;
    ChatLogic::instance->SendMessage(channel, getInputString());
}

void ChatPanel::updateInputWordNum() {
    txtInputWordNum->setText(ChatUtils::byteCount(getInputString()));
}

void ChatPanel::onOpenSetPanel() {
    DialogUtils::CloseDialog(GameFunID::CHAT_BASE);
    DialogUtils::OpenDialog(GameFunID::SYSTEMSET_BASE);
}

}  // namespace jade
