/*
 * Draws the hallows page of a profile from a single level number, which HallowsLogic turns into an
 * order and a star. The hero's level comes from HallowsLogic, another player's from the record in
 * ProfileLogic, which is requested when absent. Either way the model, level image, stars, pellets,
 * skills and fight power are refreshed in the same sequence. The panel keeps one dresser across
 * redraws and passes it by reference to the free function that shows the model.
 */
#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_render.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/hallows/hallows_dresser.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/profile/detail/part_helpers.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

using namespace ProfileStrings;

// Level 0 means the skill is not learned: the cell turns inactive but is still updated, so it
// redraws in that state. A null cell is skipped.
void showHallowsSkill(const Ref<SkillRender>& cell, int level) {
    if (!cell) return;
    cell->isActive = level != 0;
    if (level != 0 && !cell->magicInfo) cell->magicInfo = skillOfLevel(level);
    cell->isCanUpLevel = false;
    cell->isOnlyTip = true;
    cell->Update();
}

// Replaces the shown model. The dresser belongs to the caller: it is made on the first call,
// stored through the reference, and used again on later calls.
void showHallowsModel(PreviewModel& model, Ref<HallowsDresser>& dresser, int level, const Ref<Node>& anchor) {
    model.release();
    // The row of the level shown, not of the hero's, sizes and masks the model.
    const Ref<Row> row = HallowsUtils::GetHallowsData(level);
    // A level without a row is shown at scale 1.
    const float scale = row ? MyJson::GetFloat(row, "scale") : 1;
    // The height is turned round in sign and scaled down: a heightui of 50 becomes -50 divided by
    // HEIGHT_DIVISOR.
    model.showHallows(
        anchor, {.scale = scale, .height = -MyJson::GetFloat(row, "heightui") / ProfileHallowPanel::HEIGHT_DIVISOR});
    if (!dresser) dresser = make<HallowsDresser>();
    // Comes after showHallows, because the dresser works on the entity the model holds by then.
    dresser->dress(model.entity(), level);
}

// The hallows

void ProfileHallowPanel::onUIReady() {
    bindFrame(*fields);
    _ListStar10 = starsOf(fields->traStarPart10);
    // Cell 0 stands for skill type FIRST_SKILL, and the following cells count up from there;
    // refreshSkill relies on this numbering.
    bindSkills(mSkillRenders, fields->traSkillPart, FIRST_SKILL);
    fields->btnGodPill->onClick.connect(
        this, [this] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_HALLOWS_GOD, true, isOtherPlayer); });
    fields->btnDemonPill->onClick.connect(
        this, [this] { HallowsDemonMedicineTips::Instance()->ShowOtherPlayerData(isOtherPlayer, false); });
}

void ProfileHallowPanel::onClosed() {
    // The dresser was put on the model's entity, so it is undressed before the base class closes
    // the part. It is null when no model was ever shown.
    if (dresser_) dresser_->undress();
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgHallowLevel);
    _ListStar10.clear();
    resetSkills(mSkillRenders);
}

void ProfileHallowPanel::drawHero() {
    const HallowsLogic& hallows = *HallowsLogic::instance;
    const int order = HallowsLogic::GetTargetOrder(hallows.hallowsLevel);
    // Order 0 means the hero has no hallows yet, and nothing below is drawn.
    if (order == 0) return refuse(NO_HALLOWS);
    // Keeps the order, not the level; refreshModel stores the level itself in shownLevel_.
    _curHallowLevel = order;
    refreshModel(hallows.hallowsLevel);
    showTexture(*fields->imgHallowLevel, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
    refreshStars(order, hallows.currentStar());
    refreshPellets(*fields, order, hallows.UsedGods(), hallows.UsedDemons());
    for (int i = 0; i < std::ssize(mSkillRenders); ++i) {
        // The skill data can be shorter than the row of cells. With 2 entries and 4 cells, cells 2
        // and 3 get level 0 and appear as not learned.
        const int level = i < std::ssize(hallows.hallowsSkillsData) ? hallows.hallowsSkillsData[i]->level : 0;
        refreshSkill(FIRST_SKILL + i, level);
    }
    showFightPower(hallows.hallowAttribute->fightPower());
}

void ProfileHallowPanel::drawOther() {
    // Only a record owned by this player is drawn at once; otherwise the request goes out and the
    // page waits for the answer.
    if (const OtherHallows* record = ProfileLogic::instance->GetOtherHallows(otherPlayerID)) {
        return UpdateOtherHallowPart(record);
    }
    ProfileLogic::instance->RequestOtherHallowsInfo(otherPlayerID, isCrossServer);
}

void ProfileHallowPanel::UpdateOtherHallowPart(const OtherHallows* info) {
    if (!fields) return;
    // A null record and a level of 0 are both taken as having no hallows, so a caller must not
    // pass null merely because the answer is still on its way.
    if (!info || info->level == 0) return refuse(OTHER_NO_HALLOWS);
    const int order = HallowsLogic::GetTargetOrder(info->level);
    _curHallowLevel = order;
    refreshModel(info->level);
    showTexture(*fields->imgHallowLevel, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
    // The hero's star is read from the logic, but a record carries only the level, so the star is
    // worked out from that.
    refreshStars(order, HallowsLogic::GetTargetStar(info->level));
    refreshPellets(*fields, order, info->gods, info->evil);
    for (int i = 0; i < std::ssize(mSkillRenders); ++i) {
        refreshSkill(FIRST_SKILL + i, i < std::ssize(info->skillLevels) ? info->skillLevels[i] : 0);
    }
    showFightPower(info->attribute.fightPower);
}

void ProfileHallowPanel::refreshModel(int level) {
    shownLevel_ = level;
    showHallowsModel(model_, dresser_, level, fields->traModelPos);
}

void ProfileHallowPanel::delaySetPosition() {
    setPosition(0, 0);
    model_.place();
}

// The order decides first: below FIRST_STARRED the whole row is hidden, and above ALL_STARS_ABOVE
// each star is lit whatever the count says. In between, a count of 3 lights stars 0, 1 and 2.
void ProfileHallowPanel::refreshStars(int order, int stars) {
    fields->traStarPart10->setActive(order >= FIRST_STARRED);
    for (int i = 0; i < std::ssize(_ListStar10); ++i) _ListStar10[i]->SetActive(order > ALL_STARS_ABOVE || i < stars);
}

void ProfileHallowPanel::refreshSkill(int type, int level) {
    // Turns the type back into a cell position: FIRST_SKILL + 2 gives 2. A type outside the row is
    // ignored, which keeps the index below within the list.
    const int index = type - FIRST_SKILL;
    if (index < 0 || index >= std::ssize(mSkillRenders)) return;
    showHallowsSkill(mSkillRenders[index], level);
}

void ProfileHallowPanel::onBtnOverviewClick() {
    const OtherHallows* other = isOtherPlayer ? ProfileLogic::instance->GetOtherHallows(otherPlayerID) : nullptr;
    // While the other player's record is absent the click does nothing; going on would open the
    // tip with the hero's attributes.
    if (isOtherPlayer && !other) return;
    const std::string title(PROFILE_PANEL_STRINGS[HALLOWS_TITLE]);
    // The tip gets the record itself for another player and nullopt for the hero.
    if (other) return ProfileHallowOverviewTip::Instance()->Open(title, other->attribute, *other);
    ProfileHallowOverviewTip::Instance()->Open(title, attributesOf(*HallowsLogic::instance->hallowAttribute),
                                               std::nullopt);
}

}  // namespace jade
