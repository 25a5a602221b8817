#pragma once

#include <array>

#include "modes/bosses/challenge_boss_info.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

/// One killer's row of the kill record.
struct ChallengeBossKillRecordTip_SingleInfo : Fields {
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtPlayerName{this, "txtPlayerName"};
    Field<Label> txtFightPower{this, "txtFightPower"};

    void Update(const std::string& killTime, const std::string& playerName, const std::string& fightPower);
};
JADE_FIELDS(ChallengeBossKillRecordTip_SingleInfo, "ChallengeBossKillRecordTip",
            "Panel/content/playerInfo/singleInfo1");

/// A boss's last five killers, newest first. Opened with the boss's monster type.
class ChallengeBossKillRecordTip final : public CoreUI, public SingleUI<ChallengeBossKillRecordTip> {
public:
    static constexpr int SHOW_KILLER_COUNT = 5;

    void update(int32_t monsterType);
    /// A record left open shows the kills of its boss that come while it stands.
    void follow(int32_t monsterType);
    /// Newest first.
    static void SortListDesc(std::vector<BossKillerInfo>& killers);

private:
    void init() override;
    std::string getUIResource() override { return "ChallengeBossKillRecordTip"; }
    void onUIReady() override;
    void onOpened() override;

    std::vector<Ref<ChallengeBossKillRecordTip_SingleInfo>> _ListSingleInfos;
};

/// The lucky-burst record of a boss kind: the kills so far and the last lucky player. Opened with the kind.
class ChallengeBossOutBurstTip final : public CoreUI, public SingleUI<ChallengeBossOutBurstTip> {
public:
    void Update(int type);

private:
    // The boss's figure stands where it opens.
    void init() override { coversModels = true; }
    std::string getUIResource() override { return "ChallengeBossOutBurstTip"; }
    void onUIReady() override;
    void onOpened() override;

    Ref<Label> txtCount;
    Ref<Label> txtOHName;
};

}  // namespace jade
