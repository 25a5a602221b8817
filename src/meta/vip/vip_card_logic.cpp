/*
 * Keeps the state of the three VIP cards in step with the server. Two routed messages bring it in:
 * one reports a card's date, the other a bit mask of rewards taken. Both write into cardStatus,
 * from which ownership, reward status and the red points are worked out on demand. While a card is
 * owned, a timer ticks every second, asks again once a monthly card has passed its end, and
 * redraws the open panel. initLogin must fill cardStatus before reports are accepted, and a
 * relogin empties it.
 */
#include "meta/vip/vip_card_logic.h"

#include <cmath>

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "hud/settings/system_set_logic.h"
#include "meta/vip/vip_attribute.h"
#include "meta/vip/vip_card_panel.h"
#include "meta/vip/vip_card_strings.h"
#include "meta/welfare/pray_dialog.h"
#include "meta/welfare/pray_logic.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int CARD_COUNT = 3;
constexpr int SUB_REWARDS_STATUS = 3;
constexpr double DAY_MS = 24.0 * 60 * 60 * 1000;

Ref<VipCardPanel> openPanel() {
    return UIMgr::GetOpenedUI<VipCardPanel>(GameFunID::WELFARE_HALL_CARD);
}

// Decides how a report's value is read: as an end date for these two types, as a purchase time for
// the golden card.
bool isMonthly(int cardType) {
    return cardType == VipCardLogic::VIP_SILVER_CARD || cardType == VipCardLogic::VIP_BIG_CARD;
}

/// The start of a "yyMMdd" day, as every date of the cards is compared.
double dayStart(std::string_view yyMMdd) {
    return TimeUtils::MillSecondByTimeString(yyMMdd, TimeUtils::FORMAT_YYMMDD);
}

// Cuts the server clock down to its day through the same format as the end dates, so that both
// sides of a comparison are starts of days.
double today() {
    return dayStart(GameMain::timerMgr->serverDateTime().format(TimeUtils::FORMAT_YYMMDD));
}

/// A monthly card's end date, or nothing for a value that is no "yyMMdd" date; 0 stands for none.
std::optional<double> endDateOf(int64_t value) {
    if (value == 0) return 0.0;
    const std::string text = toText(value);
    // Exactly six digits are accepted: 90101 has five and is refused, as is a negative number.
    if (value < 0 || text.size() != 6) return std::nullopt;
    try {
        return dayStart(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void VipCardLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_VIPCARDINFO, {this, &VipCardLogic::onVipCardInfo});
    MsgAction::route(MsgAction::ACTION_VIP_CARD, {this, &VipCardLogic::onVipAction});
    vipAttribute = make<VipAttribute>();
    DialogUtils::RegisterPanel<VipCardPanel>(GameFunID::WELFARE_HALL_CARD);
}

void VipCardLogic::initLogin() {
    // Until this runs the list is empty, so HasCard is false for every type, GetVipCardStatus
    // gives -1 and reports are dropped.
    cardStatus.assign(CARD_COUNT, CardStatus{});
}

void VipCardLogic::LoginOK() {
    QueryVipCardInfo();
    QueryCardRewardsStatus();
}

void VipCardLogic::onRelogin() {
    cardStatus.clear();
    removeVipcardCheckingTimer();
    silverCardIndate = -1;
    BigCardIndate = -1;
    alreadyOpen = false;
    curConfirmBuyCardType = 0;
    // A new, empty attribute drops the golden card's bonus until the next login's report adds it
    // again.
    vipAttribute = make<VipAttribute>();
}

bool VipCardLogic::HasCard(int cardType) const {
    if (cardType < 0 || cardType >= static_cast<int>(cardStatus.size())) return false;
    const CardStatus& card = cardStatus[static_cast<size_t>(cardType)];
    if (!card.isActive) return false;  // a report that the card is not in force outweighs the times it left behind
    // The clock is read on each call, so a monthly card stops counting at its end even while
    // isActive is still set.
    if (isMonthly(cardType)) return GameMain::timerMgr->serverTime() < card.endTime;
    return card.buyTime > 0;
}

int VipCardLogic::GetVipCardStatus(int cardType) const {
    if (cardType < 0 || cardType >= static_cast<int>(cardStatus.size())) return -1;
    if (!HasCard(cardType)) return STATUS_NONE;
    return cardStatus[static_cast<size_t>(cardType)].hasGain ? STATUS_GAINED : STATUS_CAN_GAIN;
}

// One waiting reward is enough, whether or not the tab was opened. Otherwise the notice is an
// invitation to buy, and owning a single card or opening the tab ends it. With an empty list only
// alreadyOpen decides.
bool VipCardLogic::NeedNotice() const {
    bool anyOwned = false;
    for (int type = 0; type < static_cast<int>(cardStatus.size()); ++type) {
        const int status = GetVipCardStatus(type);
        if (status == STATUS_CAN_GAIN) return true;
        anyOwned |= status != STATUS_NONE;
    }
    return !alreadyOpen && !anyOwned;
}

void VipCardLogic::setNeedNotice(bool isNeed) {
    if (!isNeed) return;
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) hall->UpdateVipCardNotice();
    if (PrayLogic::instance) PrayLogic::instance->UpdateIconNotice();
}

