/*
 * Runs the lives of the main screen's panels and turns game events into calls on them. init wires
 * listeners, signals and panel types; initLogin and initReady then open the panels, and those kept
 * from an earlier login stay as they are. Changes to the hero wait on updateTimer_, after which
 * the fight power is compared with the last one counted and the life is redrawn. onRelogin undoes
 * the session: it stops the timers, empties the panels and takes away the hero's listener, which
 * the next initReady adds again. The remaining methods pass data to the Lua scripts or ask them
 * for an answer.
 */
#include "hud/main/world_logic.h"

#include "combat/skills/skill_logic.h"
#include "combat/status/status_logic.h"
#include "combat/ui/skill_use_panel.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/head/role_info_panel.h"
#include "hud/menus/module_discription_tips.h"
#include "hud/notices/power_update_panel.h"
#include "hud/panels/bottom_exp_panel.h"
#include "hud/panels/main_bottom_right_panel.h"
#include "hud/panels/main_botton_center_panel.h"
#include "hud/panels/main_enemy_select_panel.h"
#include "hud/panels/main_joystick_panel.h"
#include "hud/panels/main_red_scene_panel.h"
#include "hud/panels/main_top_center_panel.h"
#include "hud/panels/main_top_right_panel.h"
#include "hud/panels/main_ui.h"
#include "hud/previews/activity_preview_panel.h"
#include "meta/achievements/achieve_utils.h"
#include "meta/shops/mall_buy_panel.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/challenge_trials_logic.h"
#include "modes/bosses/msg_dreamland_boss.h"
#include "net/messages/msg_action.h"
#include "quests/guides/hotspot_mgr.h"
#include "social/messages/message_utils.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map_dialog/map_dialog.h"

namespace jade {
namespace {

/// Changes come in bursts; the fight power and the scripts hear of each burst once.
constexpr int BURST_DELAY = 500;

LuaHook attributeChangedLua{"playerAttributeChangedLua"};
LuaHook otherAttributeChangedLua{"otherPlayerAttributeChangedLua"};
LuaHook luaIsNeedParam{"luaIsNeedParam"};
LuaHook luaCheckOpenModuleIcon{"WorldLogic_CheckOpenModuleIcon"};
LuaHook luaFightBossCount{"luaFightBossCount"};

// The test is for existence, not for being open, so a panel kept from an earlier login is neither
// made nor opened a second time. The reference is stored before Open() runs, so code called from
// there already finds the panel in its static field.
template <class T>
void openOnce(Ref<T>& panel) {
    if (panel) return;
    panel = make<T>();
    panel->Open();
}

/// As the scripts take them: a list of {key, value} lists.
Value listOf(const WorldLogic::Changes& changes) {
    // Order and repeats are kept: {5, 10} followed by {5, 12} reaches the scripts as two entries,
    // the later value last.
    ValueList pairs;
    for (const auto& [key, value] : changes) pairs.push_back(Value::list(key, value));
    return pairs;
}

void showHelp(const std::string& title, const std::string& desc) {
    // The header hands over the title first, while Show takes the text first. Only the text goes
    // through FormatString.
    ModuleDiscriptionTips::Show(MessageUtils::FormatString(desc), title);
}

}  // namespace

void WorldLogic::init() {
    // Static methods such as ProcessAttributeChangedLua reach the timers through this and do
    // nothing while it is null.
    Instance = this;
    evtMgr->listen(PlayerEvents::PLAYER_MOVING, this, [] {
        if (isOpen(roleInfoPanel)) roleInfoPanel->RefreshMapLocation();
    });
    MsgAction::route(MsgAction::ACTION_BLOODCD, {this, &WorldLogic::OnBloodCD});
    MsgAction::route(MsgAction::ACTION_QUERY_VIT_CD, &onQueryVitCD);
    // The handlers look for their panels themselves at each call, so they can be connected before
    // the panels are made.
    SkillLogic::placedOnBar.connect(unowned(&SetSkillUsePanel));
    SkillLogic::coolingShown.connect(unowned(&OnCoolingDown));
    StatusLogic::cellStored.connect(unowned(&UpdateBuff));
    StatusLogic::cellLeaving.connect(unowned(&DeleteBuff));

    DialogUtils::RegisterPanel<MainBottonCenterPanel>(GameFunID::MAIN_BOTTON_CENTER_PANEL);
    DialogUtils::RegisterPanel<MainTopCenterPanel>(GameFunID::MAIN_TOP_CENTER_PANEL);
    DialogUtils::RegisterPanel<MainRedScenePanel>(GameFunID::RED_SCENE_PANEL);
    DialogUtils::RegisterPanel<MallBuyPanel>(GameFunID::MALL_BUY);
    DialogHeader::showHelp = &showHelp;

    using namespace GuideConst;
    for (const char* id : {DLG_CLOSE_BUTTON, RIDE_DLG_CLOSE_BUTTON, EQUIP_DLG_CLOSE_BUTTON, SKILL_DLG_CLOSE_BUTTON}) {
        HotspotMgr::Instance().RegisterHotspot(id, GuideStrings::DLG_CLOSE, nullptr, POS_DIALOG_CLOSE_BTN,
                                               LAYER_TYPE_DIALOG, DIR_TYPE_RIGHT_UP);
    }
}

void WorldLogic::initLogin() {
    QureyFightBossTotalCount();
    // These two open at login and not with the rest in initReady, so what is fed to them in
    // between is not lost.
    openOnce(skillUsePanel);
    openOnce(mainEnemySelectPanel);
}

void WorldLogic::initReady() {
    openOnce(roleInfoPanel);
    openOnce(expPanel);
    openOnce(bottomRightPanel);
    openOnce(topRightPanel);
    // UIMgr hands out this panel, so it is asked for at each login and the field takes whatever
    // comes back, unlike the panels that openOnce keeps.
    bottonCenterPanel = UIMgr::OpenPanel<MainBottonCenterPanel>(GameFunID::MAIN_BOTTON_CENTER_PANEL);
    openOnce(joystickPanel);
    if (GameMain::DEBUG_DEV) openOnce(mainUI_);
    // Paired with the RemoveListener in onRelogin, which must name the same object and method.
    GameMain::playerInfo->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &WorldLogic::onHeroChanged});
}

