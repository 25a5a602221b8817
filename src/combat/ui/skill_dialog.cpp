/*
 * Runs the full-screen window around the skill panel. Opening it sets the tab, opens the panel
 * inside `frontPanel` and works out the tab's marker; closing it also takes down the skill tips
 * and the panel, which are windows of their own. Both ends finish a step of the auto-upgrade guide
 * while that guide is running.
 */
#include "combat/ui/skill_dialog.h"

#include <algorithm>

#include "combat/skills/skill_const.h"
#include "combat/skills/skill_utils.h"
#include "combat/ui/skill_tips.h"
#include "core/constants/game_fun_id.h"
#include "quests/guides/guide_logic.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {

void SkillDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    originalFunID = GameFunID::SKILL_BASE;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void SkillDialog::onOpened() {
    fields->togPersonSkill->setValue(true);
    DialogUtils::OpenPanel(GameFunID::SKILL_PERSON, fields->frontPanel, this);
    CheckSkillNotice();
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_SKILL_AUTO_UPGRAND)) {
        GuideLogic::FinishStep(GuideConst::SKILL_MAIN_ICON, true, true);
    }
}

// One skill that can be raised is enough. `SkillPanel` calls this after each refresh of its list,
// so the marker keeps up while the window stays open.
void SkillDialog::CheckSkillNotice() {
    const auto& types = SkillConst::SKILL_TYPES.at(static_cast<int32_t>(GameMain::playerInfo->profession));
    fields->skillNotice->setActive(std::ranges::any_of(types, &SkillUtils::CheckCanLevUp));
}

void SkillDialog::onClosed() {
    if (GuideLogic::isRunning(GuideConst::GUIDE_TYPE_SKILL_AUTO_UPGRAND)) {
        GuideLogic::FinishStep(GuideConst::SKILL_DLG_CLOSE_BUTTON, true, true);
    }
    if (const auto tip = SkillTips::opened()) tip->Close();
    if (const auto tip = SkillNormalTips::opened()) tip->Close();
    if (const Ref<CoreUI> panel = UIMgr::GetPanel(GameFunID::SKILL_PERSON)) panel->CloseAndDispose();
}

}  // namespace jade
