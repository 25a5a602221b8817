/*
 * Runs the boss dialog: a bar of five tabs, the page of the chosen tab in the front panel, and one
 * boss model beside it. onOpened turns funID into a toggle, the tab bar reports it to
 * onSelectTabLeft, and openTab then records the tab and opens its page. The members togger and
 * funID hold the accepted tab; refused tabs fall back on togger, and loading pages compare
 * themselves with funID. Refresh calls from outside are passed on to whichever page is open, and
 * Close takes the pages and the model down before the dialog itself.
 */
#include "modes/bosses/challenge_boss_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "modes/battlefield/battle_field_tips.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_tips.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/bosses/dreamland_boss_panel.h"
#include "modes/bosses/wild_boss_panel.h"
#include "modes/bosses/world_boss_panel.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/label.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"

namespace jade {
namespace {

using namespace GameFunID;

// The colour in front runs up to the closing [-], and the tab's name replaces {0}: a selected
// "Wild" becomes "[f7fafb]Wild[-]".
constexpr auto TAB_SELECTED = "[f7fafb]{0}[-]", TAB_UNSELECTED = "[5d6b9f]{0}[-]";
/// The rows' "uiheight" is in hundredths of the model view's unit.
constexpr float UI_HEIGHT_UNIT = 100;

bool guideOfDreamland() {
    return MyJson::GetInt(GuideLogic::curGuide(), "type") == GuideConst::GUIDE_TYPE_DREAMBOSS;
}

float uiScale(const Ref<Row>& row) {
    const double scale = MyJson::GetDouble(row, "uiscale");
    // A missing, zero or negative scale falls back to 1, since a model scaled by 0 could not be
    // seen.
    return scale > 0 ? static_cast<float>(scale) : 1;
}

}  // namespace

Ref<ChallengeBossDialog> ChallengeBossDialog::opened() {
    const Ref<ChallengeBossDialog> dialog = UIMgr::GetDialog(CHALLENGE_BOSS_BASE).as<ChallengeBossDialog>();
    // The dialog object outlives its closing, so finding it is not enough and isOpened is tested
    // too.
    return dialog && dialog->isOpened ? dialog : nullptr;
}

void ChallengeBossDialog::init() {
    DialogBase::init();
    // funID is overwritten with the id of each tab that opens, so the dialog's own id is kept
    // here.
    originalFunID = CHALLENGE_BOSS_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
}

void ChallengeBossDialog::onUIReady() {
    // Whether or not the dreamland's guide runs yet: the dialog is kept from one opening to the next, and without
    // this step the guide would pass over to the dungeon's exit, which closes every dialog and so ends the guide.
    HotspotMgr::Instance().RegisterHotspot(GuideConst::CHALLENGE_BOSS_TOGGLE_DREAMBOSS,
                                           GuideStrings::CHALLENGE_BOSS_DREAMLANE_STEP_2, nullptr,
                                           GuideConst::POS_CLG_BOSS_TOGGLE_DREAMBOSS, GuideConst::LAYER_TYPE_DIALOG,
                                           GuideConst::DIR_TYPE_LEFT_UP, true, false, false);
    useHeader(fields->header);
    // The labels below are collected by position in this list, so reordering the toggles also
    // reorders mTxtLeftTab.
    const std::vector<Ref<Toggle>> toggles{fields->togWild, fields->togSelf, fields->togWorld, fields->togTrials,
                                           fields->togBattleField};
    // Starts with no tab chosen, so no page is opened until onOpened knows which one was asked
    // for.
    mTabLeft = make<Tabbar>(toggles, Tabbar::NO_SELECTION);
    mTabLeft->selectHandler = {this, &ChallengeBossDialog::onSelectTabLeft};
    for (size_t i = 0; i < toggles.size(); ++i) mTxtLeftTab[i] = toggles[i]->node()->find("Label")->get<Label>();
    // Looked up once here; setTogLabelColor does nothing if the hook is absent.
    setChallengeBossTabColor = LuaHook("setChallengeBossTabColor");
}

void ChallengeBossDialog::onOpened() {
    // Viewing and opening are separate tests: this one hides the tab altogether, while IsOpen in
    // onSelectTabLeft turns down a tap on a tab that can be seen.
    fields->togBattleField->node()->setActive(DistributeLogic::IsView(CHALLENGE_BOSS_BATTLE_FIELD));
    const Ref<ChallengeTrialsLogic> trials = ChallengeTrialsLogic::instance;
    setTabNotify(TAB_TRIALS, trials && trials->CheckNeedTrialBossNotify());
    const Ref<ChallengeDreamlandLogic> dreamland = ChallengeDreamlandLogic::Instance;
    setTabNotify(TAB_SELF, dreamland && dreamland->CheckDreanlandBossNoticed());
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    // Both are needed: the player's wish to be notified and a count above zero.
    setTabNotify(TAB_WILD, hub && hub->isNoticeWildBoss && hub->luaAddWildBossAtkTimes > 0);

    Ref<Toggle> chosen;
    // The caller picks the tab through funID. CHALLENGE_BOSS_DREAMLAND, for example, leads to
    // togSelf, and the dialog's plain id leads to the wild tab.
    switch (funID) {
        case CHALLENGE_BOSS_BASE:
        case CHALLENGE_BOSS_WILD_PANEL: chosen = fields->togWild; break;
        case CHALLENGE_BOSS_DREAMLAND: chosen = fields->togSelf; break;
        case CHALLENGE_BOSS_WORLD: chosen = fields->togWorld; break;
        case CHALLENGE_BOSS_TRIALS: chosen = fields->togTrials; break;
        case CHALLENGE_BOSS_BATTLE_FIELD: chosen = fields->togBattleField; break;
        default: break;
    }
    if (guideOfDreamland() && !ChallengeDreamlandLogic::CheckIsInDreamlandMap(0)) {
        // Has to come before the tab is selected, because the personal tab finishes its own guide
        // step only once this one counts as completed.
        GuideLogic::FinishStep(GuideConst::CHALLENGE_BOSS_MAIN_ICON, true, true);
    }
    if (!chosen) return;
    // A tab that is on already is not reported again, so it is opened here.
    if (mTabLeft->selectedItem == chosen && chosen->value()) return onSelectTabLeft(chosen);
    mTabLeft->SetSelectedItem(chosen);
}

void ChallengeBossDialog::onSelectTabLeft(const Ref<Toggle>& toggle) {
    // The tab bar can also report a change while the dialog is closed; no page may be opened then.
    if (!toggle || !isOpened) return;
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    if (toggle == fields->togWild) {
        openTab(toggle, CHALLENGE_BOSS_WILD_PANEL, data, TAB_WILD);
        // Asked anew at each choice of the tab, so the page does not live on records from an
        // earlier visit.
        if (hub) hub->queryBossInfo(ChallengeBossLogic::CHALLENGEBOSS_TYPE_WILD);
    } else if (toggle == fields->togWorld) {
        openTab(toggle, CHALLENGE_BOSS_WORLD, data, TAB_WORLD);
        if (hub) hub->queryBossInfo(ChallengeBossLogic::CHALLENGEBOSS_TYPE_WORLD);
    } else if (toggle == fields->togSelf) {
        const Ref<ChallengeDreamlandLogic> dreamland = ChallengeDreamlandLogic::Instance;
        if (!dreamland || dreamland->GetDefaultFightLayer() == 0) {
            // No layer is open to the hero yet. The tab shown stays, or the wild one comes up when the dialog opens
            // on this tab, rather than an empty dialog under the personal tab.
            MessageLogic::ShowErrorMessage(ChallengeBossStrings::DREAMLAND_BOSS_STRINGS[6]);
            // togger still names the previous tab here, as it changes only when a tab is accepted.
            // If world was shown, world is selected again; if nothing was shown, wild is, and the
            // handler then runs for that toggle.
            mTabLeft->SetSelectedItem(togger && togger != toggle ? togger : fields->togWild);
            return;
        }
        // Set ahead of the guide step, so that whatever FinishStep sets off already finds the new
        // tab. openTab sets both again.
        togger = toggle;
        funID = CHALLENGE_BOSS_DREAMLAND;
        if (guideOfDreamland() && !ChallengeDreamlandLogic::CheckIsInDreamlandMap(0) &&
            HotspotMgr::Instance().IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_MAIN_ICON)) {
            GuideLogic::FinishStep(GuideConst::CHALLENGE_BOSS_TOGGLE_DREAMBOSS, true, true);
        }
        openTab(toggle, CHALLENGE_BOSS_DREAMLAND, data, TAB_SELF);
    } else if (toggle == fields->togTrials || toggle == fields->togBattleField) {
        const bool isTrials = toggle == fields->togTrials;
        const int tabFunID = isTrials ? CHALLENGE_BOSS_TRIALS : CHALLENGE_BOSS_BATTLE_FIELD;
        if (!DistributeLogic::IsOpen(tabFunID, true)) {
            // The tab that was shown stays.
            if (togger) mTabLeft->SetSelectedItem(togger);
            return;
        }
        if (isTrials) {
            // The trials page gets an empty value in place of the opening data, which openTab
            // discards all the same.
            openTab(toggle, tabFunID, {}, TAB_TRIALS);
            // These three calls must follow openTab, which switches the question button and the
            // base on for whichever tab it opens.
            header->SetBtnQuestionActive(false);
            fields->objDizuo->setActive(false);
            HideModel();
        } else {
            openTab(toggle, tabFunID, data, TAB_BATTLE_FIELD);
        }
    }
}

