#include "combat/fighters/reborn_panel.h"

#include <algorithm>

#include "combat/status/status_logic.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

/// The kinds of revive request.
enum Revival { ON_THE_SPOT = 1, AT_THE_POINT = 2 };

constexpr uint32_t REVIVE_ITEM = 95000217;
constexpr auto INGOT_SPRITE = "ingot", BOUND_INGOT_SPRITE = "gem";
constexpr int SECOND = 1000;

bool isDead() {
    return StatusLogic::heroHas(StatusTypes::STATUS_DIE);
}

bool canPay() {
    const PlayerInfo& hero = *GameMain::playerInfo;
    return ItemLogic::instance->CheckItemCountInPackage(REVIVE_ITEM) != 0 ||
           std::max(hero.emoney(), hero.emoney2()) >= RebornPanel::rebornCostMoney;
}

void riseAtThePoint() {
    if (isDead()) MsgAction::QuickReborn(AT_THE_POINT);
}

void riseByItself() {
    MessageLogic::ShowErrorMessage(SystemStrings::REBORN_AUTO_TIPS);
    MsgAction::QuickReborn(ON_THE_SPOT);
}

}  // namespace

void RebornPanel::init() {
    disposesOnClose = true;
    coversModels = true;
    // The dead hero's choice, with its count-down: a notice of the death that a mode opens after it, as the
    // dreamland's with its mask, hid both buttons until the wait had revived him.
    staysAboveDialogs = true;
}

void RebornPanel::Show(const std::string& killerName, const std::string&, int type, int autoRebornTime, int punishTime,
                       bool isAutoReborn) {
    if (risesByItself(type)) return;
    if (!killerName.empty()) killerName_ = killerName;
    canRebornInWild_ = type == REBORN_ANYWHERE;
    autoRebornSeconds_ = autoRebornTime;
    punishSeconds_ = punishTime;
    isAutoReborn_ = isAutoReborn;
    isOpened ? onOpened() : Open();
}

bool RebornPanel::risesByItself(int type) {
    if (type != REBORN_ANYWHERE || !SystemSetLogic::instance->isAutoRebirth || !isDead()) return false;
    if (!canPay()) {
        // A death comes with both the killer's notice and the revival times; the shortage is told once.
        if (!shortageTold_) MessageLogic::ShowErrorMessage(SystemStrings::MONEY_NOT_ENOUGH);
        shortageTold_ = true;
        return false;
    }
    delayAutoRebornTimer_.setTimeout({this, [] { riseByItself(); }}, SECOND);
    return true;
}

void RebornPanel::onUIReady() {
    fields->btnBackReborn->onClick.connect(this, &RebornPanel::onBackRebornClick);
    fields->btnRebornInWild->onClick.connect(this, &RebornPanel::onRebornInWildClick);
    luaOnUIReadyUpdate_(funID);
}

void RebornPanel::onOpened() {
    update();
    countDown_.clear();
    if (autoRebornSeconds_ > 0 || punishSeconds_ > 0) {
        countDown_.setInterval({this, [this] { intervalHandler(1); }}, SECOND);
        intervalHandler(0);
    }
    luaOnOpenedUpdate_();
}

void RebornPanel::onAbandoned() {
    // Only a layout that failed to load leaves the panel ready to load again. The wait is the only way back that
    // needs no tap, and without the panel nothing would count it: the hero would lie dead for good.
    if (state != UIState::INIT || !isAutoReborn_ || (autoRebornSeconds_ <= 0 && punishSeconds_ <= 0)) return;
    countDown_.setTimeout({this, [] { riseAtThePoint(); }}, (punishSeconds_ + autoRebornSeconds_) * SECOND);
}

void RebornPanel::update() {
    fields->txtContent->setText(killedText());
    fields->txtRebornInWildCost->setText(toText(rebornCostMoney));
    // Either kind of ingots revives here and the bound ones go first: the price names the kind that will be taken.
    const bool paysBound = GameMain::playerInfo->emoney2() >= rebornCostMoney;
    fields->imgRebornInWildCost->setSpriteName(paysBound ? BOUND_INGOT_SPRITE : INGOT_SPRITE);
    fields->txtBackRebornCountDown->setText("");
    fields->btnBackReborn->setInteractable(true);
    fields->rebornInWildObject->setActive(canRebornInWild_);
    fields->btnList->Reposition();
}

std::string RebornPanel::killedText() const {
    using BattleFieldStrings::BATTLE_FIELD_STRINGS;
    const BattleFieldLogic* battleField = BattleFieldLogic::instance.get();
    if (!battleField || !MapLogic::instance) return formatText(SystemStrings::KILLED_STRING, killerName_);
    const int32_t xianqi = battleField->Xianqi();
    if (battleField->IsInMap()) {
        // The last death's qi comes as -1, used up: what is left of it is nothing.
        const int32_t left = std::max(xianqi, 0);
        const char* colour = left == FULL_XIANQI ? "6bff1b" : left == 0 ? "ff3838" : "bdd6ea";
        return formatText(BATTLE_FIELD_STRINGS[18], killerName_, colour, left);
    }
    if (MapLogic::instance->lastMapId() == BattleFieldConst::BATTLE_FIELD_MAPID && xianqi == 0 &&
        battleField->FellThere()) {
        return formatText(BATTLE_FIELD_STRINGS[26], killerName_);
    }
    return formatText(SystemStrings::KILLED_STRING, killerName_);
}

/// Each time shows before it is counted down.
void RebornPanel::intervalHandler(int secondsPassed) {
    if (punishSeconds_ > 0) {
        fields->btnBackReborn->setInteractable(false);
        fields->txtBackRebornCountDown->setText(formatText(SystemStrings::REBORN_PANEL_PUNISH_MODEL, punishSeconds_));
        punishSeconds_ -= secondsPassed;
        if (punishSeconds_ > 0) return;
    }
    if (autoRebornSeconds_ <= 0) {
        if (isAutoReborn_) MsgAction::QuickReborn(AT_THE_POINT);
        return Close();
    }
    fields->btnBackReborn->setInteractable(true);
    fields->txtBackRebornCountDown->setText(
        formatText(SystemStrings::REBORN_PANEL_AUTO_REBORN_MODEL, autoRebornSeconds_));
    autoRebornSeconds_ -= secondsPassed;
}

void RebornPanel::onBackRebornClick() {
    riseAtThePoint();
    Close();
}

void RebornPanel::onRebornInWildClick() {
    if (!isDead()) return;
    if (canPay()) {
        MsgAction::QuickReborn(ON_THE_SPOT);
        return Close();
    }
    if (onLuaRebornInWild_.ask(false)) return;
    // The recharge it leads to is for rising here: it comes over the panel, which waits under it with its count.
    EmoneyShortageDialog::Instance()->onComfirmClickHandler = {this, [this] { staysAboveDialogs = false; }};
    EmoneyShortageDialog::Instance()->Open();
}

}  // namespace jade
