/*
 * Decides where each message goes and whether the player may send one. Incoming talk events become
 * a TalkRecord, which onMessage filters and formats and route hands to a float, the chat or both.
 * SendMessage runs the other way, through commands, character check, mute and sending limits to
 * the server. The limits share lastSendTime_, interval_, lastMessage_ and matchCount_, which
 * onRelogin resets. Floats are tested for null before use, so texts may arrive before
 * createMessageUI has run.
 */
#include "social/messages/message_logic.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "core/constants/system_const.h"
#include "core/d.h"
#include "core/numbers.h"
#include "core/text/pattern.h"
#include "core/text/string_utils.h"
#include "core/text/utf8.h"
#include "core/text/word_filter.h"
#include "core/web_param.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_strings.h"
#include "social/messages/message_events.h"
#include "social/messages/message_floats.h"
#include "social/messages/message_utils.h"
#include "social/messages/msg_message.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int INTERVAL_AFTER_RELOGIN = 300;
constexpr int CROSS_SERVER_INTERVAL = 10000;

// The repeat guard
constexpr size_t GUARDED_LENGTH = 15;
constexpr int SIMILAR_PERCENT = 70;
constexpr int REPEAT_LIMIT = 3;
constexpr int REPEAT_PENALTY = 60000;
constexpr std::string_view VOICE_PREFIX = "voice_message[";

/// Each voice message is a recording of its own, though its address reads much like the one before.
bool isVoice(std::string_view text) {
    return text.starts_with(VOICE_PREFIX);
}

/// A line may begin with the number of the one publishing channel that it is meant for. False when that is not ours.
bool stripPublisher(std::string& text) {
    const size_t mark = text.find(SystemConst::KEY_BACKSPACE);
    // Without a mark, or with one at the very start, the line is meant for everyone and stays as
    // it is.
    if (mark == 0 || mark == std::string::npos) return true;
    const auto pieces = split(text, SystemConst::KEY_BACKSPACE);
    // A prefix that is not a number counts as channel 0.
    const int publisher = tryParseNumber(pieces[0]).value_or(0);
    if (publisher != WebParam::channel) {
        logInfo("不是本渠道消息，不显示,渠道号:{}", publisher);
        return false;
    }
    logInfo("是本渠道消息，渠道号:{}", publisher);
    // Only the text after the mark goes on: a line of 7, the mark and "Hello" becomes "Hello"
    // where WebParam::channel is 7.
    text = pieces[1];
    return true;
}

void route(const TalkRecord& line) {
    // Cases that return show a float and keep the line out of the chat. Cases that break go on to
    // chatLine, some after feeding a banner first.
    switch (line.channel) {
        case MsgMessage::CHL_SYSTEMTIPS: return MessageLogic::ShowErrorMessage(line.text);
        case MsgMessage::CHL_USERINFO: return MessageLogic::ShowUserInfoMessage(line.text);
        case MsgMessage::CHL_SYSTEMBROADCAST: MessageLogic::ShowSystemMessage(line.text); break;
        case MsgMessage::CHL_FLOWER: MessageLogic::ShowFlowerMessage(line.text); break;
        case MsgMessage::CHL_SPECIALUSERINFO:
        case MsgMessage::CHL_TXTATR_SPECAILUSERINFO1:
        case MsgMessage::CHL_TXTATR_SPECAILUSERINFO2: MessageLogic::ShowUserSpecialMessage(line.text, true); break;
        case MsgMessage::CHL_USERSYSTEMTIPS:
        case MsgMessage::CHL_SWORN:
        case MsgMessage::CHL_SPECIALUSE:
        case MsgMessage::CHL_DIALOG_WARNING: break;
        default:
            // A channel without a case of its own reaches the chat only if it lies between
            // CHL_GLOBAL and CHL_FIGHTINFO, both included.
            if (line.channel < MsgMessage::CHL_GLOBAL || line.channel > MsgMessage::CHL_FIGHTINFO) {
                return D::L(line.channel, line.text);
            }
    }
    MessageLogic::chatLine(line);
}

