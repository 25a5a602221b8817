/*
 * Runs the client side of the lottery wheels between the server, the scripts and the wheel
 * dialogs. Login fills the wheel list from the table and routes each wheel's action id here, and
 * that has to come before the icon checks, which walk that list. Requests pass a table check, and
 * some a bag check, before they are sent. Replies come back through OnTurnTableAction,
 * OnTurnTableRecord and onLuckyList, which store counts or gather lists and then refresh the open
 * dialogs of the shown wheel, funId. Count and record replies also recompute the icon reminders,
 * since a tier may have become claimable.
 */
#include "meta/wheels/turn_table_logic.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "meta/wheels/turn_table_dialogs.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "net/messages/msg_utils.h"
#include "net/messages/util_records.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"

namespace jade {
namespace {

/// Free bag places that a single spin, a spin of a series and a tier claim need.
constexpr int ONE_SPIN_PLACES = 1, SERIES_SPIN_PLACES = 6, CLAIM_PLACES = 3, GIFT_PLACES = 1;
// Milliseconds between an item change and the recount of the coupons.
constexpr int COUPON_RECHECK_MS = 1000;

// Passes when there is no ItemLogic to ask, so a missing bag never blocks a request on this side.
bool bagHasRoom(int places) {
    return !ItemLogic::instance || ItemLogic::instance->CheckPackageCount(places, true, ItemLogic::TIPS_ALWAYS);
}

// Drops the last four digits, hour and minute, so days are counted from midnight: 2403151230
// becomes 2403150000.
int64_t toDay(int64_t yyMMddHHmm) {
    return yyMMddHHmm - yyMMddHHmm % 10000;
}

// Takes the lower half of a 64-bit parameter as a signed number: 5 stays 5, and 0xffffffff becomes
// -1.
int32_t low32(int64_t value) {
    return static_cast<int32_t>(value & 0xffffffff);
}

/// The open wheel dialogs of a wheel, of either kind.
std::vector<Ref<TurnTableDialogBase>> openDialogs(int funId) {
    std::vector<Ref<TurnTableDialogBase>> open;
    // One dialog object serves several wheels of its family, so each candidate must also be
    // showing this wheel now.
    for (const Ref<TurnTableDialogBase>& dialog :
         {Ref<TurnTableDialogBase>(UIMgr::GetOpenedDialog<TurnTableNormalDialog>(funId)),
          Ref<TurnTableDialogBase>(UIMgr::GetOpenedDialog<TurnTableWithoutViewDialog>(funId))})
        if (dialog && dialog->funID == funId) open.push_back(dialog);
    return open;
}

void refreshDialogs(int funId, bool showPopup) {
    for (const Ref<TurnTableDialogBase>& dialog : openDialogs(funId)) dialog->UpdateDialog(showPopup);
}

}  // namespace

void TurnTableLogic::init() {
    instance = this;
    msgActionId.clear();
    turnTableFunId.clear();
    MsgString::route(MsgString::STRING_TURNTABLE_RECORD, {this, &TurnTableLogic::OnTurnTableRecord});
    // The server's dates may come before the hero's record.
    evtMgr->listen(CommonEvent::SERVER_INFO, this, &TurnTableLogic::onServerInfo);
}

// Runs at each login. initData appends to the id lists, so they have to be empty by then; init and
// onRelogin clear them.
void TurnTableLogic::initLogin() {
    // Listeners are added once: a relogin runs this again, and they must not deliver twice.
    if (!listening) {
        listening = true;
        evtMgr->listen(CommonEvent::DISTRIBUTE_OPEN_TAG, this, &TurnTableLogic::checkTurnTableOpen);
        evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this,
                       &TurnTableLogic::onLoginGateChecked);
        evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_MIDNIGHT_COMPLETED, this, &TurnTableLogic::checkIconOpen);
        evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &TurnTableLogic::onItemCountChange);
        evtMgr->listen(CommonEvent::EVT_MSG_LUCKYLIST_ACTION, this, &TurnTableLogic::onLuckyList);
    }
    initData();
}

void TurnTableLogic::initData() {
    for (const auto& [id, row] : TurnTableUtils::GetTurnTableData()) {
        const int action = MyJson::GetInt(row, "msgactionid");
        // The actor type picks the dialog class: 0 gets the plain wheel with tiers, any other
        // value the wheel with a model. OnTurnTableAction and onLuckyList make the same choice and
        // must stay in step with this one.
        if (MyJson::GetInt(row, "actortype") != TURNTABLE_TYPE_NOACTOR) {
            DialogUtils::Register<TurnTableWithoutViewDialog>(id);
        } else {
            DialogUtils::Register<TurnTableNormalDialog>(id);
        }
        turnTableFunId.push_back(id);
        msgActionId.push_back(action);
        MsgAction::routeWheel(id, action, {this, &TurnTableLogic::OnTurnTableAction});
    }
}

