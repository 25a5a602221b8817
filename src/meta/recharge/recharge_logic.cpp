/*
 * Keeps the recharge state in step with the server and turns it into icons, bubbles and payments.
 * Queries go out at login, relogin and midnight; the replies come back through the routes set in
 * init, are stored in the public fields, and then drive the two notice methods that switch and
 * light the main-screen icons. The hasOpen and hasInit flags keep an icon from lighting up again
 * on each reply, and are cleared at login and midnight. The bubble listeners are added in LoginOK
 * and cancel themselves once they have no more to do.
 */
#include "meta/recharge/recharge_logic.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/panels/main_top_right_panel.h"
#include "items/logic/item_logic.h"
#include "meta/recharge/daily_charge_dialog.h"
#include "meta/recharge/first_charge_dialog.h"
#include "meta/recharge/first_charge_tips.h"
#include "meta/recharge/recharge_dialog.h"
#include "meta/recharge/recharge_string.h"
#include "meta/recharge/recharge_utils.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "startup/sdk/iapp_pay_platform.h"
#include "startup/sdk/platform_manager.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_events.h"

namespace jade {
namespace {

constexpr std::array DAILY_AMOUNTS{RechargeLogic::ONE_MONEY, RechargeLogic::TWO_MONEY, RechargeLogic::THREE_MONEY};
// One bit for each of the four gifts: (1 << 4) - 1 = 15. There are only three amounts above, so
// the fourth gift has a bit but no threshold.
constexpr int64_t ALL_DAILY_GIFTS = (1 << RechargeLogic::DAILYCHARGE_AWARD_COUNT) - 1;

/// What a payment hands to the pay way.
struct Product {
    std::string name;
    std::string goodsType;
    int amount = 1;
    int price = 0;
};

std::optional<Product> productOf(int goodsId) {
    if (WebParam::isAppleReviewVersion) {
        // The fixed goods are tried before the table: id 30 gives a price of 18 and 180 ingots.
        // Other ids fall through to the row lookup.
        for (const RechargeString::FixedGoods& fixed : {RechargeString::GOODS_18, RechargeString::GOODS_68}) {
            if (goodsId == fixed.id) return Product{fixed.name, "", fixed.ingots, fixed.price};
        }
    }
    const Ref<Row> row = RechargeUtils::GetGoodsData(goodsId);
    // An empty result lets GotoPay refuse the goods instead of charging for a blank product.
    if (!row) return std::nullopt;
    const int amount = MyJson::GetInt(row, "money_num");
    return Product{MyJson::GetString(row, "name"),
                   WebParam::isAppleReviewVersion ? "" : MyJson::GetString(row, "goods_type"), amount != 0 ? amount : 1,
                   MyJson::GetInt(row, "price")};
}

int64_t todayNumber() {
    // The date becomes one yyMMdd number, so two days compare as integers even across a month's
    // end: 240131 < 240201.
    return parseNumber<int64_t>(GameMain::timerMgr->serverDateTime().format(TimeUtils::FORMAT_YYMMDD));
}

// Both helpers skip a null icon, so callers can pass on whatever GetData returned.
void enable(const Ref<DistributeData>& icon, bool isEnable) {
    if (icon) icon->isEnable = isEnable;
}

void glow(const Ref<DistributeData>& icon, int funID, bool isShow) {
    if (icon) icon->SetEffectRemind(funID, isShow);
}

}  // namespace

void RechargeLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_VIPINFO, {this, &RechargeLogic::onVipAction});
    MsgAction::route(MsgAction::ACTION_FIRST_CHARGE, {this, &RechargeLogic::onFirstCharge});
    MsgAction::route(MsgAction::ACTION_DAILY_CHARGE, {this, &RechargeLogic::OnRechargeInfo});
    MsgAction::route(MsgAction::ACTION_RECHARGE_GIVE, {this, &RechargeLogic::onRechargeGive});
}

void RechargeLogic::LoginOK() {
    DialogUtils::Register<RechargeDialog>(GameFunID::SHOP_RECHARGE);
    DialogUtils::Register<FirstChargeDialog>(GameFunID::FIRST_CHARGE);
    DialogUtils::Register<DailyChargeDialog>(GameFunID::DAILY_CHARGE);
    QueryRechargeGive();
    QueryDailyChargeType();
    QueryVipInfo();
    // The flags are cleared before each notice runs; otherwise the notice would take the branch
    // for a dialog already opened and keep the icon dark.
    hasOpenDailyChargeUI = false;
    hasInitDailyChargeMainIcon = false;
    UpdateDailyChargeNotice();
    hasOpenFirstChargeUI = false;
    updateFirstChargeNotice();
    // Every login comes through here, and the bus keeps each listener it is given.
    while (evtMgr->cancel(CommonEvent::DIALOG_ONE_OPENED, this, &RechargeLogic::onDialogOpened)) {
    }
    while (evtMgr->cancel(CommonEvent::MAIN_TOP_RIGHT_PANEL_UNFOLD, this, &RechargeLogic::onMainTopRightPanelUnfold)) {
    }
    while (evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &RechargeLogic::onOpenTag)) {
    }
    evtMgr->listen(CommonEvent::DIALOG_ONE_OPENED, this, &RechargeLogic::onDialogOpened);
    evtMgr->listen(CommonEvent::MAIN_TOP_RIGHT_PANEL_UNFOLD, this, &RechargeLogic::onMainTopRightPanelUnfold);
    evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &RechargeLogic::onOpenTag);
    // Comes after the unfold listener is in place, and covers the panel that is already unfolded
    // and so may send no unfold event.
    checkOpenFirstChargeTips();
}

