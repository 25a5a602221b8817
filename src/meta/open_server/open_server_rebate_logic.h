#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/logic/logic_base.h"

namespace jade {

/// What the server keeps of one growth race for the hero.
struct OpenServerRebateLogic_ActivityData final : Object {
    /// Bit i: target i has been claimed.
    int gainedMask = 0;
    /// The value that the server recorded; it counts once the race is over.
    int myValue = 0;
    /// The targets this client has asked to claim since the record was made.
    std::vector<int> sendedAwardIndexList;
};

/// The growth races of a new server's first days: each measures one growth of the hero against a ladder of targets,
/// each claimable once. Races open and close by the open-server day; what a race reached and never claimed is claimed
/// by itself once the race is over.
class OpenServerRebateLogic final : public LogicBase {
public:
    using ActivityData = OpenServerRebateLogic_ActivityData;

    static constexpr int64_t DAY_TIME_MS = 86400000;
    /// Free bag slots a claim needs, however many rewards it holds.
    static constexpr int AWARD_ITEM_MAX_COUNT = 7;
    // Open status of a race
    static constexpr int NOT_START = 1, OPENED = 2, OVER = 3;
    // Gain status of a target; notice status of a race: 2 claimable, 1 something unreached, 3 all claimed
    static constexpr int UNREACHED = 1, CAN_GAIN = 2, GAINED = 3;
    // The ladder and the target list
    static constexpr int PANEL_LADDER = 1, PANEL_LIST = 2;

    static inline Handle<OpenServerRebateLogic> instance;

    std::map<int, Ref<ActivityData>> _datas;
    /// Set by the dialog once it has shown a panel of the kind; never cleared.
    bool panel1HasOpened = false;
    bool panel2HasOpened = false;

    /// 1 on the opening date; 0 until the server has said when it opened.
    int OpenServerDays() const;

    std::vector<int> GetOpenedActivity() const;
    /// The first open race, or -1.
    int GetCurrentOpenActivity() const;
    int GetActivityPanelType(int type) const;
    int GetOpenStatus(int type) const;
    bool CheckIsOpen(int type) const { return GetOpenStatus(type) == OPENED; }
    /// What the race measures now; its recorded value once it is over; -1 when there is nothing to compare.
    int64_t GetMyPowerOrLevel(int type) const;
    int GetGainStatus(int type, int index) const;
    /// The first target of the race not claimed yet, 0 when all are.
    int GetCanAwardIndex(int type) const;
    /// 0 is the current open race.
    int GetDayNoticeStatus(int type) const;
    bool isNeedNotice(int type) const { return GetDayNoticeStatus(type) == CAN_GAIN; }
    /// Seconds to the end of the open-server day, while the race is open.
    double GetActivityLeftTime(int type) const;

    void toQueryInfo(int type);
    void QueryAllInfo();
    /// Claims target `index` (from 0), once the client sees it reached and the bag has room.
    void toGain(int type, int index);
    void OpenOtherUI(int type);
    /// "T|unused|claimed mask|recorded value"; other races' texts are left to their logics.
    void OnQueryInfo(const std::string& text);

    /// Claims what every race that is over reached and never got, unless this login asked for it already.
    void autoGainOverdueAward();
    /// Writes each race's state to the log, claiming what can be claimed when `isGain`.
    void ShowAllGainStatus(bool isGain);
    void TestGainAll() { ShowAllGainStatus(true); }

private:
    void init() override;
    void initLogin() override;
    void LoginOK() override;
    void MidNight() override;
    void onRelogin() override;

    void onServerTime(int64_t openTime, int64_t mergeTime);
    const Ref<ActivityData>& dataOf(int type);
    bool checkIsReach(int type, int index) const;
    bool checkHasGain(int type, int index) const;
    void gainOverdueAward(int type);
    void refreshNotice();
    void checkNeedNotice();
    void refreshPanels(int type);
};

}  // namespace jade
