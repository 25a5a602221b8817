/*
 * Draws the skill cells and star section of the chosen weapon and runs its star upgrades, single
 * or automatic. An upgrade starts in onUpgrade, which pays from stock, buys the shortfall or
 * points the player to the item, and sendUpstar passes the request to the logic. The result comes
 * back through UpdateGodWeaponUpstar, which redraws and, during an automatic run, arms a timer
 * that leads to onUpgrade again. The run therefore advances one answer at a time, and
 * isAutoUpgradeState is what keeps it going or stops it.
 */
#include "growth/god_weapons/god_weapon_train_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/god_weapons/detail/train_helpers.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/pets/pet_location_tips.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/property_render.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace god_weapon_train;

namespace {

using namespace GodWeaponString;

// Pause between an upgrade's answer and the next automatic request.
constexpr int AUTO_STEP_MS = 300;

/// The only cost item that can be bought for the star-up on the spot.
constexpr int32_t BUYABLE_STONE = 95000004;
/// Between two stars the weapon has this share of the next star's gain, pro rata.
constexpr double STAR_SHARE = 0.6;

}  // namespace

// The skill row

void GodWeaponTrainPanel::updateSkillList(const Ref<GodWeaponData>& weapon, bool isSkillLevelUp) {
    // The learned list and the full list are separate: the full list fixes which skill stands in
    // which cell, and the learned list only decides how that cell looks and what a click opens.
    const std::vector<uint32_t> learned = weapon->getSkills();
    const std::vector<uint32_t> all = GodWeaponLogic::GetAllSkillIdList(weapon->id);
    Ref<SkillRender> lastLearned;
    for (size_t i = 0; i < skillRenders_.size(); ++i) {
        const Ref<SkillRender>& cell = skillRenders_[i];
        // Cells beyond the weapon's skills get id 0 and are drawn empty, so a weapon with three
        // skills in a row of five cells clears the last two.
        const uint32_t id = i < all.size() ? all[i] : 0;
        cell->resID = 0;
        cell->magicInfo = nullptr;
        if (id == 0) {
            cell->magicType = 0;
            cell->Update();
            continue;
        }
        const Ref<Row> record = SkillUtils::GetSkillRecord(id);
        const int32_t type = MyJson::GetInt(record, "type");
        // A talent can have raised a learned skill's level: the type tells.
        const bool isLearned = std::ranges::any_of(
            learned, [&](uint32_t skill) { return SkillUtils::GetSkillType(skill) == SkillUtils::GetSkillType(id); });
        cell->magicType = type;
        // On a weapon that is not active even a matching skill is drawn as unlearned, and its
        // click leads to the learning view.
        if (isLearned && weapon->isActive) {
            cell->isActive = true;
            cell->isCanUpLevel = false;
            cell->onClickHandler = {this, &GodWeaponTrainPanel::onOpenSkillPanle};
            lastLearned = cell;
        } else {
            cell->isActive = false;
            // A skill that no book teaches comes with its star, and offers no learning.
            const int64_t book = MyJson::GetLong(record, "needitemtype");
            // Learning is offered when the weapon is active, a book exists and enough are held:
            // with needitemcount 3, holding 2 gives false and 3 gives true.
            cell->isCanUpLevel =
                weapon->isActive && book != 0 && int64_t{held(book)} >= MyJson::GetLong(record, "needitemcount");
            cell->onClickHandler = {this, &GodWeaponTrainPanel::onOpenSkillLearnPanle};
        }
        cell->Update();
    }
    reposition(viewData->godWeaponSkillList);
    // Everything below is for a level-up only; selecting a weapon passes false and draws the
    // numbers in a step of its own.
    if (!isSkillLevelUp) return;
    // A learned skill adds to the weapon's fight power and attributes.
    UpdateGodWeaponInfo(weapon);
    if (lastLearned) lastLearned->PlayUpLevelEffect();
}

void GodWeaponTrainPanel::onOpenSkillPanle(int32_t skillID) {
    // The weapon is checked again at the click, since the handler reads the current choice and not
    // the one the cell was drawn for.
    if (!selectWeaponData || !selectWeaponData->isActive) {
        return MessageLogic::ShowErrorMessage(GAINED_BY_ACTIVATION);
    }
    GodWeaponSkillLearnPanel::Instance()->Open(skillID, GodWeaponSkillLearnPanel_SkillType::TrainSkill, false);
}

void GodWeaponTrainPanel::onOpenSkillLearnPanle(int32_t skillID) {
    GodWeaponSkillLearnPanel::Instance()->Open(skillID, GodWeaponSkillLearnPanel_SkillType::TrainSkill, true);
}

// The stars