void ChallengeBossDialog::openTab(const Ref<Toggle>& toggle, int tabFunID, const Value& param, int colour) {
    // The tips tell of a boss of the tab that was shown. One that was still on its way would come up under the new
    // tab, its close button hidden and its veil over the rest of the dialog.
    if (const Ref<ChallengeBossKillRecordTip> tip = ChallengeBossKillRecordTip::existing()) tip->Close();
    if (const Ref<ChallengeBossOutBurstTip> tip = ChallengeBossOutBurstTip::existing()) tip->Close();
    if (const Ref<BattleFieldKillRecordTips> tip = BattleFieldKillRecordTips::existing()) tip->Close();
    togger = toggle;
    // Must be set before OpenPanel: a page closes itself when the dialog's funID is not its own,
    // so with the old value the new page would take itself for an outdated one.
    funID = tabFunID;
    // param is usually a reference to data itself, so it is copied before data is cleared;
    // otherwise the page would receive an empty value.
    const Value handed = param;
    // The opening data goes to the first tab only.
    data = {};
    DialogUtils::OpenPanel(tabFunID, fields->frontPanel, this, handed);
    header->SetBtnQuestionActive(true);
    fields->objDizuo->setActive(true);
    setTogLabelColor(colour);
}

void ChallengeBossDialog::setTabNotify(Tab tab, bool isNotify) {
    // Before the UI is ready there are no fields to mark. Tabs without a mark, such as the world
    // tab, end in the default case.
    if (!fields) return;
    switch (tab) {
        case TAB_TRIALS: return fields->trialBossNotify->setActive(isNotify);
        case TAB_WILD: return fields->wildBossNotice->setActive(isNotify);
        case TAB_SELF: return fields->selfBossNotice->setActive(isNotify);
        default: return;
    }
}

