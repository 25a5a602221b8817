/*
 * Handles the skills, the two up-star buttons and the messages that follow an up-star. Either
 * button goes through checkUseSpecial, which may first offer a bless pill, and then onUpStar,
 * which sets the flags in the shared logic and sends the request. Results come back through the
 * views that connectLogic binds. skillsLevel keeps the skill levels last drawn, so that a raise
 * can be told from a plain redraw.
 */
#include "growth/hallows/hallows_panel.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_render.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "growth/common/growth_cells.h"
#include "growth/hallows/hallows_const.h"
#include "growth/hallows/hallows_logic.h"
#include "growth/hallows/hallows_strings.h"
#include "growth/hallows/hallows_tips.h"
#include "growth/hallows/hallows_utils.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_strings.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "net/messages/msg_action.h"
#include "scene/entity.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/profile_image_num_render.h"

namespace jade {

namespace {

using namespace HallowsConst;
using HallowsStrings::HALO_STRING;

constexpr int COUNTDOWN_MS = 1000;

constexpr int LAST_STAR_LEVEL = 38;

}  // namespace

// Skills

void HallowsPanel::refreshSkillState() {
    // Takes the levels over without an effect. A raise taken over here is no longer a difference
    // when UpdateSkillPanel compares.
    for (size_t i = 0; i < skillsLevel.size(); ++i) {
        const Ref<HallowsData> skill = hallowsLogic->skillData(static_cast<int>(i));
        skillsLevel[i] = skill ? skill->level : 0;
        updateSkill(SKILL_TYPES[i], skillsLevel[i]);
    }
}

void HallowsPanel::updateSkill(int32_t type, int level) {
    const int index = HALLOWS_SKILL_IDX(type);
    if (index < 0 || !mSkillRenders) return;
    const Ref<SkillRender> cell = mSkillRenders->cellOf(type);
    if (!cell) return;
    cell->isActive = level != 0;
    cell->isCanUpLevel = false;
    // The mark needs a level left to reach, a hallows level high enough for this skill and the
    // items in the bag. The cost stands in the record of the level aimed at, so a skill at 2 reads
    // the one for 3.
    if (level < MAX_SKILL_LEVEL && hallowsLogic && hallowsLogic->hallowsLevel >= SKILL_NEED_LEVEL[index]) {
        const Ref<Row> record = SkillUtils::GetSkillRecord(type, level + 1);
        cell->isCanUpLevel = record && ItemLogic::instance->CheckItemCountInPackage(MyJson::GetInt(
                                           record, "needitemtype")) >= MyJson::GetUInt(record, "needitemcount");
    }
    cell->Update();
    cell->SetLevel(level != 0, level, level != 0 ? MAX_SKILL_LEVEL : 0);
}

void HallowsPanel::UpdateSkillPanel() {
    for (size_t i = 0; i < skillsLevel.size(); ++i) {
        const Ref<HallowsData> skill = hallowsLogic->skillData(static_cast<int>(i));
        const int level = skill ? skill->level : 0;
        // Compared before skillsLevel is overwritten, since the effect plays only for a changed
        // level.
        if (level != skillsLevel[i]) {
            if (const Ref<SkillRender> cell = mSkillRenders->cellOf(SKILL_TYPES[i])) cell->PlayUpLevelEffect();
        }
        skillsLevel[i] = level;
        updateSkill(SKILL_TYPES[i], level);
    }
}

void HallowsPanel::onSkillClick(int32_t type) {
    if (const Ref<SkillRender> cell = mSkillRenders->cellOf(type)) HallowsSkillTip::Instance()->Open(cell);
}

// Up-star

void HallowsPanel::onBtnClickUp() {
    checkUseSpecial(false);
}

void HallowsPanel::OnBtnClickAutoUp() {
    // A press during the loop only stops it. The reply to a request already out is still taken in,
    // but sets no further step.
    if (!hallowsLogic->isAuto) return checkUseSpecial(true);
    hallowsLogic->isAuto = false;
    UpdateAutoBtnName(false);
}

void HallowsPanel::checkUseSpecial(bool auto_) {
    // The message box answers later, so the choice of button is kept in the field for its
    // callback.
    isAuto = auto_;
    // A bless pill fills the bless bar, which the step to a starred level does not have: it would be spent for nothing.
    const bool blessCounts =
        MyJson::GetLong(HallowsUtils::GetHallowsData(hallowsLogic->hallowsLevel + 1), "maxwish") > 0;
    const Ref<ItemInfo> pill = blessCounts ? ItemLogic::instance->GetItemUnDisabaleByType(HALLOWS_BLESS_PILL) : nullptr;
    if (!pill) return onUpStar(isAuto);
    // Declining goes on with the up-star; accepting uses the whole stack of pills and sends no
    // up-star.
    MessageBox3::Instance()->Show(HALO_STRING[14], {this, [this, pill](bool useIt) {
                                                        if (!useIt) return onUpStar(isAuto);
                                                        MsgAction::batchUse(pill->id, pill->itemTypeId(), pill->amount);
                                                    }});
}

void HallowsPanel::onUpStar(bool auto_) {
    HallowsLogic& logic = *hallowsLogic;
    // Read from the toggle at each press, as stopAuto may have cleared isAutoBuy in the meantime.
    logic.isAutoBuy = fields->selectedToggle->value() ? 1 : 0;
    if (auto_) {
        if (logic.isAuto) {
            logic.isAuto = false;
            return;
        }
        if (logic.hallowsLevel > HALLOWS_MAX_LEVEL) return;
        // Flag and button text are set before the request, because QueryUpstar may end the loop at
        // once for lack of stones, and its stop must have the last word.
        logic.isAuto = true;
        UpdateAutoBtnName(true);
    }
    logic.QueryUpstar();
}

void HallowsPanel::UpdateAutoBtnName(bool running) {
    fields->txtAutoBtnName->setText(running ? HALO_STRING[21] : HALO_STRING[20]);
}

void HallowsPanel::ResetData() {
    if (fields) fields->selectedToggle->setValue(false);
}

void HallowsPanel::OnUpStar() {
    if (hallowsLogic->hallowsLevel > LAST_STAR_LEVEL || hallowsLogic->hallowsLevel < HALLOWS_LEVEL_TEN) return;
    ListStars->show(hallowsLogic->currentStar(), true);
}

void HallowsPanel::OnUpStarMulti(int multi) {
    if (multi < 1) return;
    // The place in starMultis picks the text: index 2 takes HALO_STRING[2], while index 3 has its
    // own. An unlisted value is tested first, so the end is never used as an index.
    const auto* found = std::ranges::find(starMultis, multi);
    const char* text = found == starMultis.end() ? HALO_STRING[3]
                       : multi == starMultis[3]  ? HALO_STRING[23]
                                                 : HALO_STRING[found - starMultis.begin()];
    MessageLogic::ShowErrorMessage(formatText(text, multi));
}

void HallowsPanel::CheckPillNotice() {
    fields->godPillRedPoint->setActive(hallowsLogic->hasGodPillNotice);
    fields->demonRedPoint->setActive(hallowsLogic->hasDemonPillNotice);
}

bool HallowsPanel::CheckShowClearWishTip() const {
    // With 1000 ms left there is no warning, with 1001 there is.
    return hallowsLevel_ >= BLESS_LEVEL && hallowsLevel_ < HALLOWS_LEVEL_TEN && getRefreshTime() > COUNTDOWN_MS;
}

double HallowsPanel::getRefreshTime() const {
    return hallowsLogic ? static_cast<double>(hallowsLogic->BlessTime()) : 0;
}

std::string HallowsPanel::GetWishClearLeftTime() const {
    const double left = getRefreshTime();
    // Less than a second, such as 999 ms, already counts as run out and gets the fixed text.
    if (left < COUNTDOWN_MS) return HALO_STRING[12];
    return formatText(WingStrings::PANEL_STRINGS[13], TimeUtils::TimeMSToString(static_cast<int64_t>(left)));
}

}  // namespace jade
