#pragma once

#include <string>

#include "engine/base/callback.h"

namespace jade {

/// Records, stores and plays voice messages. Every handler runs on the main thread, in a later frame than its request.
class VoiceService : public Object {
public:
    struct Result {
        /// 0 for success.
        int code = 0;
        std::string message;

        bool ok() const { return code == 0; }
    };

    struct Login {
        /// A JSON object with "nickname" and "uid".
        std::string user;
        std::string serverID;
        std::vector<std::string> wildcards;
        int readStatus = 0;
    };

    using LoginHandler = Callback<void(const Result&, const std::string& userID, const std::string& nickname)>;
    using StopHandler = Callback<void(int milliseconds, const std::string& filePath, const std::string& fileID)>;
    using UploadHandler = Callback<void(const Result&, const std::string& fileID, const std::string& url)>;
    using SpeechHandler = Callback<void(const Result&, const std::string& url, const std::string& text)>;
    using DownloadHandler = Callback<void(const Result&, const std::string& filePath)>;
    using PlayHandler = Callback<void(const Result&)>;

    static inline Ref<VoiceService> instance;

    virtual Result init(const std::string& appId) = 0;
    virtual void login(const Login& login, const LoginHandler& onLogin) = 0;
    virtual void logout() = 0;
    /// At exit.
    virtual void release() = 0;

    virtual void setMaxRecordSeconds(int seconds) = 0;
    virtual void startRecord(const std::string& filePath, const std::string& fileID) = 0;
    /// The recording is then uploaded, and turned into text.
    virtual void stopRecord(const StopHandler& onStop, const UploadHandler& onUpload,
                            const SpeechHandler& onSpeech) = 0;
    virtual void upload(const std::string& filePath, const std::string& fileID, const UploadHandler& onUpload) = 0;

    // Addresses come from other players: these two fail for any that is not one of the service's own clips.

    virtual void download(const std::string& url, const std::string& filePath, const DownloadHandler& onDownload) = 0;
    /// Plays the file or, without one, the address.
    virtual void startPlay(const std::string& filePath, const std::string& url, const PlayHandler& onFinish) = 0;
    /// The handler of what was playing does not run.
    virtual void stopPlay() = 0;
};

}  // namespace jade
