/*
 * Keeps the VIP trials' bosses with the times each was fought, and derives from them the red
 * point, the tab's mark and the number still open. initReady makes one record for each dungeon of
 * DUPLICATE_CHALLENGE_VIP and queries it; each reply reaches OnDuplicateVipInfo, which stores the
 * count and refreshes the views. challengeVip_ has to keep the order of that array, because
 * replies find their record by position. Entering and leaving go through the step-dungeon logic.
 */
#include "modes/bosses/challenge_trials_logic.h"

#include "modes/bosses/challenge_boss_dialog.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/trials_boss_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/common_fail_tip.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/msg_duplicate.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

void ChallengeTrialsLogic::init() {
    instance = this;
}

bool ChallengeTrialsLogic::IsTrialsDuplicate(int duplicateID) {
    return std::ranges::find(DUPLICATE_CHALLENGE_VIP, duplicateID) != DUPLICATE_CHALLENGE_VIP.end();
}

void ChallengeTrialsLogic::initReady() {
    // The loop below appends, so a second pass over a filled list would add each boss twice.
    if (isLoginOk()) return;
    datasVip_ = ChallengeBossUtils::GetTrialsBossData();
    CommonStepDuplicateLogic& steps = *CommonStepDuplicateLogic::Instance;
    for (size_t i = 0; i < DUPLICATE_CHALLENGE_VIP.size(); ++i) {
        const int duplicateID = DUPLICATE_CHALLENGE_VIP[i];
        Ref<TrialsBossInfo> boss = make<TrialsBossInfo>();
        boss->type = TYPE_VIP;
        boss->id = duplicateID;
        // Rows and dungeons are matched by position: the third row goes to the third dungeon, 22.
        // Another row order would give the bosses the wrong levels.
        if (i < datasVip_.size()) {
            boss->dataVip = datasVip_[i];
        } else {
            logWarning("The trials boss of dungeon {} has no row", duplicateID);
        }
        // A boss without a row is added too, or the records after it would shift and take the
        // replies of other dungeons.
        challengeVip_.push_back(boss);
        steps.SetTracePanelTypebyDuplicateID(duplicateID, GameFunID::TRACE_UNLOCK_DUPLICATE);
        steps.SetStepFinishedHandlerbyDuplicdateID(duplicateID, {this, &ChallengeTrialsLogic::onFinished});
        MsgDuplicate::ToQueryDuplicate(duplicateID);
    }
}

void ChallengeTrialsLogic::MidNight() {
    // The counts are not reset here; they change when the replies to these queries arrive.
    query();
}

void ChallengeTrialsLogic::onRelogin() {
    // Must be emptied before initReady fills it again. Until then, replies find no record at their
    // index and are ignored.
    challengeVip_.clear();
    datasVip_.clear();
}

void ChallengeTrialsLogic::query() {
    for (const int duplicateID : DUPLICATE_CHALLENGE_VIP) MsgDuplicate::ToQueryDuplicate(duplicateID);
}

void ChallengeTrialsLogic::onFinished(const ValueList& /*args*/) {
    // The trials show no award popup of their own.
}

void ChallengeTrialsLogic::OnDuplicateVipInfo(int duplicateid, int times) {
    const auto found = std::ranges::find(DUPLICATE_CHALLENGE_VIP, duplicateid);
    // The position in the array is also the index of the record: dungeon 23 gives 3. An id outside
    // the array is dropped below, as is an index beyond the records.
    const auto index = static_cast<size_t>(found - DUPLICATE_CHALLENGE_VIP.begin());
    if (found == DUPLICATE_CHALLENGE_VIP.end() || index >= challengeVip_.size()) return;
    challengeVip_[index]->times = times;
    // A boss fought today must not go on offering its challenge.
    if (const auto tab = ChallengeBossLogic::openTab<TrialsBossPanel>(GameFunID::CHALLENGE_BOSS_TRIALS)) {
        tab->RefreshCells();
    }
    // The trials that a new day frees light their tab in a dialog left open over midnight, as at its opening.
    if (const Ref<ChallengeBossDialog> dialog = ChallengeBossDialog::opened()) {
        dialog->SetTabNotify<TrialsBossPanel>(GetBossCanChallengeNum() > 0);
    }
    const Ref<DistributeData> data = DistributeLogic::GetData(toText(GameFunID::CHALLENGE_BOSS_BASE));
    if (!data) return;
    data->SetRedPointRemind(GameFunID::CHALLENGE_BOSS_TRIALS, GetBossCanChallengeNum() > 0);
    // Sent after the red point is set, so listeners that read it find the new state.
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::CHALLENGE_BOSS_BASE);
}

bool ChallengeTrialsLogic::isOpen(const TrialsBossInfo& boss) const {
    const int64_t level = MyJson::GetLong(boss.dataVip, "level");
    const uint32_t vip = GameMain::playerInfo ? GameMain::playerInfo->vipLevel() : 0;
    // A negative level asks for no VIP level. A boss of level 4 is closed to VIP 3 and open to VIP
    // 4, until its count reaches 1. Without player info the VIP level is taken as 0.
    return (level < 0 || level <= static_cast<int64_t>(vip)) && boss.times < 1;
}

int ChallengeTrialsLogic::GetBossCanChallengeNum() const {
    return static_cast<int>(std::ranges::count_if(challengeVip_, [&](const auto& boss) { return isOpen(*boss); }));
}

void ChallengeTrialsLogic::OnEnterDuplicate(int did, int diff) {
    if (!MapLogic::instance->IsCanFly(true, {}, -1)) return;
    // The dialog is closed only after both checks have passed, so a refused hero can choose again.
    if (!CommonStepDuplicateLogic::Instance->ToEnter(did, diff, 0)) return;
    if (const Ref<DialogBase> dialog = UIMgr::GetOpenedDialog(GameFunID::CHALLENGE_BOSS_BASE)) {
        DialogUtils::CloseDialog(dialog, true);
    }
}

void ChallengeTrialsLogic::ExitTrialsBossMap() {
    CommonStepDuplicateLogic::Instance->ToExit();
}

void ChallengeTrialsLogic::onMapChanged(int64_t /*mapID*/, int64_t pMapID, int64_t lastMapID) {
    if (pMapID == ChallengeBossConst::VIP_TRIALS_BOSS_MAPID) {
        WorldLogic::ShowDuplicateExitButton({this, [this] { ExitTrialsBossMap(); }});
    } else if (lastMapID == ChallengeBossConst::VIP_TRIALS_BOSS_MAPID && !CommonFailTip::opened()) {
        DialogUtils::OpenDialog(GameFunID::CHALLENGE_BOSS_TRIALS, {}, false);
    }
}

}  // namespace jade
