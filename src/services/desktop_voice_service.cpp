/*
 * Records voice messages, exchanges them with a web server and plays them. A recording is saved as
 * a WAV file, uploaded in base64, and known from then on by the address built from the id in the
 * reply. Downloading and playing by address both go through `fetch`, which prefers a file already
 * downloaded to a new request. `init` and then `login` must come before an upload, which needs the
 * user they set. Handlers are called in a later frame, and `playback_` ties those of a playback to
 * its life, so that stopping it silences them.
 */
#include "services/desktop_voice_service.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/scene/node.h"

namespace jade {
namespace {

using Result = VoiceService::Result;

// Limits both what is recorded and what `isClip` accepts, so a recording of full length still
// passes.
constexpr int MAX_CLIP_SECONDS = 60;
constexpr size_t CLIP_ID_DIGITS = 32;
// 12 bytes of RIFF opening, 24 of format chunk and 8 of data chunk heading: the exact length of
// what `wavHeader` returns.
constexpr size_t WAV_HEADER_SIZE = 44;
constexpr size_t BYTES_PER_SECOND = Microphone::SAMPLE_RATE * sizeof(int16_t);

Result failure(std::string message) {
    return {1, std::move(message)};
}

// The arguments are captured by value, since the caller's are gone by the next frame.
template <class Handler, class... Args>
void answerLater(const Handler& handler, const Args&... args) {
    FrameLoop::nextFrame(unowned([=] { handler(args...); }));
}

std::string wavHeader(size_t dataSize) {
    const auto number = [](size_t value, int bytes) {
        std::string digits;
        // Lowest byte first, as WAV requires: 300 in two bytes gives 0x2C, 0x01.
        for (int i = 0; i < bytes; ++i) digits += static_cast<char>(value >> 8 * i);
        return digits;
    };
    constexpr int FORMAT_SIZE = 16, PCM = 1, CHANNELS = 1, SAMPLE_BITS = 16;
    // The RIFF size leaves out the first 8 bytes, which are the tag and the size itself.
    return "RIFF" + number(WAV_HEADER_SIZE - 8 + dataSize, 4) + "WAVEfmt " + number(FORMAT_SIZE, 4) + number(PCM, 2) +
           number(CHANNELS, 2) + number(Microphone::SAMPLE_RATE, 4) + number(BYTES_PER_SECOND, 4) +
           number(sizeof(int16_t), 2) + number(SAMPLE_BITS, 2) + "data" + number(dataSize, 4);
}

std::string encodeClip(const VoiceSamples& samples) {
    const size_t size = samples.size() * sizeof(int16_t);
    return wavHeader(size).append(reinterpret_cast<const char*>(samples.data()), size);
}

/// Another player chose these bytes, so no decoder sees any but the one form that `encodeClip` writes.
bool isClip(std::string_view bytes) {
    if (bytes.size() <= WAV_HEADER_SIZE) return false;
    const size_t size = bytes.size() - WAV_HEADER_SIZE;
    // Builds the header that a clip of this size must have and compares all of it, so another
    // sample rate, a second channel or an extra chunk is refused.
    return size % sizeof(int16_t) == 0 && size <= MAX_CLIP_SECONDS * BYTES_PER_SECOND &&
           bytes.starts_with(wavHeader(size));
}

bool isClipId(std::string_view id) {
    return id.size() == CLIP_ID_DIGITS && id.find_first_not_of("0123456789abcdef") == id.npos;
}

std::string base64(ByteView bytes) {
    // Four characters for each three bytes begun, and one for the zero that `EVP_EncodeBlock`
    // adds: 4 bytes need 8 + 1. The returned length leaves out the zero, so the resize cuts it
    // off.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(asText(text));
}

}  // namespace

DesktopVoiceService::DesktopVoiceService(std::string address, std::string microphoneFile, Web web)
    : address_(std::move(address)),
      microphoneFile_(std::move(microphoneFile)),
      web_(std::move(web)),
      maxRecordSeconds_(MAX_CLIP_SECONDS) {}

Result DesktopVoiceService::init(const std::string& appId) {
    appId_ = appId;
    return appId.empty() ? failure("no app id") : Result();
}

void DesktopVoiceService::login(const Login& login, const LoginHandler& onLogin) {
    // Told not to throw, the parser returns a discarded value for bad JSON, which is no object and
    // so fails the check below.
    const auto user = nlohmann::json::parse(login.user, nullptr, false);
    if (appId_.empty() || !user.is_object()) return answerLater(onLogin, failure("not initialised"), "", "");
    user_ = user.value("uid", "");
    answerLater(onLogin, Result(), user_, user.value("nickname", ""));
}

void DesktopVoiceService::release() {
    stopPlay();
    logout();
    recording_.reset();
    // Forgotten together with the files, as the paths would lead to nothing.
    downloads_.clear();
    for (const std::string& path : std::exchange(writtenFiles_, {})) files::remove(path);
}

void DesktopVoiceService::startRecord(const std::string& filePath, const std::string& fileID) {
    // Set before the microphone is opened, so that `stopRecord` still answers when opening fails.
    // It also drops a recording still running, which closes its microphone first.
    recording_ = Recording{filePath, fileID, Clock::steadyMs()};
    try {
        recording_->microphone = std::make_unique<Microphone>(microphoneFile_);
    } catch (const Error& error) {
        logWarning("{}", error.what());
    }
}

void DesktopVoiceService::stopRecord(const StopHandler& onStop, const UploadHandler& onUpload,
                                     const SpeechHandler& onSpeech) {
    // With no recording under way, none of the handlers is called.
    if (!recording_) return;
    const Recording recording = *std::exchange(recording_, std::nullopt);
    // The smallest of three limits: 70 s recorded with a maximum set to 90 s gives 60000 ms.
    const auto length = static_cast<int>(
        std::min<int64_t>(Clock::steadyMs() - recording.startMs, std::min(maxRecordSeconds_, MAX_CLIP_SECONDS) * 1000));
    answerLater(onStop, length, recording.filePath, recording.fileID);

    // Without a microphone there is no file, and so the upload fails.
    if (recording.microphone) save(recording.filePath, asBytes(encodeClip(recording.microphone->take(length))));
    upload(recording.filePath, recording.fileID,
           unowned([=](const Result& result, const std::string& fileID, const std::string& url) {
               // Speech is answered before the upload, and only when that succeeded; a failure
               // reaches `onUpload` alone.
               if (result.ok()) onSpeech(result, url, "");
               onUpload(result, fileID, url);
           }));
}

void DesktopVoiceService::upload(const std::string& filePath, const std::string& fileID,
                                 const UploadHandler& onUpload) {
    if (user_.empty()) return answerLater(onUpload, failure("not logged in"), fileID, "");
    const std::optional<Bytes> clip = files::tryRead(filePath);
    if (!clip || !isClip(asText(*clip))) return answerLater(onUpload, failure("nothing was recorded"), fileID, "");

    web_(address_ + "/upload", {{"app", appId_}, {"user", user_}, {"clip", base64(*clip)}},
         {this, [this, fileID, onUpload](const Result& result, const std::string& id) {
              // The id is checked before it becomes part of an address, so each address handed out
              // also passes `isOwnClip`.
              if (result.ok() && isClipId(id)) return onUpload(result, fileID, clipAddress(id));
              onUpload(result.ok() ? failure("the answer is no clip id") : result, fileID, "");
          }});
}

void DesktopVoiceService::download(const std::string& url, const std::string& filePath,
                                   const DownloadHandler& onDownload) {
    fetch(url, {this, [this, url, filePath, onDownload](const Result& result, const std::string& clip) {
                    if (!result.ok()) return onDownload(result, "");
                    // Another download of the same address may have finished while this one
                    // waited. Its file then stands, nothing is written, and the answer is its path
                    // and not `filePath`.
                    if (!downloads_.contains(url) && !save(filePath, asBytes(clip))) {
                        return onDownload(failure("the clip cannot be saved"), "");
                    }
                    onDownload(result, downloads_.emplace(url, filePath).first->second);
                }});
}

void DesktopVoiceService::startPlay(const std::string& filePath, const std::string& url, const PlayHandler& onFinish) {
    stopPlay();
    // A new owner for each playback: callbacks of the one before hung on the old object, so its
    // `onFinish` is not called after a stop or a restart.
    playback_ = make<Object>();
    const ReplyHandler onClip{playback_, [this, onFinish](const Result& result, const std::string& clip) {
                                  if (!result.ok()) return onFinish(result);
                                  isClip(clip) ? play(clip, onFinish) : onFinish(failure("not a voice clip"));
                              }};
    if (filePath.empty()) return fetch(url, onClip);
    // A file that cannot be read becomes an empty clip, which `isClip` refuses, so `onFinish`
    // still gets a failure.
    answerLater(onClip, Result(), std::string(asText(files::tryRead(filePath).value_or(Bytes()))));
}

void DesktopVoiceService::stopPlay() {
    playback_.reset();
    if (speaker_) speaker_->stop();
}

bool DesktopVoiceService::isOwnClip(const std::string& url) const {
    const std::string prefix = clipAddress("");
    return url.starts_with(prefix) && isClipId(std::string_view(url).substr(prefix.size()));
}

bool DesktopVoiceService::save(const std::string& filePath, ByteView clip) {
    try {
        files::write(filePath, clip);
    } catch (const Error& error) {
        logWarning("{}", error.what());
        return false;
    }
    // Noted only after a successful write, for `release` to remove.
    writtenFiles_.push_back(filePath);
    return true;
}

void DesktopVoiceService::fetch(const std::string& url, const ReplyHandler& onClip) {
    if (!isOwnClip(url)) return answerLater(onClip, failure("not an address of the voice service"), "");
    if (const auto known = downloads_.find(url); known != downloads_.end()) {
        if (const auto clip = files::tryRead(known->second)) {
            return answerLater(onClip, Result(), std::string(asText(*clip)));
        }
        // The file has gone, so the entry must go too; otherwise `download` would skip saving and
        // answer the dead path.
        downloads_.erase(known);
    }
    // The empty form makes this a GET.
    web_(url, {}, unowned([onClip](const Result& result, const std::string& body) {
             onClip(!result.ok() || isClip(body) ? result : failure("not a voice clip"), body);
         }));
}

void DesktopVoiceService::play(const std::string& clip, const PlayHandler& onFinish) {
    if (!speaker_) speaker_ = Node::create("Voice")->add<AudioSource>();
    speaker_->setClip(make<AudioClip>(asBytes(clip), "a voice message"));
    speaker_->play();
    // Polled until the speaker falls silent: true keeps the task, false ends it.
    FrameLoop::addTask({playback_, [this, onFinish] {
                            if (speaker_->isPlaying()) return true;
                            onFinish(Result());
                            return false;
                        }});
}

}  // namespace jade
