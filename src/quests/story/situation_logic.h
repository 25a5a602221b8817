#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "quests/story/situations_const.h"

namespace jade {

class CameraScene;
class TaskInfo;
class Tween;
struct CameraSceneCue;

/// Plays the beats of the story, the rows of client_situations, and knows which of them are past. What other features
/// ask is static, and holds nobody back in a test without this logic.
class SituationLogic final : public LogicBase {
public:
    static inline Handle<SituationLogic> instance;

    /// A narration is playing.
    static inline bool IsInSituation = false;
    /// A showcase of the first map is running; the showcases set and clear it.
    static inline bool IsSpecialExpression = false;
    static bool IgnoreWalking() { return IsInSituation || IsSpecialExpression; }
    static bool IgnoreSkill() { return IgnoreWalking(); }

    /// It has ended during this login, or its task has come as far as its row says.
    static bool checkSituationIsComplete(int id);
    /// By the "hidebysituation" and "showbysituation" of an NPC's or a simulated group's row.
    static bool isGone(const Ref<Row>& row);
    static bool isYetToCome(const Ref<Row>& row);
    /// Whether the story lets the hero through a transport from one map to another.
    static bool allowsTransport(int64_t mapID, int64_t targetMapID);
    static bool IsOverLapping(uint16_t nodeX, uint16_t nodeY);

    SituationLogic();
    ~SituationLogic() override;

    /// With the id 0, starts the situation of that task, step and state. Most of those have none, and nothing happens.
    void StartSituation(int taskID, int step, int taskState, int id);
    void StartSituation(int id) { StartSituation(0, 0, 0, id); }
    void StoryEnd(int id);
    /// Closes both windows, which ends a narration.
    static void Stop();

    bool isPlay3DCameraAnimation() const { return static_cast<bool>(cameraScene_); }
    /// Ends a camera scene, without resuming the task.
    void Clear3DCamera();
    /// The server's record of the tasks whose camera scene has played, by way of the scripts: "4008-4165".
    void OnSceneAnimCompleteData(const std::string& text);

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    void initReConnect() override;
    void onRelogin() override;

    void splitTaskInfo(const Ref<TaskInfo>& task);
    void narrate(int id);

    // situation_logic_scenes.cpp
    void onPlayerMoving();
    bool checkPlaySceneAnim(const CameraSceneCue& cue);
    bool hasPlayed(const std::string& taskID) const;
    void savePlayedScenes();
    void onClose3DCamera();
    void startPlayAndChangeBGM(float from, float to, float seconds);

    std::set<int> situationsHasEnd_;
    bool hasOpenedTracker_ = false;
    Ref<TaskInfo> lastHandIn_;

    std::vector<std::string> playedSceneAnimTaskIDs_;
    /// Until the server has answered, a save would overwrite what it keeps, and waits.
    bool hasPlayedRecord_ = false;
    Ref<CameraScene> cameraScene_;
    Handle<Tween> musicFade_;
};

}  // namespace jade
