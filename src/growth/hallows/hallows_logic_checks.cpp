/*
 * Works out the hallows' red points from the bag, the level and the table rows. Three separate
 * checks each set their own flag, for pills, skills and the next level, and end in one step that
 * merges the flags, updates the gate and tells the views. A further check marks which skills can
 * be raised, without touching the red points.
 */
#include "growth/hallows/hallows_logic.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_utils.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "items/logic/item_logic.h"

namespace jade {
namespace {

using namespace HallowsConst;

constexpr int FIRST_STARRED_LEVEL = 10;
/// The levels from which each pill can be fed: above these.
constexpr int GOD_PILL_ABOVE = 3, DEMON_PILL_ABOVE = 5;

// Asks only the gate. Unlike CheckHallowsIsOpen, it looks at neither visibility nor the hallows
// level.
bool hallowsOpen() {
    return DistributeLogic::IsOpen(GameFunID::GOD_ARMS);
}

int64_t bagCount(int32_t item) {
    return ItemLogic::instance->CheckItemCountInPackage(item);
}

}  // namespace

// Returns -1 when the record does not exist and then leaves itemType untouched, so callers must
// look at the result before using the item.
int64_t HallowsLogic::skillItemNeed(int32_t recordID, int32_t* itemType) const {
    const Ref<Row> record = SkillUtils::GetSkillRecord(static_cast<uint64_t>(recordID));
    if (!record) return -1;
    *itemType = MyJson::GetInt(record, "needitemtype");
    return MyJson::GetLong(record, "needitemcount");
}

void HallowsLogic::checkNotify() {
    if (!hallowsOpen() || hallowsLevel == 0) return;
    const Ref<Row> next = HallowsUtils::GetHallowsData(hallowsLevel + 1);
    if (!next) {
        // The top level has nothing left to raise: its stones no longer call for a step.
        notifyThree = false;
        checkNotified();
        return;
    }
    int64_t need = MyJson::GetLong(next, "breachamount");
    if (hallowsLevel < FIRST_STARRED_LEVEL) {
        const int64_t left = MyJson::GetLong(next, "maxwish") - hallowsBlessValue;
        const int64_t least = MyJson::GetLong(next, "min");
        // A row without its least gain asks for nothing rather than divide by it.
        need = left >= 0 && least > 0 ? left / least * need : 0;
    }
    notifyThree = bagCount(HALLOWS_LEVEL_NEED) >= need;
    checkNotified();
}

void HallowsLogic::checkSkill() {
    if (!hallowsOpen() || WorldLogic::isSimplifyMode()) return;
    delayChangeShow_.clear();
    notifyTwo = false;
    for (const Ref<HallowsData>& skill : hallowsSkillsData) {
        if (skill->level >= MAX_SKILL_LEVEL) continue;
        // The hallows level matters only for learning; a skill already learned is judged by its
        // item alone.
        if (skill->level == 0 && hallowsLevel < skill->param0) continue;
        int32_t item = 0;
        const int64_t need = skillItemNeed(skill->nextRecordID(), &item);
        // Being above 0 rules out both a missing record, which gives -1, and a row without a cost.
        // One affordable skill is enough to set the flag.
        if (need > 0 && bagCount(item) >= need) notifyTwo = true;
    }
    checkNotified();
}

void HallowsLogic::checkPillNotify() {
    if (!hallowsOpen()) return;
    notifyOne = false;
    const Ref<Row> row = HallowsUtils::GetHallowsData(hallowsLevel);
    if (!row) return;
    // A pill counts when the bag holds one, fewer are used than the row allows and the level is
    // high enough: from 4 for god pills, from 6 for demon pills.
    hasGodPillNotice = bagCount(HALLOWS_GODS_ITEMID) > 0 && UsedGods() < MyJson::GetInt(row, "goddan") &&
                       hallowsLevel > GOD_PILL_ABOVE;
    hasDemonPillNotice = bagCount(HALLOWS_EVIL_ITEMID) > 0 && UsedDemons() < MyJson::GetInt(row, "demondan") &&
                         hallowsLevel > DEMON_PILL_ABOVE;
    notifyOne = hasGodPillNotice || hasDemonPillNotice;
    views.pillNotice();
    checkNotified();
}

void HallowsLogic::checkNotified() {
    // upLevNotify covers the three checks only, while isShowNotify also takes in the scripts'
    // flag.
    upLevNotify = notifyTwo || notifyOne || notifyThree;
    isShowNotify = upLevNotify || luaAddNotify;
    // The hallows' red point hangs under the RIDE_BASE entry, so that entry is the one announced
    // as changed. The views are told even when it has no data.
    if (const Ref<DistributeData> gate = DistributeLogic::GetData(GameFunID::RIDE_BASE)) {
        gate->SetRedPointRemind(GameFunID::GOD_ARMS, isShowNotify);
        DistributeLogic::NotifyChangeOne(GameFunID::RIDE_BASE);
    }
    views.redPointsChecked();
}

void HallowsLogic::checkSkillState() {
    for (const Ref<HallowsData>& skill : hallowsSkillsData) {
        int32_t item = 0;
        // Gives the same record as nextRecordID: type 7500 at level 2 yields 7500003, at level 0
        // 7500001.
        const int64_t need = skillItemNeed(skill->type * 1000 + skill->level + 1, &item);
        // A need of 0 passes here, while a missing record does not. The level is required for
        // raising as well as for learning.
        skill->canLevUp = need >= 0 && bagCount(item) >= need && hallowsLevel >= skill->param0;
        skill->item = hallowsLevel;
    }
}

}  // namespace jade