void TurnTableLogic::LoginOK() {
    isNeedNotice = true;
    recountCoupons();
}

void TurnTableLogic::initReConnect() {
    for (const auto& entry : turnTotalTimesByFunId) QueryTimesAndExchange(entry.first);
}

// Sets the flag without touching an icon. The lights change at the next UpdateIconNotice, which
// checkIconOpen calls once the midnight check completes.
void TurnTableLogic::MidNight() {
    isNeedNotice = true;
}

// Empties what belongs to the previous login, half-gathered lucky lists included, so that none of
// it mixes with the next hero's. The listening flag stays set, because the listeners remain
// registered.
void TurnTableLogic::onRelogin() {
    msgActionId.clear();
    turnTableFunId.clear();
    turnTotalTimesByFunId.clear();
    turnTotalLuckyByFunId.clear();
    exchangeOrAwardRecords.clear();
    cacheUser.clear();
    cacheAll.clear();
    hasTurnTableItem = false;
    isNeedNotice = true;
}

void TurnTableLogic::recountCoupons() {
    hasTurnTableItem = ItemLogic::instance && ItemLogic::instance->CheckItemCountInPackage(TURNTABLE_ITEM) != 0;
}

void TurnTableLogic::onItemCountChange(const Ref<ItemInfo>& item) {
    if (!isLoginOk() || !item) return;
    // The item's type id travels with the timer as its parameter, so the callback needs no item
    // object a second later. Changes of other items end at the comparison, before any count.
    timerMgr->setTimeout({this,
                          [this](TimerTask& task) {
                              if (task.param.empty() || fromValue<int>(task.param.front()) != TURNTABLE_ITEM) return;
                              recountCoupons();
                              UpdateIconNotice();
                          }},
                         COUPON_RECHECK_MS, {item->itemTypeId()});
}

void TurnTableLogic::onServerInfo(int64_t openServer, int64_t mixServer) {
    openServerTime = toDay(openServer);
    mixServerTime = toDay(mixServer);
}

int TurnTableLogic::daysSince(int64_t yyMMddHHmm) const {
    const double start = yyMMddHHmm == 0 ? 0 : TimeUtils::MillSecondByTimeString(toText(yyMMddHHmm), "yyMMddHHmm");
    const auto days = static_cast<float>((timerMgr->serverTime() - start) / 1000 / 3600 / 24);
    return static_cast<int>(std::ceil(days));
}

void TurnTableLogic::onLoginGateChecked(bool /*completed*/) {
    checkIconOpen();
}

void TurnTableLogic::checkIconOpen() {
    for (const int id : turnTableFunId) {
        const Ref<DistributeData> icon = DistributeLogic::GetData(toText(id));
        if (!icon) continue;
        // The icon is switched off first and back on only when both the gate and the period allow
        // it, so leaving the loop early at a closed gate leaves it off.
        icon->isEnable = false;
        if (!DistributeLogic::IsOpen(id)) continue;
        if (CheckIsInActivity(id, false)) {
            icon->isEnable = true;
            QueryTimesAndExchange(id);
        }
        // Comes after the period check so that it overrides an icon just switched on.
        if (WebParam::isAppleReviewVersion) icon->isEnable = false;
    }
    UpdateIconNotice();
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

// Handles a single id from the open-tag event. Ids that are not wheels are ignored without a
// dispatch.
void TurnTableLogic::checkTurnTableOpen(int id) {
    if (std::ranges::find(turnTableFunId, id) == turnTableFunId.end()) return;
    if (const Ref<DistributeData> icon = DistributeLogic::GetData(toText(id))) {
        icon->isEnable = false;
        if (CheckIsInActivity(id, false)) {
            icon->isEnable = true;
            QueryTimesAndExchange(id);
        }
    }
    evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_OPEN_ALL, std::nullopt);
}

void TurnTableLogic::UpdateIconNotice() {
    for (const int id : turnTableFunId) {
        if (!CheckIsInActivity(id, false)) continue;
        const Ref<DistributeData> icon = DistributeLogic::GetData(toText(id));
        if (!icon) continue;
        // The reminder is cleared before the conditions are tested, so a light whose reason has
        // gone does not linger.
        icon->SetEffectRemind(id, false);
        if (isNeedNotice || hasTurnTableItem || CheckNormalHasAward(id)) icon->SetEffectRemind(id, true);
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, id);
    }
}