void RechargeLogic::MidNight() {
    // Yesterday's gifts and amount are dropped at once, so the icon does not wait for the reply to
    // the query below.
    dailychargetype = 0;
    hasgetmoney = 0;
    QueryDailyChargeType();
    hasOpenDailyChargeUI = false;
    // Clearing this lets initDailyChargeMainIcon compare the dates again, so a first recharge made
    // yesterday now opens the daily icon.
    hasInitDailyChargeMainIcon = false;
    UpdateDailyChargeNotice();
    hasOpenFirstChargeUI = false;
    updateFirstChargeNotice();
}

void RechargeLogic::onRelogin() {
    // Each bubble may be offered once more after a relogin; midnight leaves these flags alone.
    hasShowFirstChargeTips1 = false;
    hasShowFirstChargeTips2 = false;
    hasOpenFirstChargeTips = false;
    QueryFirstRecharge();
}

void RechargeLogic::QueryFirstRecharge() {
    MsgAction::QueryFirstRecharge(MSG_FIRST_RECHARGE);
}

void RechargeLogic::GainFirstRecharge() {
    // The request is sent only with four free slots. Nothing is marked as claimed here:
    // firstChargeType changes when the server reports it.
    if (ItemLogic::instance->CheckPackageCount(FIRST_AWARD_SLOTS, true, ItemLogic::TIPS_ALWAYS))
        MsgAction::QueryFirstRecharge(MSG_FIRST_GAINAWARD);
}

void RechargeLogic::QueryDailyChargeType() {
    MsgAction::QueryRecharge(MSG_DAILY_RECHARGE, 0);
}

void RechargeLogic::QueryRechargeGive() {
    MsgAction::QueryRechargeGive(MSG_RECHARGE_GIVE);
}

void RechargeLogic::QueryVipInfo() {
    MsgAction::QueryVipInfo();
}

void RechargeLogic::onVipAction(const ActionInfo& info) {
    OnVipInfo(info);
}

void RechargeLogic::OnVipInfo(const ActionInfo& info) {
    vipLevel = static_cast<int32_t>(info.param1);
    vipProgress = static_cast<int32_t>(info.param2);
    if (const Ref<RechargeDialog> dialog = UIMgr::GetOpenedDialog<RechargeDialog>(GameFunID::SHOP_RECHARGE))
        dialog->UpdateHeadPanel();
}

void RechargeLogic::onFirstCharge(const ActionInfo& info) {
    // The fields are stored before the event goes out, so its listeners read the new state.
    OnFirstRechargeInfo(info);
    evtMgr->dispatch(PlayerEvents::PLAYER_FRISTCHARGE, info);
}

void RechargeLogic::OnFirstRechargeInfo(const ActionInfo& info) {
    // param1 tells the replies apart: 1 carries the state and the day of the first recharge, 3
    // asks the client to open the dialog. Other values change nothing here.
    if (info.param1 == MSG_FIRST_RECHARGE) {
        firstChargeType = info.param2;
        gotFirstChargeTime = info.param3;
        updateFirstChargeNotice();
    } else if (info.param1 == MSG_FIRST_OPEN_DIALOG) {
        DialogUtils::OpenDialog(GameFunID::FIRST_CHARGE);
        const Ref<DistributeData> icon = DistributeLogic::GetData(GameFunID::FIRST_CHARGE);
        glow(icon, GameFunID::FIRST_CHARGE, true);
        enable(icon, true);
        DistributeLogic::NotifyChangeOpen();
    }
}

void RechargeLogic::OnRechargeInfo(const ActionInfo& info) {
    // The same message type carries other daily-charge actions; only the status report may
    // overwrite the two fields.
    if (info.param1 != MSG_DAILY_RECHARGE) return;
    dailychargetype = info.param2;
    hasgetmoney = info.param3;
    // Runs after both fields are stored, because the notice picks its branch from dailychargetype.
    UpdateDailyChargeNotice();
    if (const Ref<DailyChargeDialog> dialog = UIMgr::GetOpenedDialog<DailyChargeDialog>(GameFunID::DAILY_CHARGE))
        dialog->RefreshTab();
}