void GodWeaponTrainPanel::updateStarInfo(const Ref<GodWeaponData>& weapon, bool isNeedUpdateStar) {
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    // The next star's row is looked up only below the last star, so star + 1 stays within
    // MAX_STAR. For the other weapons one of two tags replaces the upgrade panel: not active, or
    // full.
    if (!weapon->isActive || weapon->star >= GodWeaponConst::MAX_STAR) {
        _ListStars->releaseEffects();
        v->noActiveTag->setActive(!weapon->isActive);
        v->starFullPanel->setActive(weapon->isActive);
        v->starUpgradePanel->setActive(false);
        return;
    }
    v->noActiveTag->setActive(false);
    v->starFullPanel->setActive(false);
    v->starUpgradePanel->setActive(true);
    const Ref<Row> next = starRow(weapon->id, weapon->star + 1);
    if (!next) return;
    const Ref<Row> item = ItemUtils::GetItemData(static_cast<int>(MyJson::GetLong(next, "item")));
    if (item && _itemRender) {
        costItemId = MyJson::GetInt(item, "id");
        RenderData& data = _itemRender->data;
        data.id = costItemId;
        data.data = item;
        data.amount = static_cast<int32_t>(held(costItemId));
        data.costAmount = MyJson::GetInt(next, "itemnum");
        data.isOnlyTips = true;
        _itemRender->Update();
    }
    // Hiding the box also switches automatic buying off, because onUpgrade counts a hidden box as
    // unticked.
    v->checkBoxAutoBuy->node()->setActive(costItemId == BUYABLE_STONE);
    const int64_t most = MyJson::GetLong(next, "maxprogress");
    // The guard keeps a row without maxprogress from dividing by zero; the bar then stands at 0.
    // With 30 fragments of 120 it stands at 0.25.
    v->progressBar->setValue(most > 0 ? static_cast<float>(static_cast<double>(weapon->starFragment) / most) : 0);
    v->txtStarProgress->setText(formatText(STAR_PROGRESS, weapon->starFragment, most));
    // After a gained star UpdateGodWeaponUpstar has just drawn the row itself and passes false, so
    // that drawing is not replaced here.
    if (isNeedUpdateStar) _ListStars->show(static_cast<int>(weapon->star), false);
}

void GodWeaponTrainPanel::RefreshCost() {
    // The star row is left alone, as a changed item count does not change the stars.
    if (isOpened() && selectWeaponData) updateStarInfo(selectWeaponData, false);
}

// Previews what one more upgrade adds to each attribute. It reads whether starFullPanel is
// showing, so updateStarInfo has to run first for the same weapon.
void GodWeaponTrainPanel::showNextStarProperty(bool isShow) {
    const Ref<GodWeaponData>& weapon = selectWeaponData;
    const Ref<Row> next = weapon && weapon->isActive && weapon->star < GodWeaponConst::MAX_STAR
                              ? starRow(weapon->id, weapon->star + 1)
                              : nullptr;
    if (!isShow || viewData->starFullPanel->activeSelf() || !next) return hideNextPropertyList();
    const Ref<Row> now = starRow(weapon->id, weapon->star);
    const int64_t fragments = weapon->starFragment;
    // The preview counts one point of progress for each item spent; a lucky multiple shows up only
    // in the answer.
    const int64_t added = MyJson::GetLong(next, "itemnum");
    const int64_t most = MyJson::GetLong(next, "maxprogress");
    bool shown = false;
    for (int k = 1; k <= GodWeaponConst::MAX_PROPERTY; ++k) {
        const Ref<PropertyRender>& cell = propertyRows_[static_cast<size_t>(k - 1)];
        // An unused attribute column hides its addition, as does a row without maxprogress, which
        // would otherwise be the divisor below.
        if (MyJson::GetLong(next, formatText("attrib{0}type", k)) < 1 || most <= 0) {
            cell->HideAddAttr(true);
            continue;
        }
        const std::string column = formatText("attrib{0}value", k);
        const int64_t d = MyJson::GetLong(next, column) - MyJson::GetLong(now, column);
        const auto share = [&](int64_t progress) {
            return std::trunc(static_cast<double>(d * progress) * STAR_SHARE / static_cast<double>(most));
        };
        // Each share is cut to a whole number before the subtraction, so the preview is a
        // difference of whole attribute values. With d 100, most 200, 50 fragments and 10 added,
        // share(60) is 18 and share(50) is 15, giving 3; with only 1 added both shares are 15 and
        // the gain is 0.
        const double gain = share(fragments + added) - share(fragments);
        cell->SetAddAttrValue(static_cast<uint32_t>(gain), STAR_GAIN);
        shown = true;
    }
    // The marker appears if at least one attribute had a next value to show, even when its gain
    // came to 0.
    viewData->imgNext->setActive(shown);
}

void GodWeaponTrainPanel::hideNextPropertyList() {
    for (const Ref<PropertyRender>& cell : propertyRows_) cell->HideAddAttr(true);
    viewData->imgNext->setActive(false);
}

void GodWeaponTrainPanel::onUpgradeStar() {
    // Ignored during an automatic run, so a press cannot slip an extra request between the timed
    // steps.
    if (!isAutoUpgradeState) onUpgrade();
}

