#pragma once

#include <array>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/logic/logic_base.h"

namespace jade {

/// One VIP trials boss: its dungeon and the times it was fought today.
class TrialsBossInfo final : public Object {
public:
    int id = 0;
    int times = 0;
    uint32_t type = 0;
    /// The boss's row: "level" is the VIP level it asks for (below 0: none), "monsterType", "itemType".
    Ref<Row> dataVip;
};

/// The VIP trials: six boss dungeons on the step-dungeon framework, each open once a day to a hero of the boss's VIP
/// level. Counts the bosses still open for the red points and the main screen's boss count.
class ChallengeTrialsLogic final : public LogicBase {
public:
    static constexpr std::array DUPLICATE_CHALLENGE_VIP{20, 21, 22, 23, 24, 25};
    static constexpr std::array CHALLENGE_VIP_NEED_LEVEL{40, 60, 80, 100, 120};
    static constexpr int QUERY_TIMES = 6;
    static constexpr uint32_t TYPE_VIP = 5;

    static inline Handle<ChallengeTrialsLogic> instance;

    const std::vector<Ref<TrialsBossInfo>>& ChallengeVip() const { return challengeVip_; }
    static bool IsTrialsDuplicate(int duplicateID);

    void OnDuplicateVipInfo(int duplicateid, int times);
    int GetBossCanChallengeNum() const;
    bool CheckNeedTrialBossNotify() const { return GetBossCanChallengeNum() > 0; }
    void OnEnterDuplicate(int did, int diff);
    void ExitTrialsBossMap();
    void query();
    void onFinished(const ValueList& args);

private:
    void init() override;
    void initReady() override;
    void MidNight() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;

    bool isOpen(const TrialsBossInfo& boss) const;

    std::vector<Ref<TrialsBossInfo>> challengeVip_;
    RowList datasVip_;
};

}  // namespace jade
