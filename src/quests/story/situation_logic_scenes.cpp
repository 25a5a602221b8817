// When the camera scenes play, and the record of those that have.

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/text/text.h"
#include "engine/audio/audio_source.h"
#include "net/messages/util_records.h"
#include "net/system_client_control_logic.h"
#include "quests/story/camera_scene.h"
#include "quests/story/situation_logic.h"
#include "quests/story/situation_utils.h"
#include "quests/tasks/task_info.h"
#include "quests/tasks/task_logic.h"
#include "widgets/tween/tween.h"
#include "world/actors/role_player.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

constexpr int STOP_HERO_DELAY_MS = 100;
constexpr int RESUME_TASK_DELAY_MS = 500;
constexpr float MUSIC_OUT_SECONDS = 1;
constexpr float MUSIC_IN_SECONDS = 0.5f;

// These are the eight cells around {75, 119}; the middle one is not listed and does not set the
// scene off.
constexpr glm::u16vec2 SCENE_ANIM_XIANYAOHETI_POINTS[] = {{75, 120}, {74, 120}, {74, 119}, {74, 118},
                                                          {75, 118}, {76, 118}, {76, 119}, {76, 120}};
constexpr glm::u16vec2 SCENE_ANIM_LONGWANG_POINTS[] = {
    {158, 80}, {159, 80}, {160, 80}, {161, 80}, {162, 80}, {163, 80}, {164, 80}, {165, 80}, {166, 80}, {167, 80},
    {168, 80}, {158, 79}, {158, 78}, {158, 77}, {158, 76}, {158, 75}, {167, 79}, {167, 78}, {167, 77}, {164, 64}};

// The cue's task and its situation may differ: the second waits for task 4165 but takes its row
// from 4164003, which is task 4164 in state 3.
constexpr CameraSceneCue CUES[] = {{.mapID = 1001,
                                    .taskID = 4008,
                                    .situationID = 4008001,
                                    .bossEffectID = "fx_kuileiboss",
                                    .cameraHeight = 1,
                                    .points = SCENE_ANIM_XIANYAOHETI_POINTS},
                                   {.mapID = 1004,
                                    .taskID = 4165,
                                    .situationID = 4164003,
                                    .bossEffectID = "fx_dhlw_penshui",
                                    .cameraHeight = 0,
                                    .points = SCENE_ANIM_LONGWANG_POINTS}};

// The hero must stand exactly on a listed cell, on the cue's map, with the task accepted and not
// yet further on. A missing hero, task or TaskLogic means not due.
bool isDue(const CameraSceneCue& cue) {
    if (MapLogic::instance->pMapID() != cue.mapID || !GameMain::player || !TaskLogic::instance) return false;
    const Ref<TaskInfo> task = TaskLogic::instance->GetTaskInfoFromAll(cue.taskID);
    const glm::u16vec2 at{GameMain::player->nodeX, GameMain::player->nodeY};
    return task && task->state == TaskInfo::STATE_ACCEPT && std::ranges::find(cue.points, at) != cue.points.end();
}

void stopHero() {
    AutoFightLogic::StopIfFighting();
    if (GameMain::player) GameMain::player->stopMoving(false, true);
    MapLogic::instance->StopAutoRun();
}

void setMusicVolume(double volume) {
    if (SoundMgr::bgmPlayer) SoundMgr::bgmPlayer->setVolume(static_cast<float>(volume));
}

}  // namespace

void SituationLogic::onPlayerMoving() {
    for (const CameraSceneCue& cue : CUES) {
        // The first cue that claims this move ends the search.
        if (checkPlaySceneAnim(cue)) return;
    }
}

bool SituationLogic::checkPlaySceneAnim(const CameraSceneCue& cue) {
    if (!isDue(cue) || hasPlayed(toText(cue.taskID))) return false;
    const Ref<Row> situation = SituationUtils::GetSituationById(cue.situationID);
    // True here means that the cue applies, not that a scene has started. A scene already running,
    // or a row without a camera effect, ends the search without marking the task as played.
    if (cameraScene_ || MyJson::GetString(situation, "appearcameraeffect").empty()) return true;

    TaskLogic::instance->StopAutoTask();
    // The stop runs 100 ms later, outside the move event that led here.
    timerMgr->setTimeout({this, [] { stopHero(); }}, STOP_HERO_DELAY_MS);
    // Noted before the scene is built, so that further moves over the same cells find it played
    // and do not start it again.
    playedSceneAnimTaskIDs_.push_back(toText(cue.taskID));
    // Before the server's record is in, the id waits in the list, and OnSceneAnimCompleteData
    // saves it later.
    if (hasPlayedRecord_) savePlayedScenes();

    cameraScene_ = make<CameraScene>(cue, situation);
    cameraScene_->onBegun = {this, [this] { startPlayAndChangeBGM(1, 0, MUSIC_OUT_SECONDS); }};
    cameraScene_->onOver = {this, &SituationLogic::onClose3DCamera};
    return true;
}

void SituationLogic::onClose3DCamera() {
    // Resuming the task belongs to a scene that ran to its end; Clear3DCamera alone leaves the
    // task stopped.
    timerMgr->setTimeout({this, [] { TaskLogic::instance->AutoFindTaskToDo(); }}, RESUME_TASK_DELAY_MS);
    Clear3DCamera();
    // The fade in must follow Clear3DCamera, which stops any running fade and sets full volume; in
    // the other order the music would jump back at once.
    startPlayAndChangeBGM(0, 1, MUSIC_IN_SECONDS);
}

void SituationLogic::Clear3DCamera() {
    // Lowered even when no camera scene is running.
    IsInSituation = false;
    if (!cameraScene_) return;
    // The member is emptied before Dispose, so a call that comes back in here finds no scene and
    // returns.
    std::exchange(cameraScene_, nullptr)->Dispose();
    Tween::stop(musicFade_);
    // A scene broken off in the middle of its fade would otherwise leave the music quiet or
    // silent.
    setMusicVolume(1);
}

void SituationLogic::startPlayAndChangeBGM(float from, float to, float seconds) {
    // Two fades at once would fight over the volume.
    Tween::stop(musicFade_);
    setMusicVolume(from);
    musicFade_ = Tween::value({this, [from] { return from; }}, &setMusicVolume, to, seconds)->ease(Ease::Linear);
}

// The record

bool SituationLogic::hasPlayed(const std::string& taskID) const {
    return std::ranges::find(playedSceneAnimTaskIDs_, taskID) != playedSceneAnimTaskIDs_.end();
}

void SituationLogic::savePlayedScenes() {
    SystemClientControlLogic::Save(ClientControlAction::TYPE_COMPLETE_SCENE_ANIM_TASDKIDS,
                                   join(playedSceneAnimTaskIDs_, "-"));
}

// Merges the stored record with what was played while it was awaited. With "4165" stored and 4008
// just played, the list becomes 4165, 4008 and is saved as "4165-4008". If the server already has
// 4008, the list does not grow and nothing is sent.
void SituationLogic::OnSceneAnimCompleteData(const std::string& text) {
    hasPlayedRecord_ = true;
    const std::vector<std::string> played = std::exchange(playedSceneAnimTaskIDs_, splitNonEmpty(text, '-'));
    const size_t stored = playedSceneAnimTaskIDs_.size();
    for (const std::string& taskID : played) {
        if (!hasPlayed(taskID)) playedSceneAnimTaskIDs_.push_back(taskID);
    }
    if (playedSceneAnimTaskIDs_.size() > stored) savePlayedScenes();
}

}  // namespace jade