void WorldLogic::initReConnect() {
    QureyFightBossTotalCount();
    if (isOpen(roleInfoPanel)) roleInfoPanel->refreshAll();
    OnExpChanged();
}

void WorldLogic::LoginOK() {
    // resetPanels hid this layer when the last session ended, so it has to be shown again here.
    GameMain::GameFixedUI->setActive(true);
    if (isOpen(roleInfoPanel)) roleInfoPanel->refreshAll();
    if (isOpen(bottonCenterPanel)) bottonCenterPanel->refreshAll();
    OnExpChanged();
    // The reply arrives in OnBloodCD, which sets the medicine counts and starts their timer.
    MsgAction::QueryBloodCD();
}

void WorldLogic::onPreChangeMap() {
    if (const auto preview = ActivityPreviewPanel::opened()) preview->Close();
}

void WorldLogic::onMapChanged(int64_t, int64_t pMapID, int64_t lastMapID) {
    if (isOpen(roleInfoPanel)) {
        roleInfoPanel->RefreshLine();
        roleInfoPanel->RefreshMapLocation();
    }
    // The line and the location are redrawn in any case, but the map dialog closes only when the
    // two ids differ: it stays open for 1001 after 1001 and closes for 1001 after 1000.
    if (pMapID != lastMapID && UIMgr::GetOpenedDialog(GameFunID::MAP_DIALOG)) MapDialog::CloseDialog();
}

void WorldLogic::onRelogin() {
    // A burst still waiting belongs to the session that is ending. Left running, its timer would
    // count the power or call the scripts after the reset.
    for (Timer* timer : {&attributeLuaTimer_, &otherAttributeLuaTimer_, &updateTimer_}) timer->clear();
    resetLife();
    resetPanels();
    if (const Ref<PlayerInfo>& hero = GameMain::playerInfo) {
        hero->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &WorldLogic::onHeroChanged});
        // With 0 stored here, the next count against this record differs for any power but 0, so
        // listeners are told again even when the figure is the same as before.
        if (hero->oldPlayerInfo) hero->oldPlayerInfo->lastFightPower = 0;
    }
}

void WorldLogic::resetPanels() {
    if (isOpen(topRightPanel)) {
        topRightPanel->HideDuplicateExitButton();
        // A dungeon or a boss frame folds the icons away and only its own leaving unfolds them again.
        topRightPanel->ActivityIconList(true);
        topRightPanel->SetQuvardenAndBossBtnState(true);
        topRightPanel->DictDupNotify.clear();
    }
    if (isOpen(bottomRightPanel)) {
        bottomRightPanel->ShowDefoutPanel();
        bottomRightPanel->OpenBottomRightPanel(false);
    }
    // Hiding the mark also withdraws the flight offer, unless the offer's isTrasnfer is set.
    SetAutoTransferInfoAndActive(false);
    SetAutoFightState(false);
    // The panels stay for the next login, out of sight as under a dialog. Until that login their layer is hidden
    // too: between the login and the creation stage no dialog is open, and the last role's panels would come back
    // and take taps with no one in the world.
    evtMgr->dispatch(CommonEvent::DIALOG_ONE_OPENED, 0);
    GameMain::GameFixedUI->setActive(false);
    if (isOpen(skillUsePanel)) skillUsePanel->Reset();
    // This needs only an existing panel, for SetSkillUsePanel fills one that is not open too, and
    // the last role's skills would otherwise stay in it.
    if (skillUsePanel) skillUsePanel->forgetMagicTypes();
    if (isOpen(roleInfoPanel)) roleInfoPanel->Reset();
    if (isOpen(mainEnemySelectPanel)) mainEnemySelectPanel->clear();
}

