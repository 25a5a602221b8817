/*
 * Stands between the game and the voice service: it names the sound files, wraps the callers'
 * handlers to log results and hand back `ext`, and mutes the game meanwhile. A recording runs from
 * StartAudioRecord, which gives its id, to StopAudioRecord, whose handlers receive the length, the
 * upload and the recognised text. A playback ends in endPlay, or when another voice replaces it.
 * The recording and playing flags are shared through updateGameSound, which has to follow each
 * change to them.
 */
#include "social/chat/voice/chat_voice_mgr.h"

#include "assets/sound/sound_mgr.h"
#include "core/d.h"
#include "core/json.h"
#include "core/settings.h"
#include "core/text/utf8.h"
#include "core/time/date_time.h"
#include "core/web_param.h"
#include "engine/data/files.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/platform/device.h"
#include "net/http/http_transfer.h"
#include "services/desktop_voice_service.h"

namespace jade {
namespace {

using Result = VoiceService::Result;

constexpr auto FILE_PATH_MODEL = "{0}/{1}.amr";
constexpr int MAX_RECORD_SECONDS = 60;
constexpr std::chrono::seconds TRANSFER_DEADLINE{20};
// The 134,774 days between the two epochs, at 86,400,000 ms each.
constexpr int64_t MS_FROM_1601_TO_1970 = 11'644'473'600'000;
constexpr int64_t TICKS_PER_MS = 10'000;

void requestWeb(const std::string& url, const HttpForm& form, const DesktopVoiceService::ReplyHandler& onReply) {
    requestOnce(url, form, TRANSFER_DEADLINE, unowned([onReply](const std::string& error, std::string& body) {
                    // An empty error text means success and becomes code 0; any other becomes code
                    // 1 with its text. onReply is captured by copy because the reply can come
                    // after this function has returned.
                    onReply({error.empty() ? 0 : 1, error}, body);
                }));
}

void onLoginResult(const Result& result, const std::string& userID, const std::string& nickname) {
    if (!result.ok()) return D::L(formatText("语音SDK登录失败，错误消息：{0}", result.message));
    D::L(formatText("语音SDK登录成功，昵称:{0},用户ID:{1}", nickname, userID));
    VoiceService::instance->setMaxRecordSeconds(MAX_RECORD_SECONDS);
}

}  // namespace

const Ref<ChatVoiceMgr>& ChatVoiceMgr::instance() {
    static const Ref<ChatVoiceMgr> manager = make<ChatVoiceMgr>();
    // Tested on every call, so a service that was set beforehand is kept.
    if (!VoiceService::instance) {
        VoiceService::instance = make<DesktopVoiceService>(Version::addressOf(settings().voiceHost, "/voice"),
                                                           settings().microphoneFile, &requestWeb);
    }
    return manager;
}

void ChatVoiceMgr::InitVoiceSdk() {
    // Records that initialisation was attempted; the result on the next line only goes to the log.
    isInit = true;
    D::L(VoiceService::instance->init(settings().voiceAppId).ok() ? "语音sdk初始化成功..." : "语音sdk初始化失败...");
}

void ChatVoiceMgr::LoginVoiceSdk(const std::string& roleName, const std::string& roleID, const std::string& serverID) {
    // The suffix keeps roles of different servers apart: id 1001 on server 12 becomes "1001_12".
    const auto onServer = [&](const std::string& text) {
        return formatText("{0}_{1}", Utf8::repaired(text), serverID);
    };
    const std::string user = toJson(Row::of({{"nickname", onServer(roleName)}, {"uid", onServer(roleID)}}));
    VoiceService::instance->login({user, serverID, {"0x001", "0x002"}}, &onLoginResult);
}

void ChatVoiceMgr::LogOut() {
    VoiceService::instance->logout();
}

std::string ChatVoiceMgr::StartAudioRecord() {
    // The game is muted before the recording starts, so that its own sound does not get into it.
    isRecording_ = true;
    updateGameSound();
    D::L("正在录音中。。。。。。");
    const std::string fileID = nextFileID();
    VoiceService::instance->startRecord(GetFilePathBy(fileID), fileID);
    return fileID;
}

void ChatVoiceMgr::StopAudioRecord(const StopHandler& onStopHandler, const UploadHandler& onUploadHandler,
                                   const SpeechHandler& onSpeechHandler, const std::string& ext) {
    isRecording_ = false;
    updateGameSound();
    D::L("停止录音。。。。。。");
    // Handlers and `ext` are captured by value, since the service may answer after this method has
    // returned.
    const auto onStop = [=](int time, const std::string& filePath, const std::string& fileID) {
        D::L("停止录音返回:", filePath);
        onStopHandler(time, fileID);
    };
    const auto onSpeech = [=](const Result& result, const std::string& url, const std::string& text) {
        if (!result.ok()) D::L(formatText("语音识别失败：{0}", result.message));
        onSpeechHandler(result.ok(), url, text, ext);
    };
    VoiceService::instance->stopRecord({this, onStop}, reportingTo(onUploadHandler, ext), {this, onSpeech});
}

void ChatVoiceMgr::UploadVoiceFile(const std::string& recordID, const UploadHandler& onUploadHandler,
                                   const std::string& ext) {
    // The path is rebuilt from the id alone, so recordID has to be one that StartAudioRecord gave.
    VoiceService::instance->upload(GetFilePathBy(recordID), recordID, reportingTo(onUploadHandler, ext));
}

VoiceService::UploadHandler ChatVoiceMgr::reportingTo(const UploadHandler& handler, const std::string& ext) {
    return {this, [=](const Result& result, const std::string& fileID, const std::string& url) {
                if (!result.ok()) D::L(formatText("语音上传失败：{0}", result.message));
                handler(result.ok(), fileID, url, ext);
            }};
}

void ChatVoiceMgr::DownLoadVoiceFile(const std::string& recordUrlPath, const DownloadHandler& onDownLoadFileHandler) {
    // Downloads lie directly under the persistent data path, outside the recordings' folder, so
    // GetFilePathBy does not lead to them.
    const std::string target = formatText(FILE_PATH_MODEL, Device::persistentDataPath(), nextFileID());
    D::L("下载语音:", target);
    const auto onDownload = [=](const Result& result, const std::string& fileName) {
        result.ok() ? D::L("下载成功:", fileName) : D::L("下载失败:", result.message);
        // Passes back the requested address, by which a caller can tell several downloads apart.
        onDownLoadFileHandler(result.ok(), fileName, recordUrlPath);
    };
    VoiceService::instance->download(recordUrlPath, target, {this, onDownload});
}

void ChatVoiceMgr::StartPlayVoice(const std::string& filePath, const std::string& fileUrl,
                                  const PlayHandler& onPlayOverHandler) {
    const PlayHandler replaced = std::exchange(onPlayOver_, onPlayOverHandler);
    isPlaying_ = true;
    updateGameSound();
    D::L("播放语音.........", fileUrl);
    const auto onFinish = [this, ext = nextFileID()](const Result& result) {
        D::L(formatText(result.ok() ? "{0}播放成功" : "{0}播放失败", ext));
        endPlay(result.ok());
    };
    VoiceService::instance->startPlay(filePath, fileUrl, {this, onFinish});
    // Told last, when the new voice is already in place, so a handler that starts or stops a voice
    // itself meets a settled state.
    replaced(false);
}

void ChatVoiceMgr::StopPlayVoice() {
    D::L("停止播放");
    VoiceService::instance->stopPlay();
    endPlay(false);
}

void ChatVoiceMgr::endPlay(bool isSuccess) {
    isPlaying_ = false;
    updateGameSound();
    // The field is emptied before the call, so a handler runs once, and one that starts another
    // voice does not have its new handler wiped.
    std::exchange(onPlayOver_, nullptr)(isSuccess);
}

void ChatVoiceMgr::updateGameSound() const {
    // Either flag is enough: when a recording stops while a voice still plays, the game stays
    // muted.
    const bool isQuiet = isRecording_ || isPlaying_;
    SoundMgr::instance->setPlayBGM(!isQuiet);
    SoundMgr::instance->setPlaySound(!isQuiet);
}

std::string ChatVoiceMgr::GetFilePathBy(const std::string& fileID) {
    return formatText(FILE_PATH_MODEL, getAudioCachePath(), fileID);
}

std::string ChatVoiceMgr::getAudioCachePath() {
    const std::string folder = Device::persistentDataPath() + "/audiocache/audio";
    files::createFolders(folder);
    return folder;
}

std::string ChatVoiceMgr::nextFileID() {
    const int64_t now = (Clock::nowMs() + DateTime::localOffset() + MS_FROM_1601_TO_1970) * TICKS_PER_MS;
    // The clock moves in steps of 10,000 ticks, so two calls within one millisecond get the same
    // `now`; the second then takes the last value plus 1. A clock set back is handled the same
    // way.
    lastFileTime_ = std::max(now, lastFileTime_ + 1);
    return toText(lastFileTime_);
}

}  // namespace jade
