#include "hud/settings/system_set_logic.h"

#include <algorithm>

#include "assets/sound/sound_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/d.h"
#include "core/events/system_event.h"
#include "engine/platform/screen.h"
#include "hud/settings/local_notify_set_panel.h"
#include "hud/settings/system_set_dialog.h"
#include "hud/settings/system_set_panel.h"
#include "hud/settings/system_set_strings.h"
#include "net/messages/msg_action.h"
#include "net/messages/util_records.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/map/map_logic.h"

// Applying the settings, and the frame-rate watchdog. Keeping them is in system_set_logic_slots.cpp.
#include "combat/auto/auto_fight_set_panel.h"
#include "engine/render/renderer.h"

namespace jade {
namespace {

constexpr int NORMAL_FRAME_RATE = 30;
constexpr int HIGH_FRAME_RATE = 60;

constexpr int WATCH_DELAY = 120000;
constexpr int WATCH_PERIOD = 240000;
constexpr int WATCH_PERIOD_AFTER_RESUME = 300000;
/// At or below the first rate others are hidden; at or below the second the picture is made plainer too.
constexpr int SLOW_FRAME_RATE = 19;
constexpr int VERY_SLOW_FRAME_RATE = 16;

/// The keys of the skill bar that have a switch.
constexpr int FIRST_SKILL_KEY = 2;
constexpr int LAST_SKILL_KEY = 5;

}  // namespace

void SystemSetLogic::init() {
    instance = this;
    DialogUtils::Register<SystemSetDialog>(GameFunID::SYSTEMSET_BASE);
    DialogUtils::RegisterPanel<AutoFightSetPanel>(GameFunID::SYSTEMSET_HOOKSET);
    DialogUtils::RegisterPanel<SystemSetPanel>(GameFunID::SYSTEMSET_SYSTEMSET);
    DialogUtils::RegisterPanel<LocalNotifySetPanel>(GameFunID::SYSTEMSET_LOCALNOTIFY);
    // The game server has granted the gift of a code.
    MsgAction::route(MsgAction::ACTION_MSG,
                     {this, [] { MessageLogic::ShowErrorMessage(SystemSetStrings::ACTIVATION_SUCCESS); }});
}

void SystemSetLogic::initLogin() {
    getAutoFightSetPanelData();
    getSystemSetPanelData();
    getLocalNotifyPanelData();
}

void SystemSetLogic::LoginOK() {
    if (!std::exchange(hasInitPictureQuality1_, true)) CheckAndSetPictureQuality();
    if (GameMain::firstLogin) {
        SaveSystemSetPanelData();
        setSystemSetData();
        SaveLocalNotifyPanelData();
        SaveAutoFightSetPanelData();
    }
    if (SoundMgr::instance) SoundMgr::instance->setPlayBGM(isMusic);
    startTimer_.setTimeout({this, &SystemSetLogic::startFPS}, WATCH_DELAY);
}

void SystemSetLogic::onRelogin() {
    startTimer_.clear();
    afpsTimer_.clear();
    static_cast<AutoFightSettings&>(*this) = {};
    static_cast<SystemSettings&>(*this) = {};
    publishSoundChoices();
    notifySwitches_.reset();
    isToggleAllNotifys = true;
    gameQulityLevel = GameQulityLevel::GOOD;
    for (std::string* saved : {&hookSetSave_, &systemSetSave_, &localNotifySave_}) saved->clear();
    unsent_.clear();
    hasInitPictureQuality1_ = hasInitPictureQuality2_ = isRuningInBack_ = false;
}

void SystemSetLogic::SetMusic(bool on) {
    SoundMgr::isMusic = isMusic = on;
}

void SystemSetLogic::SetSoundEffect(bool on) {
    SoundMgr::isSoundEffect = isSoundEffect = on;
}

/// The sound manager lies below the features, so it keeps a copy.
void SystemSetLogic::publishSoundChoices() {
    SetMusic(isMusic);
    SetSoundEffect(isSoundEffect);
}

bool SystemSetLogic::IsSetAutoUseSkill(int64_t skillType) const {
    for (const auto& [key, type] : skillBarSlots()) {
        if (type == skillType && key >= FIRST_SKILL_KEY && key <= LAST_SKILL_KEY)
            return isSkills[key - FIRST_SKILL_KEY];
    }
    return true;
}

void SystemSetLogic::setSystemSetData() {
    if (!std::exchange(hasInitPictureQuality2_, true)) CheckAndSetPictureQuality();
    SetRoleCount(roleCountType);
    applyHiding();
    publishSoundChoices();
    if (!SoundMgr::instance) return;
    SoundMgr::instance->setPlaySound(isSoundEffect);
    SoundMgr::instance->setPlayBGM(isMusic);
}

/// The others whom the map shows already: the map's own rules apply only to those who come next.
void SystemSetLogic::applyHiding() {
    if (MapLogic::instance) MapLogic::instance->ApplyHideSettings();
}

int SystemSetLogic::chosenQuality() const {
    if (isPictureQualityLow) return QUALITY_LOW;
    return isPictureQualityHigh && !isPictureQualityMiddle ? QUALITY_HIGH : QUALITY_MIDDLE;
}

void SystemSetLogic::SetPictureQuality(int type) {
    if (type < QUALITY_LOW || type > QUALITY_HIGH) return SavePictureQuality(GameQulityLevel::FAST);
    constexpr std::array LEVELS{GameQulityLevel::FASTEST, GameQulityLevel::GOOD, GameQulityLevel::WONDERFUL};
    const int level = LEVELS[type - QUALITY_LOW];
    Screen::setQualityLevel(level);
    Screen::setTargetFrameRate(type == QUALITY_HIGH ? HIGH_FRAME_RATE : NORMAL_FRAME_RATE);
    if (GameMain::lightMapBack) GameMain::lightMapBack->setActive(type == QUALITY_HIGH);
    SavePictureQuality(level);
}

void SystemSetLogic::SavePictureQuality(int level) {
    Renderer::castsShadows = level == GameQulityLevel::WONDERFUL;
    if (std::exchange(gameQulityLevel, level) != level) evtMgr->dispatch(SystemEvent::GAME_QULITY_CHANGED);
}

void SystemSetLogic::SetRoleCount(int type) {
    roleCountType = type;
    if (type < 0 || type >= std::ssize(ScreenRoleCount)) return;
    MapLogic::MAX_SHOW_SAME_COUNTRY_PLAYER_COUNT = ScreenRoleCount[type].sameCountry;
    MapLogic::MAX_SHOW_TOTAL_PLAYER_COUNT = ScreenRoleCount[type].total;
}

void SystemSetLogic::startFPS() {
    watchFrameRate(WATCH_PERIOD);
}

void SystemSetLogic::watchFrameRate(int period) {
    timerMgr->StartCalcFPS();
    afpsTimer_.setInterval({this, &SystemSetLogic::checkAFPS}, period);
}

void SystemSetLogic::checkAFPS() {
    if (isRuningInBack_) return D::L("SystemSetLogic : 程序在后台运行,不检测帧率。");
    const int framesPerSecond = timerMgr->AFPS();
    if (framesPerSecond > SLOW_FRAME_RATE) return;
    const auto& texts = SystemStrings::AUTO_HIDE_CONFIRM;
    MessageBox5::instance()->Show(SystemStrings::TITLE_WARM_TIPS, {texts.begin(), texts.end()}, &onGoToSettingsClick,
                                  false);
    afpsTimer_.clear();
    lightenLoad(framesPerSecond);
    // The box sends the player to the page: an open one shows what has just been switched on.
    slotRead(ClientControlAction::TYPE_SYSTEM_SETTING);
}

void SystemSetLogic::lightenLoad(int framesPerSecond) {
    isHide0AllPlayer = isHide1SkillEffect = isHide2Monster = isHide3OurXianmeng = isHide4OurFaction = true;
    isHide5OtherPlayerPet = isHide6OtherPlayerGodWeapon = true;
    if (framesPerSecond > VERY_SLOW_FRAME_RATE) return applyHiding();
    if (!std::exchange(isPictureQualityLow, true)) isPictureQualityMiddle = isPictureQualityHigh = false;
    SetPictureQuality(QUALITY_LOW);
    roleCountType = 0;
    setSystemSetData();
}

void SystemSetLogic::onGoToSettingsClick(bool confirmed) {
    if (!confirmed) DialogUtils::OpenDialog(GameFunID::SYSTEMSET_SYSTEMSET);
}

void SystemSetLogic::onPause(bool paused) {
    setInBackground(paused);
    evtMgr->dispatch(SystemConst::ONAPPLICATION_PAUSE, paused);
}

void SystemSetLogic::onFocus(bool focused) {
    setInBackground(!focused);
}

void SystemSetLogic::setInBackground(bool isInBackground) {
    isRuningInBack_ = isInBackground;
    if (afpsTimer_.pending()) D::L("SystemSetLogic : 停止检测帧率。");
    afpsTimer_.clear();
    if (isInBackground || !isLoginOk()) return;
    D::L("SystemSetLogic : 重新开始检测帧率。");
    watchFrameRate(WATCH_PERIOD_AFTER_RESUME);
}

}  // namespace jade
