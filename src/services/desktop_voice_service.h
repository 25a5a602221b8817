#pragma once

#include <map>
#include <memory>

#include "engine/base/bytes.h"
#include "services/microphone.h"
#include "services/voice_service.h"

namespace jade {

class AudioSource;

/// Records from the microphone, and keeps the clips on a web server: a clip is posted to ADDRESS/upload, which answers
/// its id, and is fetched from ADDRESS/clips/ID. Clips are WAV files. It recognises no speech: the text is always
/// empty.
class DesktopVoiceService final : public VoiceService {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using ReplyHandler = Callback<void(const Result&, const std::string& body)>;
    /// Makes an HTTP request, a POST when the form has fields, and answers in a later frame.
    using Web = Callback<void(const std::string& url, const Form& form, const ReplyHandler& onReply)>;

    /// See `Microphone` for `microphoneFile`.
    DesktopVoiceService(std::string address, std::string microphoneFile, Web web);

    Result init(const std::string& appId) override;
    void login(const Login& login, const LoginHandler& onLogin) override;
    void logout() override { user_.clear(); }
    /// Also removes the files that it has written.
    void release() override;

    void setMaxRecordSeconds(int seconds) override { maxRecordSeconds_ = seconds; }
    void startRecord(const std::string& filePath, const std::string& fileID) override;
    void stopRecord(const StopHandler& onStop, const UploadHandler& onUpload, const SpeechHandler& onSpeech) override;
    void upload(const std::string& filePath, const std::string& fileID, const UploadHandler& onUpload) override;

    /// A clip is fetched once: a later download gives the file of the first.
    void download(const std::string& url, const std::string& filePath, const DownloadHandler& onDownload) override;
    void startPlay(const std::string& filePath, const std::string& url, const PlayHandler& onFinish) override;
    void stopPlay() override;

private:
    struct Recording {
        std::string filePath;
        std::string fileID;
        int64_t startMs = 0;
        /// Null when it could not be opened.
        std::unique_ptr<Microphone> microphone;
    };

    std::string clipAddress(const std::string& id) const { return address_ + "/clips/" + id; }
    bool isOwnClip(const std::string& url) const;
    bool save(const std::string& filePath, ByteView clip);
    /// Answers with the clip's bytes, once they are known to be a clip.
    void fetch(const std::string& url, const ReplyHandler& onClip);
    void play(const std::string& clip, const PlayHandler& onFinish);

    std::string address_;
    std::string microphoneFile_;
    Web web_;
    std::string appId_;
    /// Empty while nobody is logged in.
    std::string user_;
    int maxRecordSeconds_;

    std::optional<Recording> recording_;
    std::vector<std::string> writtenFiles_;
    /// File paths by address.
    std::map<std::string, std::string> downloads_;

    Handle<AudioSource> speaker_;
    /// Owns the callbacks of what is playing, or being fetched to play.
    Ref<Object> playback_;
};

}  // namespace jade
