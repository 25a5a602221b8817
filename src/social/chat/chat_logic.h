#pragma once

#include <map>
#include <optional>

#include "core/logic/logic_base.h"
#include "core/lua/lua_hook.h"
#include "social/chat/chat_message_data.h"

namespace jade {

class ChatDialog;
class VoiceRecording;
struct TalkRecord;

/// Keeps the received chat, and sends what the player types or speaks, by way of the message hub.
///
///   chat_logic.cpp        the store, sending, and the link that waits in the input
///   chat_logic_voice.cpp  recording, and playing what arrives
class ChatLogic final : public LogicBase {
public:
    static inline Handle<ChatLogic> instance;

    /// A message for the main screen's strip: every one that is kept, but for the system's own channel.
    static inline Signal<Ref<ChatMessageData>> messageKept;
    /// Private messages are not kept here.
    static inline Signal<Ref<ChatMessageData>> privateMessage;
    /// A voice message is ready to be sent in private: the friend's name, and its text.
    static inline Signal<std::string, std::string> privateVoice;

    /// Of all channels but the private one.
    ChatMessages allMessageDatas;
    /// Filled by the scripts' "luaMsgChannelCheck".
    std::map<int, ChatMessages> channelMessageDatas;
    /// The last three texts sent, oldest first: the text, its link, that link's tag, and the number of links.
    std::vector<std::array<std::string, 4>> history;

    /// Null until it has first been opened.
    static Ref<ChatDialog> chatDialog();

    void OnMessage(const TalkRecord& line);
    /// Makes room in a full list for one more.
    static void CheckAndRemoveOverstepMessage(ChatMessages& list);
    /// Fills the voice fields when the message is a voice message.
    static bool checkVoiceMessage(ChatMessageData& data);

    /// Sends a text, or shows why not. A voice message may have any length.
    void SendMessage(int channel, const std::string& text, bool isVoilce = false);
    void confirmSendText(const std::string& text);

    /// Has the next text carry a link, and shows its tag in the input. `type` is a kind of `ChatUtils::inTag`.
    void InsertChatTag(const std::string& type, uint64_t id, const std::string& name, const std::string& ext,
                       uint32_t color, const std::string& preStr = {});
    static void directInsertStr(const std::string& tag);
    void ClearInputTagInfo();

    // Speaking; `VoiceButton` does all three. A recording goes where its press said, and at most once.

    void StartRecord(int channel, const std::string& chatFriendName = {});
    void StopRecord();
    /// Sends what the last press recorded, as soon as it is uploaded.
    void SendRecord();

    // Listening

    void AutoPlayVoice(const Ref<ChatMessageData>& data);
    void StartPlayVoice();
    /// Stops whatever voice is playing, and empties the queue.
    void StopAutoPlayVoice();
    static bool IsWifiOfNetwork();
    static bool isAutoPlayBy(int channel);

private:
    void init() override;
    void onRelogin() override;

    void clearStore();
    void keep(const Ref<ChatMessageData>& data);
    void takeChannelLists(const Value& lists);
    void addHistory(const std::string& text);
    void onSending();
    int inTagNum() const { return inTagString_.empty() ? 0 : 1; }

    void resetVoice();
    void playNextVoice();

    /// Server time.
    double lastSendTime_ = 0;
    int sendMessageChannel_ = 0;
    /// The link that goes with the next text, and its tag; empty for none.
    std::string inTagString_;
    std::string inTagName_;
    LuaHook luaMsgChannelCheck_{"luaMsgChannelCheck"};

    /// What the last press recorded; null when that press was refused.
    Ref<VoiceRecording> recording_;
    /// Earlier recordings that are still to be sent.
    std::vector<Ref<VoiceRecording>> unsentRecordings_;
    bool isStartRecording_ = false;
    /// `Clock::steadyMs` of the last good upload.
    std::optional<int64_t> lastVoiceSendTime_;

    bool isVoicePlaying_ = false;
    ChatMessages autoPlayVoiceUrls_;
};

}  // namespace jade