void VipCardLogic::QueryVipCardInfo() {
    MsgAction::toQueryVipCardInfo();
}

void VipCardLogic::QueryCardRewardsStatus() {
    MsgAction::toQueryVipCardRewardsStatus();
}

void VipCardLogic::QueryGainCardReward(int cardType) {
    // A type outside the list has status -1 and sends nothing. The message carries the card's
    // number, so type 0 goes out as 1.
    if (GetVipCardStatus(cardType) == STATUS_CAN_GAIN) MsgAction::toGainVipCardReward(cardType + 1);
}

void VipCardLogic::QueryBuyVipCard(int cardType) {
    if (cardType < 0 || cardType >= static_cast<int>(cardStatus.size())) return;
    const int price = VIP_CARD_PRIZE[static_cast<size_t>(cardType)];
    if (!GameMain::playerInfo || GameMain::playerInfo->emoney() < static_cast<uint32_t>(price)) {
        MessageLogic::ShowErrorMessage(VipCardStrings::NOT_ENOUGH_EMONEY);
        return;
    }
    // The permanent card cannot be bought a second time; a monthly card may be bought again while
    // it is in force.
    if (cardType == VIP_GOLDEN_CARD && GetVipCardStatus(cardType) != STATUS_NONE) return;
    // Without the settings object, or with its confirmation switched off, the purchase is sent at
    // once.
    if (!SystemSetLogic::instance || !SystemSetLogic::instance->isTipsComfirmVipCard) {
        MsgAction::toBuyVipCard(cardType + 1);
        return;
    }
    // The box's answer says only whether to remind again, so the card it is about has to wait
    // here.
    curConfirmBuyCardType = cardType;
    MessageBox::instance()->Show(formatText(VipCardStrings::BUY_VIP_CARD_CONFIRM_MODEL, price,
                                            VipCardStrings::VIP_CARD_NAME[static_cast<size_t>(cardType)]),
                                 {this, &VipCardLogic::onConfirmBuy});
}

void VipCardLogic::onConfirmBuy(bool remindAgain) {
    SystemSetLogic::keepSwitch(&SystemSettings::SetTipsComfirmVipCard, remindAgain);
    MsgAction::toBuyVipCard(curConfirmBuyCardType + 1);
}

void VipCardLogic::onVipCardInfo(const ActionInfo& info) {
    OnVipCardInfo(static_cast<int32_t>(info.param1), info.param2);
}