bool TurnTableLogic::CheckIsInActivity(int id, bool needNotice) const {
    return luaCheckIsInActivity.ask(false, id, needNotice);
}

int64_t TurnTableLogic::GetSurplusTime(int id) const {
    return luaGetSurplusTime.ask(int64_t{0}, id);
}

// The tier table, the progress and the claimed flags are matched by position, and the loop stops
// at the shortest of the three. A tier that needs 10 with progress "12" and flag "0" counts as
// waiting; with flag "1" it does not. Wheels without records yet give false.
bool TurnTableLogic::CheckNormalHasAward(int id) const {
    const auto records = exchangeOrAwardRecords.find(id);
    if (records == exchangeOrAwardRecords.end() || records->second.size() < 2) return false;
    const std::vector<std::string>& progress = records->second[0];
    const std::vector<std::string>& claimed = records->second[1];
    if (progress.empty() || claimed.empty()) return false;
    const std::optional<TurnTableData> wheel = TurnTableData::GetTurnTableDataById(id);
    if (!wheel) return false;
    const std::vector<TurnTableAwardRow> tiers = TurnTableUtils::GetTurnTableAwardData(wheel->exchangeId);
    for (size_t k = 0; k < tiers.size() && k < progress.size() && k < claimed.size(); ++k) {
        // Unreadable text falls to the cautious side: progress counts as 0 and the flag as already
        // claimed.
        const int reached = tryParseNumber<int>(progress[k]).value_or(0);
        const int taken = tryParseNumber<int>(claimed[k]).value_or(1);
        if (reached >= tiers[k].needTimes && taken == 0) return true;
    }
    return false;
}

// Common exit for the wheel actions. An id without a table row sends nothing and gives false.
bool TurnTableLogic::send(int id, int act, int type) {
    if (!TurnTableUtils::IsTurnTableFunId(id)) return false;
    MsgAction::QueryStartTurnTable(id, act, type);
    return true;
}

void TurnTableLogic::QueryStart(int id, int type) {
    if (!TurnTableUtils::IsTurnTableFunId(id)) return;
    // A single spin needs 1 free place, any other type 6. When the bag is too full no request
    // leaves, so no reply will end the spin; the turning flag of the shown dialogs is dropped here
    // instead.
    if (!bagHasRoom(type == TYPE_ONE ? ONE_SPIN_PLACES : SERIES_SPIN_PLACES)) {
        for (const Ref<TurnTableDialogBase>& dialog : openDialogs(funId)) dialog->setIsTurnNow(false);
        return;
    }
    send(id, ACT_START, type);
}

void TurnTableLogic::QueryAward(int id) {
    send(id, ACT_AWARD, 0);
}

void TurnTableLogic::QueryMyRecord(int id) {
    send(id, ACT_QUERY_USER_RECORD, 0);
}

void TurnTableLogic::QueryAllRecords(int id) {
    send(id, ACT_QUERY_ALL_RECORDS, 0);
}

void TurnTableLogic::QueryTimesAndExchange(int id) {
    send(id, ACT_QUERY_TIMES_AND_EXCHANGE, 0);
}

void TurnTableLogic::QueryExchangeOrAward(int id, int tier) {
    // The wheel is tested before the bag, so an unknown id returns before the bag check and its
    // tips.
    if (!TurnTableUtils::IsTurnTableFunId(id) || !bagHasRoom(CLAIM_PLACES)) return;
    send(id, ACT_EXCHANGE_OR_AWARD, tier);
}

void TurnTableLogic::QueryGiftInfo(int id) {
    if (TurnTableUtils::IsTurnTableFunId(id)) MsgAction::QueryTurnTableGift(ACT_QUERY_BUY_GIFT_INFO, id);
}

void TurnTableLogic::QueryBuyGiftInfo(int id) {
    if (!TurnTableUtils::IsTurnTableFunId(id) || !bagHasRoom(GIFT_PLACES)) return;
    MsgAction::QueryTurnTableGift(ACT_QUERY_BUY_GIFT, id);
}

