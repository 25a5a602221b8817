/*
 * Runs the hall window and decides what stands in its front panel. Opening it picks a tab from the
 * function id, and the tab's handler opens the matching panel inside frontPanel. A choice in the
 * team list comes back through OnSelectDuplicate, which swaps between two native panels and those
 * drawn by the scripts. The red points are worked out separately, from the logic objects of the
 * features behind the tabs.
 */
#include "modes/dungeons/duplicate_dialog.h"

#include "modes/god_travel/god_travel_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "modes/challenges/expedition_logic.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/challenges/seal_monster_logic.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_const.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/team/team_seal_evil_panel.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"

namespace jade {

void DuplicateDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void DuplicateDialog::onUIReady() {
    useHeader(fields->dialogHeader)->SetBtnQuestionActive(false);
    // Starts without a selection, so that the first onOpened finds no tab equal to its choice and
    // goes through SetSelectedItem.
    tabbar_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togSelf, fields->togTeam}, Tabbar::NO_SELECTION);
    tabbar_->selectHandler = {this, &DuplicateDialog::onSelectTabLeft};
    closeAllTeamDuplicateListLuaPanel_ = LuaHook("CloseAllTeamDuplicateListLuaPanel");
    onSelectTeamDupByDupID_ = LuaHook("OnSelectTeamDupByDupID");
}

void DuplicateDialog::onOpened() {
    fields->togTeam->node()->setActive(DuplicateLogic::CheckDuplicateIsView());
    const Ref<Row> hallRow = DuplicateUtils::GetDuplicateShallDataByFunID(funID);
    Ref<Toggle> chosen = fields->togSelf;
    // Only a function id whose hall row is a team dungeon leads to the team tab; the base id, an
    // id without a row and a daily dungeon's id all end on the self tab.
    if (funID != GameFunID::DUPLICATE_BASE && hallRow &&
        MyJson::GetInt(hallRow, "sort") == DuplicateConst::DUPLICATE_TYPE_TEAM) {
        // Must be stored before the tab is selected below, because onSelectTabLeft reads it when
        // it opens the list.
        needOpenTeamDuplicateID_ = MyJson::GetInt(hallRow, "id");
        chosen = fields->togTeam;
    }
    if (tabbar_->selectedItem == chosen) {
        // On a reopening the wanted tab may already be selected; the handler is then called
        // directly, so that its panel opens again and receives the dungeon id.
        onSelectTabLeft(chosen);
    } else {
        tabbar_->SetSelectedItem(chosen);
    }
    // Also back on the tab it was left on, as after a team dungeon: the entries may have been spent meanwhile.
    updateNotify();
}

void DuplicateDialog::onSelectTabLeft(const Ref<Toggle>& tab) {
    if (tab == fields->togSelf) {
        return DialogUtils::OpenPanel(GameFunID::DUPLICATE_SELF_PANEL, fields->frontPanel, this);
    }
    DialogUtils::OpenPanel(GameFunID::DUPLICATE_TEAM_LIST, fields->frontPanel, this, needOpenTeamDuplicateID_);
    // The id serves one opening: a later click on the team tab passes 0 and does not jump back to
    // the dungeon that the window was opened for.
    needOpenTeamDuplicateID_ = 0;
}

void DuplicateDialog::OnSelectDuplicate(int duplicateID) {
    // Each case first closes what the other choices may have left in the front panel, since they
    // share the same place. A new dungeon with a native panel of its own needs its case here, and
    // a close in the other cases.
    switch (duplicateID) {
        case DuplicateConst::TEAM_DUPLICATE_SHALL_ID:
            closeFrontPanel(GameFunID::DUPLICATE_SEAL_MONSTER);
            closeAllTeamDuplicateListLuaPanel_();
            // An open panel is only told the new choice; otherwise the id travels with the
            // opening.
            if (const Ref<TeamSealEvilPanel> open =
                    UIMgr::GetOpenedUI<TeamSealEvilPanel>(GameFunID::DUPLICATE_SEAL_EVIL))
                return open->SelectDuplicate(duplicateID);
            return DialogUtils::OpenPanel(GameFunID::DUPLICATE_SEAL_EVIL, fields->frontPanel, this, duplicateID);
        case DuplicateConst::SEAL_DUPLICATE_SHALL_ID:
            closeFrontPanel(GameFunID::DUPLICATE_SEAL_EVIL);
            closeAllTeamDuplicateListLuaPanel_();
            return DialogUtils::OpenPanel(GameFunID::DUPLICATE_SEAL_MONSTER, fields->frontPanel, this);
        default:
            closeFrontPanel(GameFunID::DUPLICATE_SEAL_EVIL);
            closeFrontPanel(GameFunID::DUPLICATE_SEAL_MONSTER);
            onSelectTeamDupByDupID_(duplicateID);
    }
}

/// Also one still on its way, which would otherwise open after the window or over the next page.
void DuplicateDialog::closeFrontPanel(int id) {
    if (const Ref<CoreUI> panel = UIMgr::GetPanel(id)) DialogUtils::ClosePanel(panel);
}

std::pair<bool, bool> DuplicateDialog::Notifies() {
    // Each logic may be absent and then counts as having no notice, so this can be asked while the
    // window is closed.
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    const Ref<TreasureCaveLogic> cave = TreasureCaveLogic::Instance;
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    const Ref<LimitChallengeLogic> limit = LimitChallengeLogic::instance;
    const Ref<ExpeditionLogic> expedition = ExpeditionLogic::instance;
    const bool self = (steps && steps->IsShowDailyDupNotify()) || (cave && cave->IsShowTreasureCaveNitofy()) ||
                      (travel && travel->IsShowGodTravelNotify()) || (limit && limit->IsShowLimitChallengeNotify()) ||
                      (expedition && expedition->IsShowExpeditionNotify());
    const Ref<SealMonsterLogic> seal = SealMonsterLogic::instance;
    return {self, (steps && steps->IsShowTeamDupNotify()) || (seal && seal->IsShowSealMonsterNotify())};
}

void DuplicateDialog::updateNotify() {
    std::tie(selfChallengeNotify_, teamChallengeNotify_) = Notifies();
    // The flags are stored before this test, so the getters are up to date even when there are no
    // controls to switch.
    if (!fields) return;
    fields->selfDupRedPoint->setActive(selfChallengeNotify_);
    fields->teamDupRedPoint->setActive(teamChallengeNotify_);
}

void DuplicateDialog::onClosed() {
    for (const int id : {GameFunID::DUPLICATE_TEAM_LIST, GameFunID::DUPLICATE_SEAL_MONSTER,
                         GameFunID::DUPLICATE_SEAL_EVIL, GameFunID::DUPLICATE_SELF_PANEL}) {
        closeFrontPanel(id);
    }
    closeAllTeamDuplicateListLuaPanel_();
    closeFrontPanel(GameFunID::DUPLICATE_SELF_DAILY);
}

}  // namespace jade