void GodWeaponTrainPanel::onClickAutoUpgradeStar() {
    viewData->labelAutoUpgrade->setActive(false);
    viewData->labelCancelAutoUpgrade->setActive(false);
    // A single upgrade sets this flag too, so it is cleared here to let the new run start without
    // it.
    _useItem = false;
    if (isAutoUpgradeState) {
        viewData->labelAutoUpgrade->setActive(true);
        return cancleAutoUpgrade();
    }
    viewData->labelCancelAutoUpgrade->setActive(true);
    // State and label are set before onUpgrade because that call may cancel at once for want of
    // items; set afterwards, they would show a run that has already ended.
    isAutoUpgradeState = true;
    onUpgrade();
}

// Called on a change of weapon, a gained star, a missing star row or a shortage. Clearing the
// timer drops the waiting step; a request already sent still gets its answer, which then arms
// nothing because the flag is off.
void GodWeaponTrainPanel::cancleAutoUpgrade() {
    viewData->labelCancelAutoUpgrade->setActive(false);
    viewData->labelAutoUpgrade->setActive(true);
    isAutoUpgradeState = false;
    autoTimer_.clear();
}

void GodWeaponTrainPanel::startAutoUpgrade() {
    // The flag is tested again as the timer fires, so a stopped run does not upgrade.
    if (isAutoUpgradeState) onUpgrade();
}

void GodWeaponTrainPanel::onUpgrade() {
    if (!selectWeaponData) return;
    const uint32_t target = std::min(selectWeaponData->star + 1, GodWeaponConst::MAX_STAR);
    const Ref<Row> row = starRow(selectWeaponData->id, target);
    if (!row) return cancleAutoUpgrade();
    const int64_t item = MyJson::GetLong(row, "item");
    const int64_t need = MyJson::GetLong(row, "itemnum");
    const int64_t have = held(item);
    // Stock comes first: the price check and the purchase below are reached only when fewer than
    // need are held.
    if (have >= need) {
        _useItem = true;
        return sendUpstar();
    }
    // A hidden box cannot be ticked off, so it counts as off.
    const bool autoBuy = viewData->checkBoxAutoBuy->node()->activeSelf() && viewData->checkBoxAutoBuy->value();
    if (isAutoUpgradeState && _useItem) {
        const int64_t price = MyJson::GetLong(ConsumerGuideUtils::GetConsumerGuideDataByTypeId(item), "emoney");
        // Only the shortfall is priced: with 10 needed, 4 held and a price of 5, the sum compared
        // is 30.
        if (int64_t{GameMain::playerInfo->emoney()} < price * (need - have)) {
            GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
            cancleAutoUpgrade();
            return sendUpstar();
        }
    }
    if (autoBuy) {
        // The upgrade request is handed over as a callback instead of being sent right after this
        // call, and the other callback ends the run. Returning here leaves an automatic run on, to
        // be continued by the upgrade's answer.
        ConsumerGuideLogic::AutoBuy(GameFunID::GOD_WEAPON_UPSTAR_AUTO_BUY, static_cast<uint64_t>(item),
                                    static_cast<int>(need - have), {this, &GodWeaponTrainPanel::sendUpstar},
                                    {this, &GodWeaponTrainPanel::cancleAutoUpgrade}, false);
        return;
    }
    // Neither stock nor automatic buying can pay, so the player is guided to the item and the run
    // ends; otherwise the button would go on offering to cancel.
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
    cancleAutoUpgrade();
}

void GodWeaponTrainPanel::sendUpstar() {
    // Takes no arguments so that it can serve as a purchase callback, and therefore reads the
    // weapon and its star at the moment it runs.
    if (selectWeaponData) logic().GodWeaponUpstar(selectWeaponData->id, selectWeaponData->star + 1);
}

void GodWeaponTrainPanel::UpdateGodWeaponUpstar(uint32_t /*weaponId*/, uint32_t star, uint32_t oldStar, uint32_t power,
                                                int64_t addStarFragment) {
    if (!selectWeaponData) return;
    // A gained star ends an automatic run, so each run goes up by one star at most and the player
    // has to press again.
    if (star != oldStar) {
        cancleAutoUpgrade();
        _ListStars->show(static_cast<int>(selectWeaponData->star), true);
    }
    const std::string progress = formatText(PROGRESS_GAINED, addStarFragment);
    // Multiples of 10 and 5 are announced together with the fragments gained, a plain 1 shows the
    // fragments alone, and other values show no message.
    if (power == 10 || power == 5) {
        MessageLogic::ShowErrorMessage(
            formatText(SystemStrings::COMBIN_MODEL, formatText(LUCKY_MULTIPLE, power), progress));
    } else if (power == 1) {
        MessageLogic::ShowErrorMessage(progress);
    }
    UpdateGodWeaponInfo(selectWeaponData);
    updateStarInfo(selectWeaponData, false);
    showNextStarProperty(true);
    UpdateGodWeaponFeedPellet(false);  // the full star opens the pills, and their button's mark with it
    // Armed last, after the redraw, and skipped if the star gained above has already stopped the
    // run.
    if (isAutoUpgradeState) autoTimer_.setTimeout({this, &GodWeaponTrainPanel::startAutoUpgrade}, AUTO_STEP_MS);
}

}  // namespace jade
