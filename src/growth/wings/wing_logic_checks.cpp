// The wing's red points: what the player can do now with what the bag holds; and the report of its fight power.

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "growth/common/growth_cells.h"
#include "growth/wings/wing_attributes.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"
#include "growth/wings/wing_utils.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

// Bag events can come in bursts; one check a second after the first covers them all.
constexpr int RED_POINT_DELAY_MS = 1000;

/// Bag counts are unsigned and needs come from a table: both are compared as 64-bit signed values.
bool holds(int64_t itemType, int64_t need) {
    const int64_t have = ItemLogic::instance->CheckItemCountInPackage(static_cast<int>(itemType));
    // A need of 0 or less is met even by an empty bag.
    return have >= need;
}

}  // namespace

// Needs wingAttribute to exist already, since the listener is hung on it without a check. The
// first pass has no item and so checks the whole state.
void WingLogic::LoginOK() {
    CheckNeedShow();
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &WingLogic::onItemChanged);
    wingAttribute->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &WingLogic::onWingAttriChange});
}

// Calls made while the timer is pending are folded into the pass already on its way. Nothing is
// lost for the bag counts, because they are read when the timer fires and not when it is set.
void WingLogic::CheckNeedShow(const Ref<ItemInfo>& itemInfo) {
    if (delayCheckNeedShow_.pending()) return;
    delayCheckNeedShow_.setTimeout({this, [this, itemInfo] { delayCheckNeedShow(itemInfo); }}, RED_POINT_DELAY_MS);
}

// Stores one flag per tab part, then isNotify as their union. The gate's red point is set before
// the change is announced, so whoever redraws on the notice reads the new value. The view signal
// goes out even when there is no gate entry.
void WingLogic::delayCheckNeedShow(const Ref<ItemInfo>& itemInfo) {
    isNotifyUpStar = checkUpStarPart(itemInfo);
    isNotifyUnreal = checkUnrealPart();
    isNotifySuccinct = checkSuccinctPart();
    isNotify = isNotifyUpStar || isNotifyUnreal || isNotifySuccinct;
    if (const Ref<DistributeData> gate = DistributeLogic::GetData(GameFunID::RIDE_BASE)) {
        gate->SetRedPointRemind(GameFunID::WING_PANEL, isNotify);
        DistributeLogic::NotifyChangeOne(GameFunID::RIDE_BASE);
    }
    views.redPointsChecked();
}

bool WingLogic::checkUpStarPart(const Ref<ItemInfo>& itemInfo) {
    if (!DistributeLogic::IsOpen(GameFunID::WING_PANEL) || currentLevel == 0) return false;
    bool enough = false;
    // With no row for the next level there is nothing to save up for, and enough stays false.
    if (const Ref<Row> next = WingUtils::GetWingData(currentLevel + 1)) {
        int64_t need = MyJson::GetInt(next, "materialcount");
        // Up to level 9 the need covers the tries still missing at the smallest gain. With 5 items
        // a try, 60 wish left and a min of 20, that is 5 * (60 / 20) = 15. A min of 0 is caught
        // first, so it never divides. Above level 9 one materialcount is enough.
        if (currentLevel <= 9) {
            const int64_t left = MyJson::GetInt(next, "maxwish") - currentWishValue;
            const int64_t least = MyJson::GetInt(next, "min");
            need = left < 0 || least == 0 ? 0 : need * (left / least);
        }
        enough = holds(WingConst::UP_LEVEL_NEEDITEM, need);
        if (itemInfo && itemInfo->itemTypeId() == WingConst::UP_LEVEL_NEEDITEM) views.upLevelItemCount();
    }
    // Run before the return because it can also put up a reminder; inside the || chain it would be
    // skipped whenever enough is true.
    const bool skill = checkSkillUpNotify();
    return enough || skill || checkPillCanUse();
}

bool WingLogic::checkSkillUpNotify() {
    for (size_t i = 0; i < WingConst::SKILL_TYPES.size(); ++i) {
        // Ends the search and does not just skip this skill, which relies on the needed levels
        // rising with the index.
        if (currentLevel < WingConst::SKILL_NEED_LEVEL[i]) return false;
        const int32_t type = WingConst::SKILL_TYPES[i];
        const auto held = wingSkillHasLearned.find(type);
        const int level = held == wingSkillHasLearned.end() ? 0 : held->second->level;
        if (level >= WingConst::MAX_SKILL_LEVEL) continue;
        const Ref<Row> row = SkillUtils::GetSkillRecord(type, level + 1);
        if (!holds(MyJson::GetInt(row, "needitemtype"), MyJson::GetInt(row, "needitemcount"))) continue;
        // The reminder is only for a player who is not looking at the tab already. Returning at
        // the first skill found keeps it to one reminder a pass.
        if (!wingPanelOpen() && DistributeLogic::IsOpen(GameFunID::WING_PANEL)) {
            GrowthCells::remindSkillBook(GameFunID::WING_PANEL, MyJson::GetInt(row, "needitemtype"), &openWingDialog);
        }
        return true;
    }
    return false;
}