/// Whether the text was a command rather than chat.
bool runCommand(const std::string& message) {
    static const Pattern openDialogExp(R"(//opentag (\d+))");
    if (message == "//openservertime") return true;
    const auto match = openDialogExp.find(message);
    // "//opentag 12" opens dialog 12. The pattern is searched for anywhere in the text, and a
    // number that cannot be parsed becomes 0.
    if (match) DialogUtils::OpenDialog(tryParseNumber(match->groups[1]).value_or(0));
    return match.has_value();
}

bool hasSpecialCharacters(const std::string& message) {
    static const Pattern regEnable(
        R"(/[^\x{4e00}-\x{9fa5}A-Za-z0-9\s~!@#%&=<>,;:'"，。！？；：、【】（）『』《》“”‘’/\-—|*.?\[\]()+{}$]/g)");
    return regEnable.isFoundIn(message);
}

}  // namespace

void MessageLogic::init() {
    instance = this;
    // The event carries loose values; they are gathered into one record here so that received
    // lines and a muted player's own take the same path through onMessage.
    evtMgr->listen(MessageEvents::MESSAGE_TALK, this,
                   [](const auto&... fields) { onMessage(TalkRecord::fromValues({fields...})); });
    GameMain::commander->regisiter<MsgMessage>();
}

void MessageLogic::onRelogin() {
    // With no last message and a last send time of 0, the first line after a relogin is not judged
    // by what was sent before it.
    lastMessage_.reset();
    matchCount_ = 0;
    lastSendTime_ = 0;
    interval_ = INTERVAL_AFTER_RELOGIN;
    for (const auto& banner : {messageSystemBroadcast, messageUserSpecial}) {
        if (banner) banner->ResetMes();
    }
    for (const auto& lines : {messageGain, messageErrorAndUserInfo}) {
        if (lines) lines->ResetMes();
    }
}

void MessageLogic::ShowErrorMessage(const std::string& text) {
    // Refusals and user info share one stack. Only the Display value given to shown tells them
    // apart, and shown is called even when the stack does not exist yet.
    if (messageErrorAndUserInfo) messageErrorAndUserInfo->ShowMessage(text);
    shown(Display::Error, text);
}

void MessageLogic::ShowUserInfoMessage(const std::string& text) {
    if (messageErrorAndUserInfo) messageErrorAndUserInfo->ShowMessage(text);
    shown(Display::UserInfo, text);
}

void MessageLogic::ShowGainMessage(const std::string& text) {
    if (messageGain) messageGain->ShowMessage(text);
    shown(Display::Gain, text);
}

void MessageLogic::ShowSystemMessage(const std::string& text) {
    if (messageSystemBroadcast) messageSystemBroadcast->AppendText(text);
    shown(Display::System, text);
}

void MessageLogic::ShowUserSpecialMessage(const std::string& text, bool canDrop) {
    // The 0 puts the text behind those that wait; canDrop lets the banner discard it when 15 are
    // waiting already.
    if (messageUserSpecial) messageUserSpecial->AppendText(text, 0, canDrop);
    shown(Display::UserSpecial, text);
}

void MessageLogic::ShowFlowerMessage(const std::string& text) {
    if (messageFlowerBroadcast) messageFlowerBroadcast->AppendText(text);
    shown(Display::Flower, text);
}

std::string MessageLogic::FilterWord(const std::string& text) {
    return WordFilter::Filter(text);
}

void MessageLogic::onMessage(TalkRecord line) {
    static const Pattern REGEX("@(\n|\r|<font)");
    if (line.text.empty() || line.senderName.empty()) return;
    // The publisher prefix has to go first, or it would be searched and formatted as part of the
    // text. A line with @ directly before a line break or a font tag is dropped.
    if (!stripPublisher(line.text) || REGEX.isFoundIn(line.text)) return;
    // Sender 0 marks a line that no player wrote, which is formatted as a system text.
    line.text = line.sender != 0 ? MessageUtils::formatPlayerText(line.text, line.channel)
                                 : MessageUtils::FormatString(line.text, line.channel);
    // Tested a second time because formatting can leave nothing to show.
    if (line.text.empty()) return;
    line.text = replaceAll(line.text, SystemConst::KEY_ESC, "");
    route(line);
}