void RechargeLogic::onRechargeGive(const ActionInfo& info) {
    OnRechargeGive(static_cast<int32_t>(info.param1), static_cast<int32_t>(info.param2));
}

void RechargeLogic::OnRechargeGive(int32_t action, int32_t info) {
    // The whole mask is replaced, not merged, so the last reply decides which cells count as
    // bought.
    if (action == MSG_RECHARGE_GIVE) firstInfo = info;
}

void RechargeLogic::GotoPay(int goodsId) {
    const std::optional<Product> product = productOf(goodsId);
    if (!product) {
        // Paying for goods the table does not know would charge a price of nothing for a name of nothing.
        logWarning("购买商品id = {} 没有商品数据，不支付", goodsId);
        return;
    }
    logInfo("购买商品id = {}", goodsId);
    // The pay way comes from the configuration. The service way needs the hero and the price, the
    // channel way the price and the goods type. Ways 1 and 3 start no payment and show no message;
    // an unknown way tells the player that charging is not possible.
    switch (WebParam::channelPayWay) {
        case PAY_WAY_SERVICE:
            IAppPayPlatform::instance()->StartIAppPay(goodsId, GameMain::heroId(), product->price);
            break;
        case PAY_WAY_CHANNEL: PlatformManager::instance()->Pay(goodsId, product->price, product->goodsType); break;
        case 1:
        case 3: break;
        default: MessageLogic::ShowErrorMessage(SystemStrings::CANT_CHARGE);
    }
}

void RechargeLogic::TryRomoveFirstChargeMainIconRemind() {
    // Only the first opening since login or midnight redraws the icons; later ones return here.
    if (hasOpenFirstChargeUI) return;
    hasOpenFirstChargeUI = true;
    updateFirstChargeNotice();
}

void RechargeLogic::TryRomoveDailyChargeMainIconRemind() {
    if (hasOpenDailyChargeUI) return;
    hasOpenDailyChargeUI = true;
    UpdateDailyChargeNotice();
}

int RechargeLogic::GetGainStatus(int type) const {
    // The shift binds tighter than the &, so this reads bit `type`: with dailychargetype 5, gifts
    // 0 and 2 give 1 and gift 1 gives 0. The range test comes first because shifting a 64-bit
    // value by 64 or more is undefined.
    return type >= 0 && type < 64 && (dailychargetype >> type & 1) != 0 ? 1 : 0;
}

bool RechargeLogic::checkIsReach(int type) const {
    // An amount of 300 reaches types 0 and 1 but not 2, which needs 980. A type outside 0 to 2 is
    // never reached, which includes the fourth gift.
    return type >= 0 && type < static_cast<int>(DAILY_AMOUNTS.size()) &&
           hasgetmoney >= DAILY_AMOUNTS[static_cast<size_t>(type)];
}

bool RechargeLogic::CheckIsFirstRecharge(int index) const {
    // Cells count from 1 and bits from 0: firstInfo 5 means that cells 1 and 3 were bought, so
    // cell 2 gives true. An index outside 1 to 32 counts as never bought. The unsigned cast keeps
    // the sign bit of cell 32 from spreading in the shift.
    return index < 1 || index > 32 || (static_cast<uint32_t>(firstInfo) >> (index - 1) & 1U) == 0;
}

void RechargeLogic::updateFirstChargeNotice() {
    const Ref<DistributeData> first = DistributeLogic::GetData(GameFunID::FIRST_CHARGE);
    const Ref<DistributeData> recharge = DistributeLogic::GetData(GameFunID::SHOP_RECHARGE);
    const bool firstShown = first && first->isEnable;
    // Until the server has reported, the icons stay as the gate set them.
    if (firstChargeType < 0) return;
    if (firstChargeType == 1) {
        // After a relogin the gate shows the recharge icon too.
        if (firstShown && !(recharge && recharge->isEnable)) return;
        enable(first, true);
        enable(recharge, false);
        glow(first, GameFunID::FIRST_CHARGE, true);
        DistributeLogic::NotifyChangeOpen();
    } else if (firstChargeType >= 2) {
        // The swap to the recharge icon is done once; when the first-recharge icon is already
        // hidden there is nothing to announce.
        if (!firstShown) return;
        glow(first, GameFunID::FIRST_CHARGE, false);
        enable(first, false);
        enable(recharge, true);
        DistributeLogic::NotifyChangeOpen();
    } else if (hasOpenFirstChargeUI) {
        // Nobody has recharged yet but the dialog was seen: only the glow goes out, no icon
        // appears or vanishes, so a notice for this one icon is enough.
        glow(first, GameFunID::FIRST_CHARGE, false);
        DistributeLogic::NotifyChangeOne(GameFunID::FIRST_CHARGE);
    } else {
        // The two icons take turns: before the first recharge its own icon stands in for the
        // recharge icon.
        enable(recharge, false);
        enable(first, true);
        glow(first, GameFunID::FIRST_CHARGE, true);
        DistributeLogic::NotifyChangeOpen();
    }
}

