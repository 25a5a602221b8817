/*
 * Opens the tip with an item's sources at a given place, and tells the window beside it how the
 * tip was closed. `TryClose` raises a flag that `Close` sends along as 1; a plain `Close` sends 0.
 */
#include "combat/ui/skill_item_guide_tips.h"

#include "core/constants/system_strings.h"
#include "hud/notices/remind_data.h"
#include "meta/shops/consumer_guide_utils.h"
#include "social/messages/message_logic.h"
#include "widgets/tween/tween.h"

namespace jade {

void SkillItemGuideTips::Show(int needid, Vec3 pos) {
    const Ref<Row> itemData = ConsumerGuideUtils::GetItemResourceData(needid);
    if (!itemData) return MessageLogic::ShowErrorMessage(SystemStrings::ITEM_RESOURCE_NOT_OPEN);
    // Stored before `Open`, since `delaySetPosition` reads it.
    Instance()->pos_ = pos;
    Instance()->Open(itemData);
}

void SkillItemGuideTips::TryClose() {
    const Ref<SkillItemGuideTips> tip = existing();
    // Leaves before the flag is raised; otherwise it would stay up and mark a later plain close
    // wrongly.
    if (!tip || tip->state == UIState::INIT || tip->state == UIState::CLOSED) return;
    tip->isOpenOtherUI_ = true;
    tip->Close();
}

void SkillItemGuideTips::CloseBeside(const Ref<Node>& body, Vec3 home) {
    TryClose();  // the window's listener starts its way back, which ends at once
    Tween::stopAll(body);
    body->setLocalPosition(home);
}

void SkillItemGuideTips::Close() {
    GameMain::evtMgr->dispatch(RemindStrings::CLOSE_SKILL_ITEM_GUIDE_TIPS,
                               std::exchange(isOpenOtherUI_, false) ? 1 : 0);
    ItemSourcesPanel::Close();
}

}  // namespace jade
