#pragma once

#include <array>
#include <deque>
#include <map>
#include <unordered_map>

#include "assets/data/db_helper.h"
#include "core/constants/game_fun_id.h"
#include "core/logic/logic_base.h"
#include "hud/forecast/time_activity_utils.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_utils.h"

namespace jade {

struct ActionInfo;

/// The feature gate: which functions are open, and which show their entry already, by the rules of client_distribute.
/// A function without a row stays closed; a feature adds its own in content/tables/client_distribute/.
///
/// The questions are static: `if (!DistributeLogic::IsOpen(GameFunID::GEM_PANEL, true)) return;`
class DistributeLogic final : public LogicBase {
public:
    // A row's "field": where its entry lives
    static constexpr int DISTRIBUTE_FUNCTION_FIELD_ACTIVITY = 1;
    static constexpr int DISTRIBUTE_FUNCTION_FIELD_MAINTOOL = 2;
    static constexpr int DISTRIBUTE_FUNCTION_FIELD_OTHER = 3;

    // A row's "opentype": what its "level" and "viewlevel" are compared with. The gate has no rule for 3, 4, 5 and 10.
    static constexpr int OPENTYPE_LEVEL = 1;
    static constexpr int OPENTYPE_VIP = 2;
    static constexpr int OPENTYPE_TIME = 3;
    static constexpr int OPENTYPE_FIGHTPOWER = 4;
    static constexpr int OPENTYPE_REINCARNATION_LEV = 5;
    static constexpr int OPENTYPE_TASK = 6;
    static constexpr int OPENTYPE_QUVARDENBANG_LEVEL = 7;
    static constexpr int OPENTYPE_LOGIN_BONUS = 8;
    static constexpr int OPENTYPE_OPENSERVERTIME = 9;
    static constexpr int OPENTYPE_RIDESOULFIND = 10;

    // A row's "restype": the kind of model that its preview shows
    static constexpr int RESTYPE_EFFECT = 1;
    static constexpr int RESTYPE_PET = 2;
    static constexpr int RESTYPE_RIDE = 3;
    static constexpr int RESTYPE_WING = 4;
    static constexpr int RESTYPE_GODWEAPON = 5;
    static constexpr int RESTYPE_NPCMONSTER = 6;
    static constexpr int RESTYPE_FABLE = 7;
    static constexpr int RESTYPE_FASHIONDRESS = 8;
    static constexpr int RESTYPE_GODARMS = 9;
    static constexpr int RESTYPE_TITLE = 10;
    static constexpr int RESTYPE_YUANGOD = 11;
    static constexpr int RESTYPE_HALO = 12;
    static constexpr int RESTYPE_TRANS = 13;

    // A row's "goal"
    static constexpr int GOALTYPE_NORMAL = 1;
    static constexpr int GOALTYPE_SPECIAL = 2;

    // The bits of a function's state
    static constexpr int OPEN = 1;
    static constexpr int VISIBLE = 2;

    /// The icons that the review build hides.
    static constexpr std::array iOSHideList{250000,  5370000, 390000,  290000,  70000,   5830000, 460000,  470000,
                                            190000,  5410000, 5540000, 5570000, 5760000, 5770000, 5780000, 8000001,
                                            8000002, 8000004, 8000005, 8000005, 8500001, 300000,  150000,  550000,
                                            6180000, 6340000, 7200000, 8000007, 7230000};

    using States = std::map<int, int>;

    static inline Handle<DistributeLogic> instance;

    /// Function id -> state: of fields 2 and 3, of field 1, and of any other field.
    static inline States toolFunIDs;
    static inline States activeFunIDs;
    static inline States otherFunIDs;
    /// The rows that own an icon at the bottom right, and at the top right, in the order of their places.
    static inline RowList mainToolDatas;
    static inline RowList mainActivityDatas;
    /// The rows that are previewed as goals, by "goalindex".
    static inline RowList goalList;

    /// What other features know of the hero's progress; each sets its own in `init`. Unset, it is false or 0.
    struct Progress {
        Callback<bool(int64_t taskID)> isTaskFinished;
        Callback<bool(int day)> isLoginAwardReceived;
        Callback<int()> quvardenbangLevel;
        Callback<bool()> isInDuplicate;
        Callback<bool()> isInSituation;
    };
    static Progress progress;

    /// With `isNeedShowError`, a closed function tells the player why.
    static bool IsOpen(int funID, bool isNeedShowError = false);
    static bool IsView(int funID);
    /// Whether `level`, or for -1 the hero's, reaches the "level" of the function's row.
    static bool IsShowSoulBtn(int id, int level = -1);

    /// The record of the function's icon, or of the icon that it stands under; null when there is none. Takes a number
    /// or its decimal text.
    static Ref<DistributeData> GetData(const Value& id);
    /// These change the record of the icon, if there is one, and have it redrawn.
    static void showRedPoint(int iconID, int childID, bool isShow);
    static void showEffect(int iconID, int childID, bool isShow);
    static void enableIcon(int iconID, bool isEnable);
    /// Has all icons, or one, redrawn.
    static void NotifyChangeOpen();
    static void NotifyChangeOne(int funID);

    /// The evaluation that follows a login by a second has run.
    bool IsDelayCheckLoginOK() const { return isDelayCheckLoginOK_; }
    /// As the number yyMMddHHmm; 0 until known.
    int64_t openServerTime = 0;

    /// Records a state, and with `isNeedOpen` announces an opening. False when the function had that state already.
    bool AddFunID(uint32_t field, int funID, int type, bool isNeedOpen, Ref<DistributeData> data = nullptr);
    /// Announces an opened function: at once, by the fly-in, or when the hero is free to watch that.
    void OpenTag(int funID);
    /// Announces the function that has waited longest.
    void checkWaittingList();
    void onTaskComplete(int64_t taskID);
    /// For scripts: evaluates every level rule, and redraws nothing.
    void initLevel(bool isNeedOpen);

    /// The day's periods, by their start, as of `updateActivityData`; and the one that `getCurrentActivity` chose.
    std::vector<ActivityTimeData> activityDataList;
    std::optional<ActivityTimeData> currentActivityTimeData;
    void updateActivityData();
    /// Also opens or refreshes the forecast, for a hero who is old enough.
    void getCurrentActivity();
    /// Hides the forecast in a dungeon, and shows it again.
    static void SetActivityPredictPanelActive(bool isShow);

private:
    /// Whether the hero has reached a row's "level" or "viewlevel".
    using Test = std::function<bool(int64_t threshold)>;

    void init() override;
    void initLogin() override;
    void LoginOK() override;
    void MidNight() override;
    void OnStatusChanged(uint64_t roleID, const std::vector<uint32_t>& changedIDs) override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void onRelogin() override;

    void addRow(const Ref<Row>& row);
    Test testOf(int openType) const;
    bool evaluate(int openType, const Test& reached, bool isNeedOpen, int exceptID = 0);
    void reevaluate(int openType, const Test& reached, int exceptID = 0);
    void delayCheckLoginOK();
    void delayCheckMidnight();
    void onFirstCharge(const ActionInfo& action);
    void onServerInfo(int64_t openTime, int64_t mixTime);
    static void registerPreviews();
    void closePreviews();
    void checkGoal();

    static inline std::map<int, RowList> typeDatas;
    static inline std::unordered_map<int, Ref<DistributeData>> distributeDatas;

    std::deque<int> waittingOpenList_;
    bool isDelayCheckLoginOK_ = false;
    Timer loginTimer_;
    Timer midnightTimer_;
};

}  // namespace jade