bool MessageLogic::SendMessage(int channel, const std::string& receiverName, const std::string& message, uint32_t color,
                               int sendFlag) {
    // A command is carried out here and never sent, hence the false. True means that the line was
    // sent, or shown to a muted player alone.
    if (runCommand(message)) return false;
    if (hasSpecialCharacters(message)) {
        if (channel == MsgMessage::CHL_PRIVATE) {
            ShowErrorMessage(ChatString::SYS_CHAR_ERROR);
        } else {
            MsgMessage::TalkToLite(ChatString::SYS_CHAR_ERROR, channel);
        }
        return false;
    }

    const Ref<PlayerInfo> hero = GameMain::playerInfo;
    const TalkRecord line{.color = color,
                          .channel = channel,
                          .time = truncateTo<uint64_t>(timerMgr->serverTime()),
                          .sender = hero->id,
                          .vip = static_cast<uint8_t>(hero->vipLevel()),
                          .sendFlag = static_cast<uint8_t>(sendFlag),
                          .senderName = hero->name,
                          .profession = static_cast<int32_t>(hero->profession),
                          .receiverName = receiverName,
                          .text = message};
    // A muted player is not told: the line shows to nobody else.
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_FORBID_TALK)) {
        onMessage(line);
        return true;
    }
    // Staff accounts skip mayPost altogether, so their lines leave the interval and the repeat
    // count untouched.
    if (!hero->IsPMorGM() && !mayPost(line)) return false;

    // Set only for lines that go out, so a refused attempt does not lengthen the wait.
    lastSendTime_ = timerMgr->serverTime();
    sending();
    MsgMessage::TalkTo(line);
    return true;
}

/// The limits that staff accounts are free of.
bool MessageLogic::mayPost(const TalkRecord& line) {
    if (timerMgr->serverTime() - lastSendTime_ < interval_) {
        ShowErrorMessage(ChatString::PANEL_CHAT_ERROR[ChatString::TOO_OFTEN]);
        return false;
    }
    const bool isCrossServer = line.channel == MsgMessage::CHL_CROSSERVER;
    // checkMessage changes the repeat count, so it stands last: lines with a sendFlag,
    // cross-server lines and voice messages must not reach it.
    if (line.sendFlag == 0 && !isCrossServer && !isVoice(line.text) && !checkMessage(line.text, line.channel)) {
        return false;
    }
    // Sets the wait before the next line: 10000 ms after a cross-server one, SEND_INTERVAL after
    // others. This also ends a repeat penalty that has run out.
    interval_ = isCrossServer ? CROSS_SERVER_INTERVAL : SEND_INTERVAL;
    if (GameMain::playerInfo->level() >= ChatConst::CHAT_LEVEL_LIMIT) return true;
    ShowErrorMessage(ChatString::SYS_CHAR_LEVEL_ERROR);
    return false;
}

bool MessageLogic::checkMessage(const std::string& message, int channel) {
    // Short lines pass without touching the guard, so they neither raise nor lower the count. The
    // length is in characters, not bytes.
    if (Utf8::length(message) < GUARDED_LENGTH) return true;
    // Each similar line adds one and each different one takes one away; a score of exactly 70
    // counts as different. Four similar lines in a row give 0, 1, 2 and 3, so the fourth is
    // refused.
    if (lastMessage_) matchCount_ += StringUtils::matchString(*lastMessage_, message) > SIMILAR_PERCENT ? 1 : -1;
    // The floor of 0 keeps varied lines from earning credit for later repeats, and the ceiling
    // lets a single different line bring the count back under the limit.
    matchCount_ = std::clamp(matchCount_, 0, REPEAT_LIMIT);
    // Stored even if the line is refused below, so the next one is compared with the latest
    // attempt.
    lastMessage_ = message;
    if (matchCount_ < REPEAT_LIMIT) return true;
    // The penalty runs from the last line that was sent, since a refusal does not move
    // lastSendTime_.
    interval_ = REPEAT_PENALTY;
    // A private line from the system would reach the friends' panel as a stranger's message.
    if (channel == MsgMessage::CHL_PRIVATE) {
        ShowErrorMessage(ChatString::PANEL_CHAT_ERROR[ChatString::REPEATED]);
    } else {
        MsgMessage::TalkToLite(ChatString::PANEL_CHAT_ERROR[ChatString::REPEATED], channel);
    }
    return false;
}

}  // namespace jade
