#pragma once

#include <string>

#include "services/voice_service.h"

namespace jade {

/// The game's side of the voice service: it names the files, and silences the game while a voice is recorded or played.
class ChatVoiceMgr final : public Object {
public:
    /// The length in milliseconds, and the file id.
    using StopHandler = Callback<void(int time, const std::string& fileID)>;
    using UploadHandler =
        Callback<void(bool isSuccess, const std::string& fileID, const std::string& url, const std::string& ext)>;
    using SpeechHandler =
        Callback<void(bool isSuccess, const std::string& url, const std::string& text, const std::string& ext)>;
    using DownloadHandler = Callback<void(bool isSuccess, const std::string& fileName, const std::string& fileID)>;
    using PlayHandler = Callback<void(bool isSuccess)>;

    /// Made on first use, along with the desktop's service unless another has been set.
    static const Ref<ChatVoiceMgr>& instance();

    bool isInit = false;

    void InitVoiceSdk();
    void LoginVoiceSdk(const std::string& roleName, const std::string& roleID, const std::string& serverID);
    void LogOut();

    /// Gives the recording's file id.
    std::string StartAudioRecord();
    /// The recording is then uploaded and recognised; `ext` comes back with those two results.
    void StopAudioRecord(const StopHandler& onStopHandler, const UploadHandler& onUploadHandler,
                         const SpeechHandler& onSpeechHandler, const std::string& ext = {});
    void UploadVoiceFile(const std::string& recordID, const UploadHandler& onUploadHandler,
                         const std::string& ext = {});
    void DownLoadVoiceFile(const std::string& recordUrlPath, const DownloadHandler& onDownLoadFileHandler = {});

    /// Plays the file or, without one, the address. A voice that is stopped or replaced ends without success.
    void StartPlayVoice(const std::string& filePath, const std::string& fileUrl, const PlayHandler& onPlayOverHandler);
    void StopPlayVoice();

    static std::string GetFilePathBy(const std::string& fileID);
    static std::string getAudioCachePath();

private:
    /// The local time in ticks of 100 ns since 1601, in decimal; never the same twice.
    std::string nextFileID();
    VoiceService::UploadHandler reportingTo(const UploadHandler& handler, const std::string& ext);
    void endPlay(bool isSuccess);
    void updateGameSound() const;

    int64_t lastFileTime_ = 0;
    bool isRecording_ = false;
    bool isPlaying_ = false;
    PlayHandler onPlayOver_;
};

}  // namespace jade