void VipCardLogic::OnVipCardInfo(int32_t nCardType, int64_t returnTime) {
    const int type = nCardType - 1;
    if (type < 0 || type >= static_cast<int>(cardStatus.size())) {
        // With an empty list no login is in progress and the report is dropped silently; only a
        // number outside a filled list is worth a warning.
        if (!cardStatus.empty()) logWarning("VIP card report for no card: number {}", nCardType);
        return;
    }
    // The golden card's value is no date, so it skips the parsing and passes the check below with
    // 0. A bad date leaves before anything is changed.
    const std::optional<double> endDate = isMonthly(type) ? endDateOf(returnTime) : 0.0;
    if (!endDate) {
        logWarning("VIP card {} reported with an end date that is no yyMMdd: {}", nCardType, returnTime);
        return;
    }
    CardStatus& card = cardStatus[static_cast<size_t>(type)];
    const bool wasActive = card.isActive;
    const Ref<VipCardPanel> panel = openPanel();
    if (card.returnTime != static_cast<double>(returnTime) && panel) panel->RefreshButtonStatus();
    card.returnTime = static_cast<double>(returnTime);
    if (isMonthly(type)) {
        const double start = today();
        // -1 is what the panel takes for a card not in force.
        int daysLeft = -1;
        if (start < *endDate) {
            card.isActive = true;
            card.endTime = *endDate;
            // Both ends are day starts: two days before the end gives floor(2) + 1 = 3. On the end
            // date itself start is no longer below it, so the card is not in force.
            daysLeft = static_cast<int>(std::floor((*endDate - start) / DAY_MS)) + 1;
        } else {
            card.isActive = false;
        }
        (type == VIP_SILVER_CARD ? silverCardIndate : BigCardIndate) = daysLeft;
        if (panel) panel->RefreshCardsIndate();
    } else if (returnTime <= 0) {
        // buyTime keeps its old value here, which is why HasCard looks at isActive first.
        card.isActive = false;
        vipAttribute->removeVipCard(VIP_GOLDEN_CARD);
    } else {
        card.isActive = true;
        card.buyTime = static_cast<double>(returnTime);
        // Repeated reports are harmless to the sum, since a card already held is not added twice.
        vipAttribute->addVipCard(VIP_GOLDEN_CARD);
    }
    // A card that runs out takes the red points of its waiting reward with it; one bought lights them.
    if (card.isActive != wasActive) setNeedNotice(true);
    bool anyOwned = false;
    // Asks HasCard for each type instead of using this report alone, because another card may
    // still need the timer.
    for (int each = 0; each < CARD_COUNT; ++each) anyOwned |= HasCard(each);
    if (anyOwned)
        startVipcardCheckingTimer();
    else
        removeVipcardCheckingTimer();
    evtMgr->dispatch(CommonEvent::VIP_INFO_QUERY);
}

void VipCardLogic::onVipAction(const ActionInfo& info) {
    // The other sub-actions of this message are ignored here.
    if (info.param1 == SUB_REWARDS_STATUS) OnCardRewardStatus(info.param2);
}

void VipCardLogic::OnCardRewardStatus(int64_t cardRewardsStatus) {
    const auto low = static_cast<uint32_t>(cardRewardsStatus);
    bool changed = false;
    for (size_t i = 0; i < cardStatus.size(); ++i) {
        // Bit i belongs to card type i: a mask of 5 (binary 101) marks types 0 and 2 as taken and
        // type 1 as not.
        const bool taken = (low >> i & 1U) != 0;
        if (taken == cardStatus[i].hasGain) continue;
        cardStatus[i].hasGain = taken;
        changed = true;
    }
    if (changed) {
        if (const Ref<VipCardPanel> panel = openPanel()) panel->RefreshButtonStatus();
        evtMgr->dispatch(PlayerEvents::PLAYER_VIPCARD_CHANGE);
    }
    // Runs even when no bit changed, so every status report redraws the red points.
    setNeedNotice(true);
}

void VipCardLogic::startVipcardCheckingTimer() {
    // A timer already running keeps its rhythm; setting it anew on each report would push the next
    // tick back.
    if (!checkingTimer_.pending())
        checkingTimer_.setInterval({this, &VipCardLogic::onVipcardCheckingTimer}, CHECKING_TIMER_DURING);
}

void VipCardLogic::removeVipcardCheckingTimer() {
    checkingTimer_.clear();
}

void VipCardLogic::onVipcardCheckingTimer() {
    const double now = GameMain::timerMgr->serverTime();
    for (const int type : {VIP_SILVER_CARD, VIP_BIG_CARD}) {
        if (type >= static_cast<int>(cardStatus.size())) break;
        const CardStatus& card = cardStatus[static_cast<size_t>(type)];
        // isActive stays set until a new report clears it, so the question is repeated on each
        // tick until then. One query is enough for both cards, as it names no type.
        if (card.isActive && now >= card.endTime) {
            QueryVipCardInfo();
            break;
        }
    }
    if (const Ref<VipCardPanel> panel = openPanel()) {
        panel->RefreshCardsIndate();
        panel->RefreshButtonStatus();
    }
}

}  // namespace jade