void ChallengeBossDialog::setTogLabelColor(int index) {
    if (setChallengeBossTabColor) setChallengeBossTabColor(Ref<ChallengeBossDialog>(this), index);
}

void ChallengeBossDialog::changeTogLabelColor(const Ref<Label>& txtTog, const std::string& name, bool isSelected) {
    if (txtTog) txtTog->setText(formatText(isSelected ? TAB_SELECTED : TAB_UNSELECTED, name));
}

// The boss model

void ChallengeBossDialog::ChangeMonsterModel(int32_t monsterType) {
    // The trials stand their own models; a page still loading when they were chosen must not bring one back.
    if (!isOpened || funID == CHALLENGE_BOSS_TRIALS) return;
    // The model in place is only switched on again. This relies on HideModel setting the type back
    // to 0 whenever it releases the model.
    if (monsterType == mCurShowMonsterType) return roleMonster.setActive(true);
    mCurShowMonsterType = monsterType;
    const Ref<Row> row = MonsterUtils::getMonsterData(monsterType);
    const std::string rid = MyJson::GetString(row, "rid");
    if (rid.empty()) return;
    const Ref<RoleMonster> monster = RoleMonster::Request();
    monster->typeID = monsterType;
    monster->resourceID = rid;
    // From here roleMonster holds the model until HideModel releases it. A row's "uiheight" of 150
    // becomes a height of 1.5.
    roleMonster.show(monster, fields->modelPos,
                     {.scale = uiScale(row),
                      .height = static_cast<float>(MyJson::GetDouble(row, "uiheight")) / UI_HEIGHT_UNIT,
                      .rotation = static_cast<float>(MyJson::GetDouble(row, "uirotation"))});
}

