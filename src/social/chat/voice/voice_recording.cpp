/*
 * Gathers the results of one recording and turns them into a single chat text. `stop` hands three
 * callbacks to the voice manager; the upload, the words and `send` each end in `sendIfReady`,
 * which acts only once all it needs is there. `upload_` carries the state between them.
 */
#include "social/chat/voice/voice_recording.h"

#include "core/d.h"
#include "core/text/utf8.h"
#include "social/chat/chat_const.h"
#include "social/chat/chat_strings.h"
#include "social/chat/voice/chat_voice_mgr.h"
#include "social/messages/message_logic.h"

namespace jade {

void VoiceRecording::stop() {
    ChatVoiceMgr::instance()->StopAudioRecord({this, &VoiceRecording::onStopHandler},
                                              {this, &VoiceRecording::onUploadHandler},
                                              {this, &VoiceRecording::onSpeechResponse});
}

void VoiceRecording::send() {
    needSendVoice_ = true;
    sendIfReady();
}

void VoiceRecording::onStopHandler(int time, const std::string&) {
    if (time < ChatConst::VOICE_MIN_TIME) {
        upload_ = Upload::TooShort;
        return MessageLogic::ShowErrorMessage(ChatString::CHAT_VOICE_MIN_TIME_TIPS);
    }
    // Rounds milliseconds up to whole seconds: 2000 gives 2, 2001 gives 3.
    seconds_ = (time + 999) / 1000;
}

void VoiceRecording::onUploadHandler(bool isUploadSuccss, const std::string& fileID, const std::string& url,
                                     const std::string&) {
    // A recording refused as too short has already left `Pending`, so its upload starts no wait
    // for words and sends nothing.
    if (upload_ != Upload::Pending) return;
    if (!speech_) {
        speechTimeOver_.setTimeout({this, &VoiceRecording::onSpeechTimeOver}, ChatConst::MAX_SPEECH_OVER_TIME_LENGTH);
    }
    if (!isUploadSuccss) {
        upload_ = Upload::Failed;
    } else if (seconds_) {
        D::L(formatText("上传成功:fileid{0};录音时长：{1}s", fileID, *seconds_));
        upload_ = Upload::Done;
        uploadVoiceUrl_ = url;
        onUploaded();
    }
    sendIfReady();
}

void VoiceRecording::onSpeechResponse(bool isSuccss, const std::string& url, const std::string& text,
                                      const std::string&) {
    // The first answer counts, so words that come after the time limit are dropped. A failed
    // recognition counts as an answer without text and does not hold up the sending.
    if (!speech_) takeSpeech({url, isSuccss ? Utf8::substr(text, 0, ChatConst::VOICE_MAX_SPEECH_TEXT_COUNT) : ""});
}

void VoiceRecording::onSpeechTimeOver() {
    D::L("语音识别超时!!!");
    takeSpeech({});
}

void VoiceRecording::takeSpeech(Speech speech) {
    speechTimeOver_.clear();
    speech_ = std::move(speech);
    sendIfReady();
}

void VoiceRecording::sendIfReady() {
    if (!needSendVoice_) return;
    if (upload_ == Upload::Failed) return MessageLogic::ShowErrorMessage(ChatString::CHAT_VOICE_SEND_FAIL);
    if (upload_ != Upload::Done || !speech_) return;
    // Set before `onReady` runs, so that a further `send` stops at the check above.
    upload_ = Upload::Sent;
    const std::string words = speech_->url == uploadVoiceUrl_ ? speech_->text : "";
    onReady(formatText("voice_message[{0}][{1}]", *seconds_, uploadVoiceUrl_) + words);
}

}  // namespace jade