void RechargeLogic::UpdateDailyChargeNotice() {
    const Ref<DistributeData> icon = DistributeLogic::GetData(GameFunID::DAILY_CHARGE);
    // The mask ignores bits above the fourth. With 11 (binary 1011) gift 2 is still open and the
    // icon stays; 15 hides it.
    if ((dailychargetype & ALL_DAILY_GIFTS) == ALL_DAILY_GIFTS) {
        glow(icon, GameFunID::DAILY_CHARGE, false);
        enable(icon, false);
        DistributeLogic::NotifyChangeOpen();
    } else if (hasOpenDailyChargeUI) {
        glow(icon, GameFunID::DAILY_CHARGE, false);
        DistributeLogic::NotifyChangeOne(GameFunID::DAILY_CHARGE);
    } else {
        initDailyChargeMainIcon();
    }
    if (const Ref<DailyChargeDialog> dialog = UIMgr::GetOpenedDialog<DailyChargeDialog>(GameFunID::DAILY_CHARGE))
        dialog->ChangeLabelText();
}

void RechargeLogic::initDailyChargeMainIcon() {
    // Runs once per login or midnight, so the replies that call UpdateDailyChargeNotice in between
    // do not light the icon again.
    if (hasInitDailyChargeMainIcon || WebParam::isAppleReviewVersion) return;
    hasInitDailyChargeMainIcon = true;
    const Ref<DistributeData> icon = DistributeLogic::GetData(GameFunID::DAILY_CHARGE);
    enable(icon, false);
    // From the day after the first recharge.
    if (gotFirstChargeTime != 0 && gotFirstChargeTime < todayNumber()) enable(icon, true);
    glow(icon, GameFunID::DAILY_CHARGE, true);
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, GameFunID::DAILY_CHARGE);
}

void RechargeLogic::checkOpenFirstChargeTips() {
    const Ref<MainTopRightPanel>& panel = WorldLogic::topRightPanel;
    // With the panel already unfolded, the bubble waits for the gate's delayed check instead, and
    // onDelayCheckLoginOK then acts as if the panel had just unfolded.
    if (panel && panel->isOpened && panel->IsUnfold())
        evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                       &RechargeLogic::onDelayCheckLoginOK);
}

void RechargeLogic::onDelayCheckLoginOK(bool) {
    onMainTopRightPanelUnfold(true);
}

void RechargeLogic::onMainTopRightPanelUnfold(bool isUnfold) {
    // Whichever comes first, the delayed check or a real change of the panel, ends the wait, so
    // the check cannot offer a bubble a second time.
    evtMgr->cancel(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &RechargeLogic::onDelayCheckLoginOK);
    if (bothTipsShown()) {
        evtMgr->cancel(CommonEvent::MAIN_TOP_RIGHT_PANEL_UNFOLD, this, &RechargeLogic::onMainTopRightPanelUnfold);
        return;
    }
    if (!isUnfold) return FirstChargeTips::TryClose();
    if (!DistributeLogic::IsOpen(GameFunID::FIRST_CHARGE)) return;
    // The state picks the bubble: 1 offers the claim, 0 the recharge. Each flag is set before
    // showing, so folding and unfolding the panel does not repeat a bubble, and a dialog already
    // opened suppresses both.
    if (firstChargeType == 1 && !hasOpenFirstChargeUI && !hasShowFirstChargeTips2) {
        hasShowFirstChargeTips2 = true;
        FirstChargeTips::instance()->Show(FirstChargeTips::KIND_CLAIM);
    } else if (firstChargeType == 0 && !hasOpenFirstChargeUI && !hasShowFirstChargeTips1) {
        hasShowFirstChargeTips1 = true;
        FirstChargeTips::instance()->Show(FirstChargeTips::KIND_RECHARGE);
    }
}

void RechargeLogic::onOpenTag(int funID) {
    if (funID == GameFunID::FIRST_CHARGE) FirstChargeTips::instance()->Show(FirstChargeTips::KIND_RECHARGE);
    // Once the first-recharge icon is open this listener has done its work; LoginOK adds it again.
    if (DistributeLogic::IsOpen(GameFunID::FIRST_CHARGE))
        evtMgr->cancel(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &RechargeLogic::onOpenTag);
}

void RechargeLogic::onDialogOpened(int) {
    if (!bothTipsShown()) return FirstChargeTips::TryClose();
    evtMgr->cancel(CommonEvent::DIALOG_ONE_OPENED, this, &RechargeLogic::onDialogOpened);
}

}  // namespace jade
