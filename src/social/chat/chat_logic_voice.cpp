/*
 * Records what the player speaks and plays arriving voice messages one after another. Each
 * accepted press makes a new recording whose callbacks later send its text; `recording_` holds the
 * latest, and `unsentRecordings_` those still waiting to be sent. Playback is a queue that drives
 * itself: `playNextVoice` is also the callback of the voice it starts, and `isVoicePlaying_` keeps
 * a second chain from starting.
 */
#include "engine/loop/clock.h"
#include "engine/platform/device.h"
#include "hud/settings/system_set_logic.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_logic.h"
#include "social/chat/chat_strings.h"
#include "social/chat/voice/chat_voice_mgr.h"
#include "social/chat/voice/voice_record_state_panel.h"
#include "social/chat/voice/voice_recording.h"
#include "social/messages/message_logic.h"

namespace jade {
namespace {

bool mayAutoPlay() {
    return SystemSetLogic::instance->isAutoPlayVoice || ChatLogic::IsWifiOfNetwork();
}

}  // namespace

// The recording is stopped before its reference is dropped, since `StopRecord` goes through
// `recording_` while the flag is up.
void ChatLogic::resetVoice() {
    if (const auto panel = VoiceRecordStatePanel::opened()) panel->Close();
    StopRecord();
    recording_.reset();
    unsentRecordings_.clear();
    isVoicePlaying_ = false;
    autoPlayVoiceUrls_.clear();
}

void ChatLogic::StartRecord(int channel, const std::string& chatFriendName) {
    if (isStartRecording_) return;
    // From here on no release reaches the earlier recording, whether or not this press makes a new one.
    if (recording_) unsentRecordings_.push_back(std::exchange(recording_, nullptr));
    std::erase_if(unsentRecordings_, [](const Ref<VoiceRecording>& each) { return !each->isWaitingToSend(); });
    // The wait counts from the last good upload, not the last press, and a first recording has
    // none. A refused press leaves `recording_` null, so `SendRecord` then does nothing.
    if (lastVoiceSendTime_ && Clock::steadyMs() - *lastVoiceSendTime_ < ChatConst::VOICE_CHAT_CD * 1000) {
        return MessageLogic::ShowErrorMessage(ChatString::CHAT_VOICE_CD_TIME_TIPS);
    }

    const Ref<VoiceRecordStatePanel> panel = VoiceRecordStatePanel::instance();
    panel->Open();
    panel->recordTimeOverHandler = {this, &ChatLogic::StopRecord};

    recording_ = make<VoiceRecording>();
    recording_->onUploaded = {this, [this] { lastVoiceSendTime_ = Clock::steadyMs(); }};
    // Channel and friend are captured by value, so a late text still goes where this press said,
    // even after another press.
    recording_->onReady = {this, [this, channel, chatFriendName](const std::string& text) {
                               if (channel == MsgMessage::CHL_PRIVATE) return privateVoice(chatFriendName, text);
                               SendMessage(channel, text, true);
                           }};
    isStartRecording_ = true;
    ChatVoiceMgr::instance()->StartAudioRecord();
}

void ChatLogic::StopRecord() {
    // A raised flag implies a `recording_`. The exchange lets the panel's time limit and the
    // player's release both come here; only the first stops the recording.
    if (std::exchange(isStartRecording_, false)) recording_->stop();
}

void ChatLogic::SendRecord() {
    if (recording_) recording_->send();
}

void ChatLogic::AutoPlayVoice(const Ref<ChatMessageData>& data) {
    if (!mayAutoPlay()) return;
    if (isAutoPlayBy(data->channel)) autoPlayVoiceUrls_.push_back(data);
    StartPlayVoice();
}

void ChatLogic::StartPlayVoice() {
    if (!std::exchange(isVoicePlaying_, true)) playNextVoice();
}

void ChatLogic::playNextVoice() {
    while (isVoicePlaying_ && !autoPlayVoiceUrls_.empty() && mayAutoPlay()) {
        const Ref<ChatMessageData> next = autoPlayVoiceUrls_.front();
        autoPlayVoiceUrls_.erase(autoPlayVoiceUrls_.begin());
        // Checked again, as the settings may have changed while the message waited.
        if (!isAutoPlayBy(next->channel) || next->voiceFileUrl.empty()) continue;
        return ChatVoiceMgr::instance()->StartPlayVoice("", next->voiceFileUrl, {this, &ChatLogic::playNextVoice});
    }
    // When automatic play was turned off midway, the rest stays queued for a later
    // `StartPlayVoice`.
    isVoicePlaying_ = false;
}

void ChatLogic::StopAutoPlayVoice() {
    // The flag falls before the player is stopped, so a finish callback run by that stop would
    // start nothing new.
    isVoicePlaying_ = false;
    autoPlayVoiceUrls_.clear();
    ChatVoiceMgr::instance()->StopPlayVoice();
}

bool ChatLogic::IsWifiOfNetwork() {
    return Device::reachability() == Reachability::LocalNetwork;
}

bool ChatLogic::isAutoPlayBy(int channel) {
    const SystemSettings& settings = *SystemSetLogic::instance;
    switch (channel) {
        case MsgMessage::CHL_GLOBAL: return settings.isAutoPlayChannelVoice0;
        case MsgMessage::CHL_TEAM: return settings.isAutoPlayChannelVoice1;
        case MsgMessage::CHL_GANG: return settings.isAutoPlayChannelVoice2;
        case MsgMessage::CHL_COUNTRY: return settings.isAutoPlayChannelVoice3;
        case MsgMessage::CHL_PRIVATE: return settings.isAutoPlayChannelVoice4;
        default: return false;
    }
}

}  // namespace jade
