// The mount's red points: what the player can do now with what the bag holds.

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_logic.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/game_main.h"
#include "growth/common/growth_cells.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_utils.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

constexpr int RED_POINT_DELAY_MS = 1000;
/// The small hint counts the steps that the bag pays for, up to this many.
constexpr int HINT_STEPS = 5;

/// Bag counts are unsigned and needs come from a table: both are compared as 64-bit signed values.
bool holds(int64_t itemType, int64_t need) {
    // Assigning to a signed 64-bit value first avoids a mixed comparison, in which a negative need
    // would turn into a huge unsigned number.
    const int64_t have = ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(itemType));
    return have >= need;
}

bool isMountTabOpen() {
    return UIMgr::GetOpenedUI<CoreUI>(GameFunID::RIDE_PANEL) != nullptr;
}

}  // namespace

// Calls within one second are folded into a single check, because a pending timer is left to run
// and not restarted. Changes at 0, 300 and 900 ms lead to one check at about 1000 ms, and a steady
// stream cannot put it off. The item is ignored, since everything is checked again.
void RideLogic::CheckNeedShow(const Ref<ItemInfo>& /*itemInfo*/) {
    if (delayCheckNeedShow_.pending()) return;
    delayCheckNeedShow_.setTimeout({this, &RideLogic::delayCheckNeedShow}, RED_POINT_DELAY_MS);
}

void RideLogic::delayCheckNeedShow() {
    isNotifyUpLevel = checkUpStarPart(nullptr);
    // Without a mount the skins are not looked at, so their canUpStar flags stay as they were.
    const bool skins = hasMount && checkSkinCanUpStar();
    isNotify = isNotifyUpLevel || skins;
    isNotifyUnreal = skins;
    // The gate may have no data for the mount; the panels are told below in either case.
    if (const Ref<DistributeData> gate = DistributeLogic::GetData(GameFunID::RIDE_BASE)) {
        gate->SetRedPointRemind(GameFunID::RIDE_PANEL, isNotify);
        DistributeLogic::NotifyChangeOne(GameFunID::RIDE_BASE);
    }
    views.redPointsChecked();
}

bool RideLogic::checkUpStarPart(const Ref<ItemInfo>& /*itemInfo*/) {
    // The order matters: evaluation stops at the first success, so the skill signal or book
    // reminder comes only when no star can be paid for.
    return checkCanUpStar(RideConst::ITEM_UPSTAR_MEDICINE) || checkSkillCanUpLev() || checkHasGodPillOrDemoPill();
}

bool RideLogic::checkUnrealPart() {
    return hasMount && checkSkinCanUpStar();
}

// More than a query: it also updates the small hint and signals costChanged, except on the early
// returns without a mount or a next row.
bool RideLogic::checkCanUpStar(int /*itemTypeID*/) {
    if (!hasMount) return false;
    bool can = false;
    if (mountAllStar_ < RideConst::MOUNT_All_STAR) {
        const Ref<Row> next = RideUtils::GetRideLevelAttrData(mountAllStar_ + 1);
        if (!next) return false;
        // Kept in 64 bits so that the multiplication by HINT_STEPS cannot overflow.
        const int64_t need = MyJson::GetInt(next, "needitemcount");
        const int64_t have = ItemLogic::instance->CheckItemCountInPackage(MyJson::GetInt(next, "needitem"));
        can = have >= need;
        if (hintInfo_) hintInfo_->setCount(have >= need * HINT_STEPS ? HINT_STEPS : 0);
    }
    views.costChanged();
    return can;
}

