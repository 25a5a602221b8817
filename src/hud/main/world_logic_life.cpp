/*
 * Watches the hero's life, shows the low-life warning, and draws on the life bank, buys pills or
 * takes them. checkAutoBuyDedic makes these decisions; it runs when the life changes, when the
 * server sends the cool-downs, and on timer ticks while either count is at zero. OnBloodCD sets
 * the counts and checkBloodCD takes them down by server time. resetLife returns all this to its
 * first state for the next login.
 */
#include "assets/sound/sound_mgr.h"
#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/numbers.h"
#include "core/web_param.h"
#include "hud/main/medicine.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_botton_center_panel.h"
#include "hud/panels/main_red_scene_panel.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_utils.h"
#include "net/messages/msg_action.h"
#include "net/tcp_processor.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr float LOW_LIFE = 0.25f;
constexpr int COOL_DOWN_TICK = 100;
/// After a change of server or of map the bag may not be known yet, and would look empty.
constexpr double SETTLING_TIME = 3000;
constexpr double PURCHASE_INTERVAL = MS_PER_HOUR;

/// A hero whose maximum is not known yet counts as unhurt.
float lifeRatio(PlayerInfo& hero) {
    const int64_t maximum = hero.life();
    return maximum > 0 ? static_cast<float>(hero.serverlife()) / static_cast<float>(maximum) : 1;
}

}  // namespace

void WorldLogic::checkAutoBuyDedic() {
    if (!GameMain::isLoginOK) return showLowLife(false);
    const float ratio = lifeRatio(*GameMain::playerInfo);
    // Of a maximum of 1000, a life of 249 warns and 250 does not. With the medicine ratio at 0.9,
    // 899 goes on to the remedies and 900 stops at the next line.
    showLowLife(ratio < LOW_LIFE);
    if (ratio >= AUTO_USE_MEDICINE_RATE) return;
    // A hero lying dead drinks nothing: the server refuses his pill and his life bank, and starts their counts anew.
    if (StatusLogic::heroHas(StatusCellInfo::STATUS_DIE)) return;

    // Bank, purchase and pill each have their own conditions, so one check may set off all three.
    if (lifeBankCD_ <= 0 && GameMain::playerInfo->userLifeBank() >= 1) MsgAction::QueryBankLife();
    if (SystemSetLogic::instance && SystemSetLogic::instance->isAutoBuyDrug) buyMedicine();
    // Unlike the bank, a pill is not taken during STATUS_FIGHT or while isRemoted() holds.
    if (medicCD_ <= 0 && !WebParam::isRemoted() && !StatusLogic::heroHas(StatusCellInfo::STATUS_FIGHT)) useMedicine();
}

void WorldLogic::showLowLife(bool isLow) {
    if (isLow) {
        UIMgr::OpenPanel<MainRedScenePanel>(GameFunID::RED_SCENE_PANEL);
        // The flag keeps the last state, so the sound marks only the start of a spell: ratios of
        // 0.2, 0.1, 0.5 and 0.2 sound it at the first and the fourth.
        if (!hasPlaySound_) SoundMgr::instance->Play("heartbeat");
    } else if (const auto warning = UIMgr::GetPanelByType<MainRedScenePanel>(GameFunID::RED_SCENE_PANEL)) {
        warning->ClosePanel();
    }
    hasPlaySound_ = isLow;
}

void WorldLogic::buyMedicine() {
    const uint32_t type = Medicine::bestType();
    // Only the best type counts as stock; weaker pills in the bag do not hold back a purchase.
    if (!ItemLogic::instance || ItemLogic::instance->CheckItemCountInPackage(type) > 0) return;
    const Ref<Row> pill = ItemUtils::GetItemData(type);
    const uint32_t amount = pill ? Medicine::affordable(pill) : 0;
    if (amount == 0 || !mayBuyNow()) return;
    ItemLogic::instance->BuyItem(type, amount, Medicine::priceOf(pill));
    // Noted when the order goes out, not when pills arrive, so an order that fails also waits out
    // the interval.
    lastBuyBloodServerTime_ = timerMgr->serverTime();
}

bool WorldLogic::mayBuyNow() const {
    const double now = timerMgr->serverTime();
    if (now < WebParam::lastCrossserverTagChangeTime() + SETTLING_TIME) return false;
    if (GameMain::server->pause() || now < GameMain::server->LastPauseTime() + SETTLING_TIME) return false;
    return !lastBuyBloodServerTime_ || now - *lastBuyBloodServerTime_ > PURCHASE_INTERVAL;
}

void WorldLogic::useMedicine() {
    if (const Ref<ItemInfo> pill = Medicine::bestInBag()) MsgItem::useItem(pill->id, GameMain::heroId(), 0);
}

float WorldLogic::medicCD() {
    return Instance ? static_cast<float>(Instance->medicCD_) / MS_PER_SECOND : 0;
}

void WorldLogic::OnBloodCD(const ActionInfo& action) {
    // Set together with the counts, or the first tick would also take off time from before this
    // message.
    lastCheckBloodCD_ = timerMgr->serverTime();
    medicCD_ = static_cast<int>(action.param1 * MS_PER_SECOND);
    lifeBankCD_ = static_cast<int>(action.param2 * MS_PER_SECOND);
    checkAutoBuyDedic();
    // A later message only replaces the counts; the timer already running goes on.
    if (!checkBloodCDTimer_.pending())
        checkBloodCDTimer_.setInterval({this, &WorldLogic::checkBloodCD}, COOL_DOWN_TICK);
}

void WorldLogic::checkBloodCD() {
    const double now = timerMgr->serverTime();
    // The time really passed is taken off, not the nominal tick: after a delay of 250 ms a count
    // of 1000 becomes 750.
    const int elapsed = truncateTo(now - std::exchange(lastCheckBloodCD_, now));
    lifeBankCD_ = std::max(lifeBankCD_ - elapsed, 0);
    medicCD_ = std::max(medicCD_ - elapsed, 0);
    // Repeating the check while a count is at zero lets a pill held back by a fight be taken soon
    // after the fight ends.
    if (lifeBankCD_ == 0 || medicCD_ == 0) checkAutoBuyDedic();
    if (isOpen(bottonCenterPanel)) bottonCenterPanel->UpdateUsePillCdUI();
}

void WorldLogic::resetLife() {
    showLowLife(false);
    lifeBankCD_ = medicCD_ = 0;
    checkBloodCDTimer_.clear();
    // With no purchase on record, mayBuyNow does not make the next login wait out the hour.
    lastBuyBloodServerTime_.reset();
}

}  // namespace jade
