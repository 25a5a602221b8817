#pragma once

#include <optional>
#include <string>

#include "core/time/timer_mgr.h"

namespace jade {

/// One recording on its way to becoming a chat text. That takes three things, which come in any order: the player's
/// wish to send it, its upload, and its words or the end of the wait for them.
class VoiceRecording final : public Object {
public:
    Action onUploaded;
    /// With the text to send; at most once.
    Callback<void(const std::string&)> onReady;

    /// Ends the recording that the voice manager is making, and takes its results.
    void stop();
    void send();
    bool isWaitingToSend() const { return needSendVoice_ && (upload_ == Upload::Pending || upload_ == Upload::Done); }

private:
    enum class Upload { Pending, Done, Failed, TooShort, Sent };
    struct Speech {
        std::string url;
        std::string text;
    };

    void onStopHandler(int time, const std::string& fileID);
    void onUploadHandler(bool isUploadSuccss, const std::string& fileID, const std::string& url,
                         const std::string& ext);
    void onSpeechResponse(bool isSuccss, const std::string& url, const std::string& text, const std::string& ext);
    void onSpeechTimeOver();
    void takeSpeech(Speech speech);
    void sendIfReady();

    bool needSendVoice_ = false;
    Upload upload_ = Upload::Pending;
    /// Whole seconds; none until the stop has been reported.
    std::optional<int> seconds_;
    std::string uploadVoiceUrl_;
    std::optional<Speech> speech_;
    Timer speechTimeOver_;
};

}  // namespace jade