bool RideLogic::checkSkillCanUpLev() {
    for (size_t i = 0; i < RideConst::SKILL_TYPES.size(); ++i) {
        // Leaving at the first skill out of reach relies on SKILL_NEED_LEVEL rising. At mount
        // level 5 the skills needing 3, 4 and 5 are tried, and the one needing 6 ends the search.
        if (mountLevel() < RideConst::SKILL_NEED_LEVEL[i]) return false;
        const int32_t type = RideConst::SKILL_TYPES[i];
        const Ref<MagicInfo> skill = SkillLogic::instance ? SkillLogic::instance->GetSkill(type) : nullptr;
        if (skill && skill->level >= RideConst::MAX_SKILL_LEVEL) continue;
        // An unlearned skill is checked against its level 1 row, a learned one against the next
        // level, so level 7 looks up 8.
        const Ref<Row> row = SkillUtils::GetSkillRecord(type, skill ? skill->level + 1 : 1);
        if (!holds(MyJson::GetInt(row, "needitemtype"), MyJson::GetInt(row, "needitemcount"))) continue;
        // With the mount panel open the panel itself is told; otherwise a book reminder is raised
        // if the mount function is open. The answer is true either way, for the first affordable
        // skill only.
        if (isMountTabOpen()) {
            views.skillAffordable(type, skill);
            return true;
        }
        if (DistributeLogic::IsOpen(GameFunID::RIDE_BASE)) {
            GrowthCells::remindSkillBook(GameFunID::RIDE_BASE, MyJson::GetInt(row, "needitemtype"), &openRideDialog);
        }
        return true;
    }
    return false;
}

bool RideLogic::checkHasGodPillOrDemoPill() {
    return CheckCanUsePill(RideConst::ITEM_GOD_MEDICINE) || CheckCanUsePill(RideConst::ITEM_DEMON_MEDICINE);
}

bool RideLogic::CheckCanUsePill(int pillItemType) {
    // The pill limits belong to the current star row, so they can change with each star.
    const Ref<Row> row = RideUtils::GetRideLevelAttrData(mountAllStar_);
    if (!row) return false;
    const bool isGod = pillItemType == RideConst::ITEM_GOD_MEDICINE;
    if (!isGod && pillItemType != RideConst::ITEM_DEMON_MEDICINE) return false;
    const int needLevel = isGod ? RideConst::GOD_MEDICINE_OPEN_LEVEL : RideConst::EVIL_MEDICINE_OPEN_LEVEL;
    if (!holds(pillItemType, 1) || mountLevel() < needLevel) return false;
    const int32_t used = pellet(isGod ? RideConst::PELLET_GOD : RideConst::PELLET_DEMON);
    // Strictly less: with a limit of 20, the twentieth pill may be used but not a twenty-first.
    return used < MyJson::GetInt(row, isGod ? "pellet1" : "pellet2");
}

// Goes through all skins without stopping at the first hit, because it also refreshes canUpStar on
// each active one.
bool RideLogic::checkSkinCanUpStar() {
    if (!mountSkins) return false;
    bool any = false;
    for (const auto& [id, skin] : *mountSkins) {
        if (!skin->isActive) continue;
        // Skin 101 at star 2 looks up row 10103. Where the table has no such row, canUpStar
        // becomes false.
        const Ref<Row> next = RideUtils::GetRideUnrealData(skin->id * 100 + skin->star + 1);
        skin->canUpStar = next && holds(MyJson::GetInt(next, "needitem"), MyJson::GetInt(next, "needitemcount"));
        any = any || skin->canUpStar;
    }
    return any;
}

bool RideLogic::CheckSkinUpStar(int32_t typeID) {
    if (!mountSkins) return false;
    const auto found = mountSkins->find(typeID);
    if (found == mountSkins->end()) return false;
    const RideSkinInfo& skin = *found->second;
    // Full star must be ruled out here, because GetNextSkinID never goes beyond the last star and
    // would give a row already reached.
    if (!skin.isActive || skin.star >= RideConst::MAX_UNREAL_STAR) return false;
    const Ref<Row> next = RideUtils::GetRideUnrealData(skin.GetNextSkinID());
    return next && holds(MyJson::GetInt(next, "needitem"), MyJson::GetInt(next, "needitemcount"));
}

// Also answers the item logic's question whether a star item is spare. An unknown id gives false
// without the log entry that GetRideSkinInfo would write.
bool RideLogic::CheckUnrealMaxStar(int32_t typeID) const {
    if (!mountSkins) return false;
    const auto found = mountSkins->find(typeID);
    return found != mountSkins->end() && found->second->isActive && found->second->star == RideConst::MAX_UNREAL_STAR;
}

}  // namespace jade
