#pragma once

#include <optional>
#include <string>

#include "core/logic/logic_base.h"

namespace jade {

class MessageError;
class MessageGain;
class MessageSystem;
class MessageUserInfo;
struct TalkRecord;

/// The message hub: it floats the features' notices, routes the server's lines by channel, and sends the hero's.
///
/// Showing is static, and does nothing until the floats exist: `MessageLogic::ShowErrorMessage("背包已满")`. It takes
/// label markup; put a text with spans through `MessageUtils::FormatString` first.
class MessageLogic final : public LogicBase {
public:
    enum class Display { Error, UserInfo, Gain, System, UserSpecial, Flower };

    // Send flags. Either skips the repeat guard.
    static constexpr int NO_FILTER_FLAG = 1;
    static constexpr int NOT_CHECKLENGTH_FLAG = 2;

    static inline Handle<MessageLogic> instance;

    /// Every text that is handed to a float or banner.
    static inline Signal<Display, std::string> shown;
    /// Every line for the chat window, with its spans expanded.
    static inline Signal<TalkRecord> chatLine;
    /// A line has passed all checks and is about to be sent.
    static inline Signal<> sending;

    // Set by `createMessageUI`. The last two are for scripts.
    static inline Handle<MessageGain> messageGain;
    static inline Handle<MessageGain> messageErrorAndUserInfo;
    static inline Handle<MessageSystem> messageSystemBroadcast;
    static inline Handle<MessageSystem> messageUserSpecial;
    static inline Handle<MessageSystem> messageFlowerBroadcast;
    static inline Handle<MessageUserInfo> messageUserInfo;
    static inline Handle<MessageError> messageError;

    /// Lines that rise and vanish: refusals and notices in the middle of the screen, and gains beside it.
    static void ShowErrorMessage(const std::string& text);
    static void ShowUserInfoMessage(const std::string& text);
    static void ShowGainMessage(const std::string& text);
    /// Banners that scroll. With `canDrop` the text is dropped while many wait.
    static void ShowSystemMessage(const std::string& text);
    static void ShowUserSpecialMessage(const std::string& text, bool canDrop);
    static void ShowFlowerMessage(const std::string& text);

    static std::string FilterWord(const std::string& text);

    /// Sends a line of the hero's, or shows why not and answers false.
    bool SendMessage(int channel, const std::string& receiverName, const std::string& message, uint32_t color = 0,
                     int sendFlag = 0);

private:
    static constexpr int SEND_INTERVAL = 3000;

    void init() override;
    void onRelogin() override;

    static void onMessage(TalkRecord line);
    bool mayPost(const TalkRecord& line);
    bool checkMessage(const std::string& message, int channel);

    /// The last text that was long enough for the repeat guard, and how often such texts were alike.
    std::optional<std::string> lastMessage_;
    int matchCount_ = 0;
    /// The server time of the last line sent, and the milliseconds that must pass before the next.
    double lastSendTime_ = 0;
    int interval_ = SEND_INTERVAL;
};

}  // namespace jade
