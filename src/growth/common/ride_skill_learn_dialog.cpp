/*
 * Shows one skill's present and next level and turns a click on the learn button into an upgrade
 * request or, when books are short, into a slide aside that makes room for the item-source tip.
 * The cell is held weakly, so each step that needs it locks it first and copes with its being
 * gone. All texts go through fill, whether the window has just opened, a reply has come or the
 * package has changed. Two flags steer the input: isMove_ blocks the learn and close buttons from
 * the slide aside to the end of the slide back, and isLearning_ lets one request out at a time.
 */
#include "growth/common/ride_skill_learn_dialog.h"
#include "assets/data/my_json.h"

#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_item_guide_tips.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/text/text.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_strings.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "hud/notices/remind_data.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"
#include "social/messages/message_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

using RideStrings::MESSAGE_STRINGS;
using RideStrings::RIDE_SKILL_LEARN_TIP;

// A skill without magicInfo counts as level 0; fill then shows a fixed text for the present effect
// and describes level 1 as the next.
int levelOf(const SkillRender& cell) {
    return cell.magicInfo ? cell.magicInfo->level : 0;
}

std::string descOf(int32_t type, int level) {
    return MessageUtils::FormatString(MyJson::GetString(SkillUtils::GetSkillRecord(type, level), "desc"));
}

}  // namespace

void RideSkillLearnDialog::Open(const Ref<SkillRender>& cell, bool isOnlyTip) {
    // The mode and the cell are stored before CoreUI::Open, because onOpened fills the window from
    // them.
    isOnlyTip_ = isOnlyTip;
    cell_ = cell;
    CoreUI::Open();
}

void RideSkillLearnDialog::onUIReady() {
    PointerListener::of(fields->btnLearnSkill)->onClick.connect(this, &RideSkillLearnDialog::onBtnLearnSkill);
    PointerListener::of(fields->btnClose)->onClick.connect(this, &RideSkillLearnDialog::tryClose);
    PointerListener::of(fields->goCloseHandler)->onClick.connect(this, &RideSkillLearnDialog::tryClose);
}

void RideSkillLearnDialog::delaySetPosition() {
    displayObject->setLocalPosition(START_POS);
}

void RideSkillLearnDialog::onOpened() {
    // Books picked up by the fight behind the window count at once; a learn on its way stays on its way.
    listenWhileOpen(ItemEvents::ITEM_COUNT_CHANGE, [this] {
        // fill is called directly because updateDialogInfo would clear isLearning_, and a second
        // click could then repeat the request before the first is answered.
        if (const Ref<SkillRender> cell = cell_.lock()) fill(cell->magicType, levelOf(*cell), *cell);
    });
    updateDialogInfo();
}

void RideSkillLearnDialog::updateDialogInfo() {
    // Cleared ahead of the early return, so a flag left from an earlier opening cannot keep the
    // button dead.
    isLearning_ = false;
    const Ref<SkillRender> cell = cell_.lock();
    if (!cell) return;
    fill(cell->magicType, levelOf(*cell), *cell);
}

void RideSkillLearnDialog::fill(int32_t type, int level, const SkillRender& cell) {
    const Ref<Row> effect = type == 0 ? nullptr : SkillUtils::GetSkillEffectData(type);
    // Type 0, or a type without effect data, is only logged; the texts and the button keep what
    // they showed before.
    if (!effect) return D::L("Error:更新技能学习面板异常,MagicType =", type);
    fields->txtSkillName->setText(MyJson::GetString(effect, "name"));
    const int max = cell.GetSkillMaxLevel();
    fields->txtSkillLevel->setText(formatText(RIDE_SKILL_LEARN_TIP[0], level, max));
    fields->txtSkillDesc->setText(level > 0 ? descOf(type, level) : RIDE_SKILL_LEARN_TIP[1]);

    const int next = level + 1;
    const Ref<Node> conditions[] = {fields->txtLearnCondition->node(), fields->txtNeedLevel->node(),
                                    fields->txtNeedRideSkillBook->node()};
    // At level 5 of 5, next is 6 and there is no further level to describe, so fixed texts replace
    // it and the conditions go.
    if (max < next) {
        fields->txtNextSkillLevel->setText(RIDE_SKILL_LEARN_TIP[8]);
        fields->txtNextSkillDesc->setText(RIDE_SKILL_LEARN_TIP[3]);
        for (const Ref<Node>& node : conditions) node->setActive(false);
        fields->btnLearnSkill->setActive(false);
        return;
    }
    fields->txtNextSkillLevel->setText(formatText(RIDE_SKILL_LEARN_TIP[2], next, max));
    fields->txtNextSkillDesc->setText(descOf(type, next));
    // An earlier fill at the maximum level may have hidden these nodes, so they are turned on
    // again; tip-only mode blanks their texts instead.
    for (const Ref<Node>& node : conditions) node->setActive(true);
    if (isOnlyTip_) {
        fields->btnLearnSkill->setActive(false);
        fields->txtLearnCondition->setText("");
        fields->txtNeedLevel->setText("");
        fields->txtNeedRideSkillBook->setText("");
        return;
    }
    // The cost stands in the row of the level to be learned: going from 3 to 4 reads row 4.
    const Ref<Row> row = SkillUtils::GetSkillRecord(type, next);
    const int book = MyJson::GetInt(row, "needitemtype");
    const int64_t needed = MyJson::GetInt(row, "needitemcount");
    const int64_t held = ItemLogic::instance->CheckItemCountInPackage(book);
    const int needLevel = cell.GetNeedLevel();
    fields->txtLearnCondition->setText(RIDE_SKILL_LEARN_TIP[9]);
    // The index picks the wording: with a need of 50, a current level of 50 takes text 4 and 49
    // takes text 5. The books below choose between 6 and 7 in the same way.
    fields->txtNeedLevel->setText(formatText(RIDE_SKILL_LEARN_TIP[cell.GetCurLevel() >= needLevel ? 4 : 5], needLevel));
    fields->txtNeedRideSkillBook->setText(formatText(RIDE_SKILL_LEARN_TIP[held >= needed ? 6 : 7],
                                                     MyJson::GetString(ItemUtils::GetItemData(book), "name"), held,
                                                     needed));
    // The button shows even with a condition unmet, because onBtnLearnSkill repeats the checks and
    // tells the player what is lacking.
    fields->btnLearnSkill->setActive(true);
}

