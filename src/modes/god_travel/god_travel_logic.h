#pragma once

#include <map>
#include <string>

#include "core/logic/logic_base.h"

namespace jade {

struct ActionInfo;
class GodTravelPanel;
class SweepInfo;
class TaskInfo;

/// The server's record of one god-travel dungeon.
class GodTravelInfo final : public Object {
public:
    GodTravelInfo(int32_t id, int32_t time, int32_t star) : id(id), time(time), star(star) {}

    int32_t id = 0;
    /// Challenges today.
    int32_t time = 0;
    /// The best stars, 1 to 3.
    int32_t star = 0;
};

/// God travel: levels of nine single-player steps, each a dungeon of its own at difficulty 1, passed in order for
/// one to three stars; four star boxes a level, and a daily number of challenges that can be raised by buying.
/// The server counts everything; this keeps its figures, asks for them and checks an entry before it goes out.
class GodTravelLogic final : public LogicBase {
public:
    static constexpr int GODTRAVEL_INIT = 1;
    static constexpr int GODTRAVEL_BUYTILI = 2;
    static constexpr int GODTRAVEL_OPENBOX = 3;
    static constexpr int GODTRAVEL_ADD_WASTE_TIMES = 30;
    /// Once this many steps are passed the reminder of the travel's pet has no more to say.
    static constexpr int NEZHA_OPEN_LEVEL = 9;
    static constexpr int TYPE_NEZHA = 101;
    static constexpr int GOD_TRAVEL_TASK_ID = 4208;
    static constexpr int DAILY_CHALLENGES = 10;

    static inline Handle<GodTravelLogic> Instance;
    /// Dungeon id -> its step configuration id, for every step; filled at the login.
    static inline std::map<int, int64_t> GODTRAVEL_DUPLICATEID;

    int godTravelLevel() const { return godTravelLevel_; }
    void setGodTravelLevel(int value) { godTravelLevel_ = value; }
    int level() const { return level_; }
    void setLevel(int value) { level_ = value; }
    int step() const { return step_; }
    void setStep(int value) { step_ = value; }
    int lastChallengeID() const { return lastChallengeID_; }
    void setLastChallengeID(int value) { lastChallengeID_ = value; }
    int BuyTiLiCount() const { return buyTiLiCount_; }
    void setBuyTiLiCount(int value) { buyTiLiCount_ = value; }
    int leftTime = DAILY_CHALLENGES;
    /// Whether the latest progress reply raised the steps passed.
    bool isFirstPass = false;
    /// The box whose opening is awaited, 0 for none.
    int virtualID() const { return virtualID_; }
    /// Dungeon id -> its record.
    const std::map<int, Ref<GodTravelInfo>>& chapterInfoDict() const { return chapterInfoDict_; }
    /// Level -> the decimal text of its opened-box mask.
    const std::map<int, std::string>& chapterOpenBoxDict() const { return chapterOpenBoxDict_; }

    int allLevel() const { return GetGodTraLevelByLevStep(level_, step_); }
    bool IsFinished(int godTraLevel) const { return godTravelLevel_ >= godTraLevel; }
    bool IsFinished(int level, int step) const { return godTravelLevel_ >= GetGodTraLevelByLevStep(level, step); }
    static int GetGodTraLevelByLevStep(int level, int step) { return step + level * 9 - 9; }
    /// 0 asks about the hero's map.
    static bool IsInGodTravel(int64_t mapID = 0);
    static bool IsInGodTravelChangeToGodTravel();
    static int GetDuplicateID(int level, int step);
    int GetLevelTotalStar(int level) const;
    bool CheckBoxIsOpen(int level, int index) const;
    bool CheckCurLevelBoxReward(int level) const;
    bool checkBoxHasAllGet(int level) const;
    bool IsShowGodTravelNotify() const;
    int GetTodayTotalPassCount() const;
    /// The god-travel panel while it is open, else null.
    static Ref<GodTravelPanel> mGodTraPanel();

    /// Level and step again from the steps passed in all, as after a progress reply.
    void UpdateLevelAndStep();
    void UpdateGodTravelInfo(const Ref<GodTravelInfo>& info);
    void UpdateChallengeTime(int duplicateID, int times);
    /// Checks and enters the step of that table id.
    void Enter(int id);
    void checkNotified();

    void GodTravelQuery();
    void GodTravelBuyTimes();
    void GodTravelOpenBox(int level, int index, int virtualID);
    void GodTravelQueryInfo();
    void QueryGodTravelLeftTime();

    void OnGodTravel(const ActionInfo& action);
    void OnGodTravelLeftTime(const ActionInfo& action);
    void OnGodTravelInfo(const std::string& text);
    void OnOpenBoxInfo(const std::string& text);

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    void initReConnect() override;
    void MidNight() override;
    void onRelogin() override;

    void sweepFinishEvent(const Ref<SweepInfo>& info);
    void onTaskChange(const Ref<TaskInfo>& task);
    void onLoginCheckCompleted();
    void queryAll();
    static void disposeRemindTips();

    int godTravelLevel_ = 0;
    int level_ = 0;
    int step_ = 0;
    int lastChallengeID_ = 0;
    int buyTiLiCount_ = 0;
    int virtualID_ = 0;
    std::map<int, Ref<GodTravelInfo>> chapterInfoDict_;
    std::map<int, std::string> chapterOpenBoxDict_;
};

}  // namespace jade
