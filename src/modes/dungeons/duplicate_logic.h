#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/logic/logic_base.h"
#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"

namespace jade {

class DuplicateData;
class SweepInfo;

/// The dungeon hall's data: one `DuplicateData` a hall row, with its six difficulties, kept current from what the
/// step-dungeon service reports. It checks the hall's entries and sweeps before handing them to the service, turns
/// sweep results into the sweep record, and registers the hall's dialog, panels and trace panels.
class DuplicateLogic final : public LogicBase {
public:
    using Datas = OrderedMap<int, Ref<DuplicateData>>;

    static inline Handle<DuplicateLogic> instance;

    /// Every hall dungeon by id, in the hall's order.
    const Datas& duplicateDatas() const { return duplicateDatas_; }
    /// Unlock-dungeon id -> the hall dungeon that it unlocks.
    const Datas& lockDuplicateDatas() const { return lockDuplicateDatas_; }
    const std::vector<Ref<DuplicateData>>& dailyDuplicateDatas() const { return dailyDuplicateDatas_; }
    const std::vector<Ref<DuplicateData>>& teamDuplicateDatas() const { return teamDuplicateDatas_; }
    const Ref<SweepInfo>& sweepInfo() const { return sweepInfo_; }

    /// The daily dungeon panel's entry, for an open difficulty or, with `isLockDuplicate`, through the unlock
    /// dungeon. True when the request went out.
    bool ToEnterFromDialog(int duplicateID, int difficulty, bool isLockDuplicate);
    void ToQuickFight(int duplicateID, int difficulty);
    /// A sweep's result: groups split by "=", entries by "|", pieces by ";".
    void OnQuickFightFinish(int duplicateID, int difficulty, int times, const std::string& str);
    /// Entries of an item id, "*" and an amount; none for an unknown difficulty.
    std::optional<std::vector<std::string>> GetDuplicateViewRewards(int duplicateID, int diff) const;
    /// Whether the map is the first-step map of a daily dungeon's difficulty.
    bool CheckInDailyDuplicate(int64_t mapID) const;
    static bool CheckDuplicateIsView();
    static bool CheckDuplicateIsOpen();
    void OnTimerFinished() {}

private:
    void init() override;
    void initReady() override;
    void LoginOK() override;
    void initReConnect() override;
    void MidNight() override;
    void onRelogin() override;

    void buildHall();
    void collectDailyMapIDs(const DuplicateData& data);
    void setAllDuplicateIsActive(bool query);
    void toQueryDuplicateInfo();
    void onLevelChanged();
    void onUnlockStepFinished(const ValueList& payload);
    void checkIconNotify();
    /// False, after telling the player, when the entry tickets are missing.
    static bool hasTickets(const DuplicateData& data, int difficulty);

    Datas duplicateDatas_;
    Datas lockDuplicateDatas_;
    std::vector<Ref<DuplicateData>> dailyDuplicateDatas_;
    std::vector<Ref<DuplicateData>> teamDuplicateDatas_;
    std::vector<int64_t> dailyMapIDs_;
    Ref<SweepInfo> sweepInfo_;
    Timer iconNotifyTimer_;
    std::optional<std::pair<bool, bool>> iconNotifies_;
};

}  // namespace jade
