/*
 * Chains the floors of a cave run and shows the banner between them. The first map change of a
 * login registers onFinished with the step-dungeon service for the floors of both kinds. Each
 * finished floor then adds to the counters in TreasureCaveLogic and either schedules the next
 * entry there or ends the run with the result popup.
 */
#include "modes/treasure_cave/treasure_cave_duplicate_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/treasure_cave/treasure_cave_const.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "modes/treasure_cave/treasure_cave_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {

// The banner

void TreasureCaveNextLevelPanel::onOpened() {
    const Ref<TreasureCaveLogic> cave = TreasureCaveLogic::Instance;
    const Ref<Row> row = cave ? TreasureCaveUtils::GetTreasureCaveData(cave->enterConfigID()) : nullptr;
    if (!row) return;
    fields->txtLevel->setText(formatText(TreasureCaveStrings::TREASURE_CAVE_NEXT_LEVEL, MyJson::GetInt(row, "dfloor")));
    autoCloseTimer_.setTimeout({this, [this] { Close(); }}, SHOW_TIME);
}

void TreasureCaveNextLevelPanel::Close() {
    // The panel object is reused, so an early close must cancel the timer, or it could shut the
    // next banner too soon.
    autoCloseTimer_.clear();
    HudPanel::Close();
}

// The chain

void TreasureCaveDuplicateLogic::onRelogin() {
    nextConfigID_ = 0;
    hasInitData_ = false;
    delayTimer_.clear();
}

void TreasureCaveDuplicateLogic::onMapChanged(int64_t /*mapID*/, int64_t /*pMapID*/, int64_t /*lastMapID*/) {
    if (!TreasureCaveLogic::CheckInTreasureCaveMap(0) && nextLevelPanel_ && nextLevelPanel_->isOpened) {
        nextLevelPanel_->Close();
    }
    // Registers once per login; onRelogin resets the flag.
    if (std::exchange(hasInitData_, true)) return;
    initTreasureCaveData(TreasureCaveLogic::TREASURE_TYPE_EXP);
    initTreasureCaveData(TreasureCaveLogic::TREASURE_TYPE_MONEY);
}

void TreasureCaveDuplicateLogic::initTreasureCaveData(int kind) {
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    if (!steps) return;
    for (const int duplicateID : TreasureCaveUtils::GetTreasureDuplicateIDs(kind)) {
        steps->SetTracePanelTypebyDuplicateID(duplicateID, GameFunID::TRACE_TREASURE_CAVE);
        steps->SetStepFinishedHandlerbyDuplicdateID(duplicateID, {this, &TreasureCaveDuplicateLogic::onFinished});
    }
}

void TreasureCaveDuplicateLogic::onFinished(const ValueList& arguments) {
    const Ref<TreasureCaveLogic> cave = TreasureCaveLogic::Instance;
    if (!cave) return;
    nextConfigID_ = 0;
    const Ref<Row> row = TreasureCaveUtils::GetTreasureCaveData(arguments.at(0).asInteger());
    int64_t reward = 0;
    if (row) {
        reward = TreasureCaveUtils::FloorReward(row);
        const int kind = MyJson::GetInt(row, "dtype"), floor = MyJson::GetInt(row, "dfloor");
        // A money run goes on as long as a next floor exists. An experience run that passes floor
        // 4 goes on to 5, but passing floor 5 or 10 leaves next null and ends it.
        const bool goesOn = cave->GetTreasureCaveRwardItemType(0) == TreasureCaveLogic::MONEY_ITEM ||
                            std::ranges::find(EXP_STOP_FLOORS, floor) == std::end(EXP_STOP_FLOORS);
        const Ref<Row> next = goesOn ? TreasureCaveUtils::GetTreasureCaveDataByTypeAndFloor(kind, floor + 1) : nullptr;
        if (next) {
            nextConfigID_ = MyJson::GetLong(next, "id");
            cave->onChallengeNext(nextConfigID_);
        }
    }
    // The counters must grow before ShowSuccessPanel, which reads them and then clears them.
    cave->AddRewardCount(reward);
    cave->AddOverFloor(1);
    delayTimer_.clear();
    if (nextConfigID_ < 1) return cave->ShowSuccessPanel();
    // The next floor is entered after 100 ms, so at 500 ms enterConfigID already names it and the
    // banner shows the new floor.
    delayTimer_.setTimeout({this, &TreasureCaveDuplicateLogic::showNextLevel}, BANNER_DELAY);
}

void TreasureCaveDuplicateLogic::showNextLevel() {
    if (!nextLevelPanel_ || !nextLevelPanel_->alive()) nextLevelPanel_ = make<TreasureCaveNextLevelPanel>();
    nextLevelPanel_->Open();
}

}  // namespace jade
