/*
 * Joins god travel to the shared step-dungeon service and decides what follows a fought step. A
 * map change registers the trace type and onFinished for the god-travel dungeons, once that
 * service exists. When a step ends, onFinished moves the position held by GodTravelLogic, records
 * the stars and then opens the result panel, whose two callbacks lead back here. Going on enters
 * the next step or, when there is none to fight, leaves after a delay.
 */
#include "modes/god_travel/god_travel_duplicate_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/msg_duplicate.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "modes/god_travel/god_travel_success_panel.h"
#include "modes/god_travel/god_travel_utils.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using GodTravelStrings::GODTRAVEAL_STRINGS;

}  // namespace

void GodTravelDuplicateLogic::onRelogin() {
    _hasInitData = false;
    configID = star = 0;
    usedTime = 0;
    _delayExit.clear();
}

void GodTravelDuplicateLogic::onMapChanged(int64_t /*mapID*/, int64_t /*pMapID*/, int64_t lastMapID) {
    // The flag is set only once the step service was there, so a map change that comes too early
    // is made good by the next one.
    if (!_hasInitData) initGodTravelData();
    // A waiting exit belongs to the map just left; if it stayed, it would fire on the new map and
    // take the hero out of it.
    _delayExit.clear();
    if (const Ref<GodTravelDupoverSuccessPanel> panel = GodTravelDupoverSuccessPanel::existing()) panel->Reset();
    // A result still open when the hero has left tells of a step behind him, and its countdown to go on would fetch
    // him back into the next one.
    if (const Ref<GodTravelDupoverSuccessPanel> panel = GodTravelDupoverSuccessPanel::opened();
        panel && !GodTravelLogic::IsInGodTravel(0)) {
        panel->Close();
    }
    // A replayed step set the position back to itself; outside, the panels show the progress again.
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    // An id of 0 means the current map to IsInGodTravel. With a lastMapID of 0 both tests
    // therefore look at the same map, the condition fails and the position stays.
    if (travel && !GodTravelLogic::IsInGodTravel(0) && GodTravelLogic::IsInGodTravel(lastMapID)) {
        travel->UpdateLevelAndStep();
    }
}

void GodTravelDuplicateLogic::initGodTravelData() {
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    if (!steps) return;
    _hasInitData = true;
    for (const int duplicateID : GodTravelUtils::GetGodTravelDuplicateIDs()) {
        steps->SetTracePanelTypebyDuplicateID(duplicateID, GameFunID::TRACE_GOD_TRAVEL);
        steps->SetStepFinishedHandlerbyDuplicdateID(duplicateID, {this, &GodTravelDuplicateLogic::onFinished});
    }
}

void GodTravelDuplicateLogic::onFinished(const ValueList& arguments) {
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    if (!travel) return;
    const auto config = static_cast<int32_t>(arguments.at(0).asInteger());
    const Ref<Row> row = GodTravelUtils::GetGodTraByDuplicate(config);
    const int id = row ? MyJson::GetInt(row, "id") : 0;
    travel->setLastChallengeID(id);
    // Id 13 gives level 2 and step 4. Id 18 gives level 3 and step 0, the start of the next level;
    // if level 3 had no rows, the fallback would give level 2 and step 9.
    int level = id / GodTravelConst::GODTRAVEL_MAXCOUNT + 1;
    if (GodTravelUtils::GetGodTraByLevel(level).empty()) level = id / GodTravelConst::GODTRAVEL_MAXCOUNT;
    travel->setLevel(level);
    travel->setStep(id - level * GodTravelConst::GODTRAVEL_MAXCOUNT + GodTravelConst::GODTRAVEL_MAXCOUNT);
    if (!arguments.at(1).asBool()) return;

    const int64_t seconds = arguments.at(3).asInteger();
    // Done before the rewards are looked at, so a pass without rewards still raises the record
    // although no result panel opens.
    updateGodTravelInfo(seconds);
    const CommonStepDuplicateLogic::SplitResult split =
        CommonStepDuplicateLogic::SplitRewards(arguments.at(4).asText(), false);
    if (split.rewards.empty()) return;
    configID = config;
    star = getPassStar(DuplicateUtils::GetDuplicateByType(config), seconds);
    usedTime = seconds;
    GodTravelDupoverSuccessPanel::Instance()->ShowSuccessPanel(configID, star, usedTime, split.rewards,
                                                               {this, &GodTravelDuplicateLogic::onGoOnClick},
                                                               {this, &GodTravelDuplicateLogic::onToExitTimer});
}

void GodTravelDuplicateLogic::updateGodTravelInfo(int64_t seconds) {
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    const Ref<Row> dungeon = steps ? steps->curCommonDuplicateConfig() : nullptr;
    if (!dungeon || !travel) return;
    // The 1 counts as today's passes only if the dungeon has no record yet; for a known one just
    // the stars are compared.
    travel->UpdateGodTravelInfo(
        make<GodTravelInfo>(MyJson::GetInt(dungeon, "duplicateid"), 1, getPassStar(dungeon, seconds)));
}

int GodTravelDuplicateLogic::getPassStar(const Ref<Row>& dungeon, int64_t seconds) {
    if (!dungeon) return 1;
    // Both limits are inclusive. With 60 and 120 seconds, a pass in 60 earns three stars, one in
    // 61 two and one in 121 a single star.
    if (seconds <= MyJson::GetLong(dungeon, "star3secs")) return 3;
    if (seconds <= MyJson::GetLong(dungeon, "star2secs")) return 2;
    return 1;
}

void GodTravelDuplicateLogic::onGoOnClick() {
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    if (!steps || !travel) return;
    steps->ClearData();
    steps->removeAutoExitTimer(false);
    const int id = travel->lastChallengeID() + 1;
    const Ref<Row> row = GodTravelUtils::GetGodTraByID(id);
    if (row && PlayerInfo::heroLevel() >= MyJson::GetInt(row, "level")) return travel->Enter(id);
    // A row that exists means the hero's level is too low for it; no row means the last step is
    // behind him.
    MessageLogic::ShowErrorMessage(std::string(GODTRAVEAL_STRINGS[row ? 14 : 15]));
    toDelayExit();
}

void GodTravelDuplicateLogic::onToExitTimer() {
    MsgDuplicate::ToExit();
}

void GodTravelDuplicateLogic::toDelayExit() {
    // Further clicks while an exit is waiting neither restart nor lengthen the delay.
    if (_delayExit.pending()) return;
    _delayExit.setTimeout({this, &GodTravelDuplicateLogic::onDelayExit}, DELAY_EXIT);
}

void GodTravelDuplicateLogic::onDelayExit() {
    MsgDuplicate::ToExit();
}

}  // namespace jade