void WorldLogic::onHeroChanged() {
    // The first change of a burst starts the timer and later ones do not move it. Changes at 0,
    // 200 and 450 ms give one update at 500 ms, which reads the values of that moment; a steady
    // stream of changes cannot put it off for ever.
    if (updateTimer_.pending()) return;
    // Where the change of power belongs is a matter of what stood when the change came, not when it is counted.
    if (PowerUpdatePanel::instance) PowerUpdatePanel::instance->NoteChange();
    const auto update = [] {
        UpdateFightPower();
        OnSelfAttributeChange(PlayerInfo::ATTRIB_MAXLIFE);
    };
    updateTimer_.setTimeout({this, update}, BURST_DELAY);
}

void WorldLogic::UpdateFightPower() {
    const Ref<PlayerInfo>& hero = GameMain::playerInfo;
    // Leaving before the exchange keeps the stored power untouched until there is a login and a
    // record to compare with.
    if (!GameMain::isLoginOK || !hero->oldPlayerInfo) return;
    const int64_t power = hero->fightPower();
    // The new power is stored before anyone is told, so a listener that causes another count finds
    // no difference. With 1200 stored and 1500 counted, the panel gets 1500 and 1200; a second
    // count of 1500 ends at the next line.
    const int64_t previous = std::exchange(hero->oldPlayerInfo->lastFightPower, power);
    if (power == previous) return;

    evtMgr->dispatch(AttribEvent::FIGHTPOWER_CHANGED);
    if (PowerUpdatePanel::instance) PowerUpdatePanel::instance->UpdateFightPower(power, previous);
    if (isOpen(roleInfoPanel)) roleInfoPanel->RefreshFightPower();
    AchieveUtils::UpdateFightPower(power, fightPowerAchieveType);
}

void WorldLogic::ProcessAttributeChangedLua(const Changes& changes) {
    if (!Instance || Instance->attributeLuaTimer_.pending()) return;
    // The list is built now and captured by value, because the caller's changes may be gone when
    // the timer fires.
    Instance->attributeLuaTimer_.setTimeout(unowned([list = listOf(changes)] { attributeChangedLua(list); }),
                                            BURST_DELAY);
}

void WorldLogic::ProcessOtherAttributeChangedLua(uint64_t roleID, const Changes& changes) {
    if (!Instance || Instance->otherAttributeLuaTimer_.pending()) return;
    // This timer is apart from the hero's, so a waiting burst of one kind does not shut out the
    // other.
    Instance->otherAttributeLuaTimer_.setTimeout(
        unowned([roleID, list = listOf(changes)] { otherAttributeChangedLua(roleID, list); }), BURST_DELAY);
}

bool WorldLogic::CheckOpenModuleIcon() {
    const std::string answer = toLower(luaCheckOpenModuleIcon().toString());
    // An empty answer counts as leave, so scripts that say nothing block nothing. Case does not
    // matter: "True" passes, while "false" or "0" refuses.
    if (answer.empty() || answer == "true") return true;
    logInfo("onOpenModuleIcons无法点击，lua中扩展判断未通过");
    return false;
}

ValueList WorldLogic::IsNeedParams(int funID) {
    return luaIsNeedParam.results(funID);
}

void WorldLogic::QureyFightBossTotalCount() {
    // These calls only send questions. GetFightBossTotalCount adds up what is known when it is
    // called, so a count taken straight after this may still be the old one.
    if (ChallengeTrialsLogic::instance) ChallengeTrialsLogic::instance->query();
    MsgAction::QueryWildBossAtkNum();
    MsgDreamlandBoss::ToQueryTimeleft();
}

int WorldLogic::GetFightBossTotalCount() {
    // The wild boss and the dreamland add one each, however much time is left, while the trials
    // add their full number. A script count of 2, a wild boss notice, 3 trials and some dreamland
    // time give 2 + 1 + 3 + 1 = 7.
    int count = luaFightBossCount.ask(0);
    if (ChallengeBossLogic::Instance && ChallengeBossLogic::Instance->isNoticeWildBoss) ++count;
    if (ChallengeTrialsLogic::instance) count += ChallengeTrialsLogic::instance->GetBossCanChallengeNum();
    if (ChallengeDreamlandLogic::Instance && ChallengeDreamlandLogic::Instance->GetLeftTime() > 0) ++count;
    return count;
}

}  // namespace jade