void TurnTableLogic::OnTurnTableAction(const ActionInfo& info) {
    // param1 carries the action, and the meaning of the other parameters depends on it.
    switch (info.param1) {
        case ACT_START: {
            const std::optional<TurnTableData> wheel = TurnTableData::GetTurnTableDataById(funId);
            if (!wheel) break;
            const Ref<TurnTableDialogBase> dialog =
                wheel->actorType != TURNTABLE_TYPE_NOACTOR
                    ? Ref<TurnTableDialogBase>(UIMgr::GetOpenedDialog<TurnTableWithoutViewDialog>(funId))
                    : Ref<TurnTableDialogBase>(UIMgr::GetOpenedDialog<TurnTableNormalDialog>(funId));
            // For a spin, param2 is the spin type and param3 the drawn sector.
            if (dialog && dialog->funID == funId) dialog->TurnItemTo(low32(info.param2), low32(info.param3));
            break;
        }
        // The prize reply is the one that asks the dialog for its popup; the count replies below
        // refresh it without one.
        case ACT_AWARD: refreshDialogs(funId, true); break;
        case ACT_QUERY_TIMES_AND_EXCHANGE: {
            // This reply names its wheel in param3, so the counts are stored under that id even
            // when another wheel is on screen.
            const int id = low32(info.param3);
            turnTotalTimesByFunId[id] = low32(info.param2);
            turnTotalLuckyByFunId[id] = low32(info.param4);
            refreshDialogs(funId, false);
            UpdateIconNotice();
            break;
        }
        case ACT_QUERY_BUY_GIFT_INFO:
        // The query and the purchase both answer with the count in param2, so a purchase needs no
        // second query.
        case ACT_QUERY_BUY_GIFT:
            buyGiftCount = low32(info.param2);
            refreshDialogs(funId, false);
            break;
        default:
            // Records and claims are the scripts' to show.
            luaOnTurnTableAction(info);
            break;
    }
}

// Reads for example "7|3-0|1-0" as wheel 7 with progress 3 and 0 and claimed flags 1 and 0.
void TurnTableLogic::OnTurnTableRecord(const std::string& text) {
    const std::vector<std::string> fields = split(text, '|');
    const std::optional<int> id = fields.empty() ? std::nullopt : tryParseNumber<int>(fields[0]);
    if (!id || fields.size() < 3) {
        logWarning("a wheel's exchange records read \"{}\"", text);
        if (!id) return;
    }
    const auto entries = [&](size_t index) {
        return index < fields.size() && !fields[index].empty() ? split(fields[index], '-') : std::vector<std::string>{};
    };
    // Text with an id but missing parts is still stored, with empty lists in their place, which
    // CheckNormalHasAward takes as nothing to claim.
    exchangeOrAwardRecords[*id] = {entries(1), entries(2)};
    refreshDialogs(funId, false);
    UpdateIconNotice();
}

void TurnTableLogic::onLuckyList(const LuckyListAction& info) {
    const std::optional<TurnTableData> wheel = TurnTableData::GetTurnTableDataById(funId);
    if (!wheel) return;
    // A negative lucky type in the table means the wheel has no such list, so it matches no
    // message.
    const bool own = wheel->userLucky >= 0 && info.type == wheel->userLucky;
    const bool all = wheel->allLucky >= 0 && info.type == wheel->allLucky;
    // A list may arrive in several chunks. They are appended until the one marked as finished,
    // then shown together and cleared, so the next list starts empty. Clearing happens even if the
    // dialog was closed meanwhile.
    const auto gather = [&](std::vector<LuckyListInfo>& cache, auto show) {
        cache.insert(cache.end(), info.list.begin(), info.list.end());
        if (!info.isFinish) return;
        show(cache);
        cache.clear();
    };
    if (wheel->actorType != TURNTABLE_TYPE_NOACTOR) {
        const Ref<TurnTableWithoutViewDialog> dialog = UIMgr::GetDialogByType<TurnTableWithoutViewDialog>(funId);
        if (!dialog) return;
        const auto showIn = [&](bool mine) {
            // The flag is captured by value because the parameter of showIn no longer exists when
            // the returned lambda runs.
            return [&, mine](const std::vector<LuckyListInfo>& list) {
                if (dialog->isOpened && dialog->funID == funId) dialog->UpdateLuckyList(list, mine);
            };
        };
        if (own) gather(cacheUser, showIn(true));
        if (all) gather(cacheAll, showIn(false));
        return;
    }
    const Ref<TurnTableNormalDialog> dialog = UIMgr::GetDialogByType<TurnTableNormalDialog>(funId);
    // The plain wheel shows no list of the hero's own, so chunks of that type are dropped here.
    if (!dialog || !all) return;
    gather(cacheAll, [&](const std::vector<LuckyListInfo>& list) {
        if (dialog->isOpened && dialog->funID == funId) dialog->UpdateLuckyList(list);
    });
}

}  // namespace jade