void ChallengeBossDialog::HideModel() {
    roleMonster.release();
    // Without this reset, asking for the same boss again would take the short way in
    // ChangeMonsterModel and switch on a model that has been released.
    mCurShowMonsterType = 0;
}

void ChallengeBossDialog::delaySetPosition() {
    DialogBase::delaySetPosition();
    // The model is placed after the base class has positioned the dialog, so that it follows the
    // final place.
    roleMonster.place();
}

bool ChallengeBossDialog::isPanelOpen(int tabFunID) const {
    const Ref<CoreUI> panel = UIMgr::GetPanel(tabFunID);
    // A panel may exist without being open, so both are tested.
    return panel && panel->isOpened;
}

void ChallengeBossDialog::UpdateBossInfo() {
    // At most one of the two pages is updated, and the wild one has precedence. With any other tab
    // open the call does nothing.
    if (const auto wild = ChallengeBossLogic::openTab<WildBossPanel>(CHALLENGE_BOSS_WILD_PANEL)) {
        return wild->UpdateWildBossPanel();
    }
    if (const auto world = ChallengeBossLogic::openTab<WorldBossPanel>(CHALLENGE_BOSS_WORLD))
        world->UpdateWorldBossPanel();
}

void ChallengeBossDialog::RefreshBossList() {
    if (const auto wild = ChallengeBossLogic::openTab<WildBossPanel>(CHALLENGE_BOSS_WILD_PANEL)) {
        return wild->RefreshBossList();
    }
    if (const auto world = ChallengeBossLogic::openTab<WorldBossPanel>(CHALLENGE_BOSS_WORLD)) world->RefreshBossList();
}

void ChallengeBossDialog::RefreshWildAtkNum(int32_t leftNum) {
    // When the wild page is not open the number is simply dropped here, not stored for later.
    if (const auto wild = ChallengeBossLogic::openTab<WildBossPanel>(CHALLENGE_BOSS_WILD_PANEL)) {
        wild->RefreshAtkNum(leftNum);
    }
}

void ChallengeBossDialog::RefreshWildAddNumLeftTime(int64_t addNumTimePoint) {
    if (const auto wild = ChallengeBossLogic::openTab<WildBossPanel>(CHALLENGE_BOSS_WILD_PANEL)) {
        wild->RefreshAddNumLeftTime(addNumTimePoint);
    }
}

void ChallengeBossDialog::RefreshDreamlandLeftTime(double leftTime) {
    // Reaches only an open dreamland page; the dialog keeps no copy of the time.
    if (const auto tab = ChallengeBossLogic::openTab<DreamlandBossPanel>(CHALLENGE_BOSS_DREAMLAND)) {
        tab->RefreshLeftTime(leftTime);
    }
}

void ChallengeBossDialog::RefreshOutBurstData() {
    if (const auto wild = ChallengeBossLogic::openTab<WildBossPanel>(CHALLENGE_BOSS_WILD_PANEL)) {
        return wild->RefreshOutBurstData();
    }
    if (const auto world = ChallengeBossLogic::openTab<WorldBossPanel>(CHALLENGE_BOSS_WORLD))
        world->RefreshOutBurstData();
}

void ChallengeBossDialog::Close() {
    // Null until onUIReady has set up the header, so a close before that must not touch it.
    if (header) header->Hide();
    HideModel();
    // Closing before the challenge step is completed would leave the guide's pointer over a dialog
    // that is gone, so its panel is closed too. Inside the dreamland map the guide is left alone.
    if (guideOfDreamland() && !ChallengeDreamlandLogic::CheckIsInDreamlandMap(0) &&
        !HotspotMgr::Instance().IsHotspotCompleted(GuideConst::CHALLENGE_BOSS_BTN_CHALLENGE)) {
        GuideLogic::CloseGuideHotspotPanel();
    }
    // Goes through all five pages and not just the one in funID, so a page left open from an
    // earlier tab is closed as well. A page still loading is passed over here; those built on
    // BossTabOf close themselves once they find the dialog closed.
    for (const int id : {CHALLENGE_BOSS_WILD_PANEL, CHALLENGE_BOSS_DREAMLAND, CHALLENGE_BOSS_WORLD,
                         CHALLENGE_BOSS_BATTLE_FIELD, CHALLENGE_BOSS_TRIALS}) {
        if (isPanelOpen(id)) DialogUtils::ClosePanel(id);
    }
    DialogBase::Close();
}

}  // namespace jade