void RideSkillLearnDialog::onBtnLearnSkill() {
    if (isMove_) return;
    const Ref<SkillRender> cell = cell_.lock();
    if (!cell) return Close();
    const int level = levelOf(*cell);
    // Tested first, since the row read below is that of level + 1, which lies past the last level
    // once the maximum is reached.
    if (level >= cell->GetSkillMaxLevel()) return MessageLogic::ShowErrorMessage(MESSAGE_STRINGS[0]);
    if (cell->GetCurLevel() < cell->GetNeedLevel()) return MessageLogic::ShowErrorMessage(MESSAGE_STRINGS[1]);

    const Ref<Row> row = SkillUtils::GetSkillRecord(cell->magicType, level + 1);
    needItemType_ = MyJson::GetInt(row, "needitemtype");
    const int64_t needed = MyJson::GetInt(row, "needitemcount");
    if (int64_t{ItemLogic::instance->CheckItemCountInPackage(needItemType_)} < needed) {
        // Without resource data there is no source to show. This return comes before isMove_ is
        // set, as no slide would follow to clear it.
        if (!ConsumerGuideUtils::GetItemResourceData(needItemType_)) {
            return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
        }
        isMove_ = true;
        // Slides from x = -380 to -380 - 185 = -565. The tip opens in onAside when the slide ends,
        // at x = -380 + 450 = 70.
        Tween::move(displayObject, START_POS + ASIDE_OFFSET, SLIDE_SECONDS)
            ->onComplete({this, &RideSkillLearnDialog::onAside});
        return;
    }
    // Sets the flag and tests its former value in one step: the first click passes, later ones are
    // dropped until updateDialogInfo clears it.
    if (std::exchange(isLearning_, true)) return;
    // The skill is sent as an offset from its system's first type: if SKILL_BEGIN were 500, type
    // 503 would go out as 3. The level sent is the present one, not the one aimed at.
    if (cell->IsRideSkill()) return RideLogic::instance->UpSkill(cell->magicType - RideConst::SKILL_BEGIN, level);
    if (cell->IsWingSkill() && WingLogic::Instance)
        WingLogic::Instance->UpSkill(cell->magicType - WingConst::SKILL_BEGIN, level);
}

void RideSkillLearnDialog::onAside() {
    // Registered before the tip is shown, so its closing cannot go unheard and leave the window
    // aside.
    GameMain::evtMgr->listen(RemindStrings::CLOSE_SKILL_ITEM_GUIDE_TIPS, this, &RideSkillLearnDialog::onSourceTipClosed,
                             1);
    SkillItemGuideTips::Show(needItemType_, START_POS + SOURCE_TIP_OFFSET);
}

void RideSkillLearnDialog::onSourceTipClosed() {
    // The flag drops only when the slide back ends, so clicks stay ignored for those 0.4 seconds
    // too.
    Tween::move(displayObject, START_POS, SLIDE_SECONDS)->onComplete({this, [this] { isMove_ = false; }});
}

void RideSkillLearnDialog::tryClose() {
    if (!isMove_) Close();
}

void RideSkillLearnDialog::Close() {
    // Clears the flag as it tests it; left on, it would make the learn and close buttons dead at
    // the next opening.
    if (std::exchange(isMove_, false) && displayObject) SkillItemGuideTips::CloseBeside(displayObject, START_POS);
    CoreUI::Close();
}

}  // namespace jade