bool WingLogic::checkPillCanUse() {
    return CheckCanUsePill(WingConst::WING_GOD_MEDICINE) || CheckCanUsePill(WingConst::WING_DEMON_MEDICINE);
}

// The cap on pills taken comes from the row of the current level, so a level gained can make a
// pill usable again. With a pellet1 of 20, 19 taken allows another and 20 does not.
bool WingLogic::CheckCanUsePill(int pillItemType) {
    const Ref<Row> row = WingUtils::GetWingData(currentLevel);
    if (!row) return false;
    if (pillItemType == WingConst::WING_GOD_MEDICINE) {
        if (!holds(pillItemType, 1) || currentLevel < WingConst::WING_GOD_MEDICINE_OPENLEV) return false;
        return pellet(WingConst::PELLET_GOD) < MyJson::GetInt(row, "pellet1");
    }
    if (pillItemType == WingConst::WING_DEMON_MEDICINE) {
        if (!holds(pillItemType, 1) || currentLevel < WingConst::WING_DEMON_MEDICINE_OPENLEV) return false;
        return pellet(WingConst::PELLET_DEMON) < MyJson::GetInt(row, "pellet2");
    }
    return false;
}

// Also writes canLevelUp on the held skin, so a call changes state. The id of the next star is the
// current one plus 1, as the star is the last term of getSkinID.
bool WingLogic::CheckSkinUpStar(int32_t typeID) {
    const Ref<WingSkinInfo> skin = GetSkin(typeID);
    if (!skin) return false;
    const Ref<Row> next = WingUtils::GetWingUnrealData(skin->getSkinID() + 1);
    skin->canLevelUp =
        !skin->isFullStar() && next && holds(MyJson::GetInt(next, "item"), MyJson::GetInt(next, "itemcount"));
    return skin->canLevelUp;
}

bool WingLogic::checkUnrealPart() {
    if (!DistributeLogic::IsOpen(GameFunID::WING_UNREAL_PANEL) || currentLevel == 0) return false;
    bool any = false;
    // The call stands before any on purpose: the other way round, || would skip the remaining
    // skins after the first hit and leave their canLevelUp stale.
    for (const auto& [type, skin] : wingSkinsHas) any = CheckSkinUpStar(type) || any;
    return any;
}

bool WingLogic::checkSuccinctPart() {
    if (!DistributeLogic::IsOpen(GameFunID::WING_SUCCINCT_PANEL) || currentLevel == 0 ||
        !holds(WingConst::SUCCINCT_NEEDITEM, 1)) {
        return false;
    }
    return std::ranges::any_of(wingSkinsHas, [](const auto& entry) { return entry.second->CanSuccinct(); });
}

bool WingLogic::CheckWingSpecialUnrealMaxStar(int32_t typeID) const {
    const Ref<WingSkinInfo> skin = GetSkin(typeID);
    // True from MAX_WING_STAR up; a type that is not owned gives false.
    return skin && skin->star > WingConst::MAX_WING_STAR - 1;
}

void WingLogic::openWingDialog() {
    DialogUtils::OpenDialog(GameFunID::WING_PANEL, {}, true);
}

void WingLogic::onItemChanged(const Ref<ItemInfo>& item) {
    if (item) CheckNeedShow(item);
}

void WingLogic::onOpenTag(int funID) {
    if (funID == GameFunID::WING_PANEL) {
        CheckNeedShow();
        ActivityPreviewPanel::Show(ActivityPreviewPanel::WING, 1, WingLevelAttribute::GetLevelFightPower(1));
    }
    // Once the wing is open the listener has done its work and is removed, whichever function's
    // opening brought the event here.
    if (DistributeLogic::IsOpen(GameFunID::WING_PANEL)) {
        evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, {this, &WingLogic::onOpenTag});
        listensToOpenTag_ = false;
    }
}

void WingLogic::onWingAttriChange() {
    fightPowerWatch_->changed(wingAttribute);
}

}  // namespace jade
