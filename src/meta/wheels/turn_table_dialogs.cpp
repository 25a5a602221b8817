/*
 * Runs what the lottery wheels have in common: opening, paying, spinning, claiming and the lucky
 * lists. A spin goes from onStart, perhaps through a message box, to spin and requestSpin;
 * TurnItemTo then turns the pointer to the resulting sector, and onTurnDone claims the prize and
 * requests the next spin of a series. isTurnNow blocks new spins meanwhile, and awaitingAward
 * marks a requested spin whose prize is not yet claimed. Calls such as stopAngles, prizeOfCell and
 * buildExtra supply what differs between wheels, and Lua hooks run at the main stages.
 */
#include "meta/wheels/turn_table_dialogs.h"

#include <cmath>

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "engine/base/log.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/tips/item_tips.h"
#include "meta/welfare/welfare_support.h"
#include "meta/wheels/turn_table_logic.h"
#include "meta/wheels/turn_table_strings.h"
#include "net/messages/util_records.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/controls/sorted_arrangers.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tween.h"
#include "world/hero/player_info.h"

namespace jade {

namespace {

using namespace TurnTableStrings;

// Milliseconds: both the timer's interval and the divisor that turns the remaining time into
// seconds.
constexpr int SECOND = 1000;
constexpr int SERIES = 10;
constexpr float ONE_SPIN_SECONDS = 4, SERIES_SPIN_SECONDS = 0.2f;
constexpr float CELL_SCALE = 0.967f;
constexpr auto TITLE_TEXTURE = "turnTable/{0}";
constexpr auto COST_COLOUR = "F53914", HELD_COLOUR = "72F256";

TurnTableLogic& logic() {
    return *TurnTableLogic::instance;
}

std::optional<TurnTableData> wheelOf(int funId) {
    return TurnTableData::GetTurnTableDataById(funId);
}

// Gives 0 while there is no item logic, so the cost line can be drawn that early.
uint32_t held(int itemType) {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(itemType) : 0;
}

int64_t ingots() {
    return GameMain::playerInfo->emoney();
}

std::string couponName(int itemType) {
    return MyJson::GetString(ItemUtils::GetItemData(itemType), "name");
}

/// The row that names a prize: a virtual item's or an item's.
Ref<Row> prizeRow(int64_t id) {
    const int type = static_cast<int>(id);
    return VirtualitemUtils::IsSpecialID(type) ? VirtualitemUtils::GetVirtualitemData(type)
                                               : ItemUtils::GetItemData(type);
}

std::string qualityColour(const Ref<Row>& row) {
    const int grade = MyJson::GetInt(row, "color");
    const auto& colours = SystemConst::SYSTEM_COLOR_STRING;
    // A grade outside the table falls back to the first colour instead of making at() throw.
    return colours.at(grade >= 0 && static_cast<size_t>(grade) < colours.size() ? static_cast<size_t>(grade) : 0);
}

}  // namespace

// What both wheels share

void TurnTableDialogBase::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

void TurnTableDialogBase::onUIReady() {
    TurnTableDialogFields& f = *ui();
    // The hooks are looked up by name in the table that belongs to the concrete wheel, so each
    // wheel can have its own script.
    const std::string table = luaTable();
    onUIReadyUpdate = LuaHook(table + ".onUIReadyUpdate");
    onOpenedUpdate = LuaHook(table + ".onOpenedUpdate");
    updateDialog = LuaHook(table + ".UpdateDialog");
    onCloseUpdate = LuaHook(table + ".onCloseUpdate");
    onDisposeUpdate = LuaHook(table + ".onDisposeUpdate");
    f.btnClose->onClick.connect(this, &TurnTableDialogBase::CloseTurnTable);
    f.btnBuyGift->onClick.connect(this, &TurnTableDialogBase::onBuyGift);
    f.btnLuckDraw->onClick.connect(this, &TurnTableDialogBase::onStart);
    showTexture(*f.imgTitle, formatText(TITLE_TEXTURE, funID));
    for (int k = 0; k < prizeCells(); ++k) {
        const Ref<ItemRender> cell =
            itemRenderList.add(f.awardList->at(toText(k)), {.isOnlyTips = true, .isCircleColorBg = true}, CELL_SCALE);
        // Shown once a prize fills it.
        cell->displayObject()->setActive(false);
    }
    allInfoLabel = cloneLines(f.traAllInfo, f.gridAllInfo);
    f.imgMoneyType->node()->setActive(false);
    // Comes before the Lua hook, so the script finds the wheel's own widgets already built.
    buildExtra();
    onUIReadyUpdate(funID);
}

std::vector<Ref<Label>> TurnTableDialogBase::cloneLines(const Ref<Node>& container, const Ref<Grid>& grid) {
    // The line in the layout serves as a template: it is copied LUCKY_LINES times into the grid
    // and then hidden. Each copy is switched on explicitly, whatever state the template was in.
    const Ref<Node> line = container->at("txtInfo");
    std::vector<Ref<Label>> lines;
    for (int i = 0; i < LUCKY_LINES; ++i) {
        const Ref<Node> copy = line->clone(grid->node());
        copy->setActive(true);
        lines.push_back(copy->get<Label>());
    }
    line->setActive(false);
    grid->Reposition();
    return lines;
}

void TurnTableDialogBase::onOpened() {
    isTurnNow = false;
    logic().setIsNeedNotice(false);
    // The wheel is made the current one before the notice icon is updated and the queries go out.
    logic().setFunId(funID);
    logic().UpdateIconNotice();
    GameMain::evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &TurnTableDialogBase::onItemCountChange);
    TurnTableDialogFields& f = *ui();
    f.pointer->setLocalEulerAngles({0, 0, 0});
    logic().QueryGiftInfo(funID);
    logic().QueryMyRecord(funID);
    logic().QueryAllRecords(funID);
    // Drops a timer left from an earlier opening; otherwise two would run and only the newer could
    // be stopped.
    clearTimer();
    timerTask = GameMain::timerMgr->setInterval({this, &TurnTableDialogBase::showSurplusTime}, SECOND);
    hideLines(allInfoLabel);
    openExtra();
    showCost();
    // Outside the activity the countdown is replaced by the opening notice, and the timer started
    // above is stopped so that it cannot overwrite that text.
    if (!logic().CheckIsInActivity(funID, false)) {
        f.txtSurplusTime->setText(OPEN_TIME_NOTICE);
        clearTimer();
    } else {
        showSurplusTime();
    }
    if (const std::optional<TurnTableData> wheel = wheelOf(funID)) {
        for (size_t k = 0; k < itemRenderList.size(); ++k) {
            // A cell's position on the wheel need not be its prize's place in the list, so the
            // wheel maps one to the other. A negative result turns into a huge number in the cast
            // and is skipped by the size check.
            const auto prize = static_cast<size_t>(prizeOfCell(static_cast<int>(k)));
            if (prize >= wheel->itemsArr.size()) continue;
            std::optional<RenderData> reward = WelfareSupport::rewardOf(wheel->itemsArr[prize]);
            if (!reward) continue;
            reward->isCircleColorBg = true;
            itemRenderList.at(k)->setData(*reward);
            itemRenderList.at(k)->displayObject()->setActive(true);
        }
    }
    refreshExtra();
    onOpenedUpdate();
}

void TurnTableDialogBase::onItemCountChange(const Ref<ItemInfo>& item) {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    // Only the wheel's own coupon changes the cost line; other items passing through the bag are
    // ignored.
    if (wheel && item && item->itemTypeId() == wheel->needItem) showCost();
}

void TurnTableDialogBase::showCost() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || !ui()) return;
    // A wheel with a needed item shows that item's name and the number held; one without shows its
    // ingot cost and the ingots held.
    ui()->txtWasteItem->setText(
        wheel->needItem != 0
            ? formatText(COUNSUME_ITEM[0], COST_COLOUR, couponName(wheel->needItem), HELD_COLOUR, held(wheel->needItem))
            : formatText(COUNSUME_ITEM[1], COST_COLOUR, wheel->cost, HELD_COLOUR, ingots()));
}

void TurnTableDialogBase::showSurplusTime() {
    if (!ui()) return;
    const int64_t left = logic().GetSurplusTime(funID);
    // A negative remainder leaves the last text standing. Otherwise whole seconds are shown: 90500
    // ms gives 90.
    if (left >= 0) ui()->txtSurplusTime->setText(TimeUtils::TimeSecToString(left / SECOND));
}

void TurnTableDialogBase::onStart() {
    // Checked before the spinning flag, so a click outside the activity gets the notice even while
    // the pointer turns.
    if (!logic().CheckIsInActivity(funID, false)) return MessageLogic::ShowErrorMessage(OPEN_TIME_NOTICE);
    if (isTurnNow) return;
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel) return;
    // Sectors of an earlier series must go, or the popup would never see exactly ten.
    indexList.clear();
    const bool ten = ui()->toggleTen->value();
    const int spins = ten ? SERIES : 1;
    if (wheel->needItem != 0) {
        const int have = static_cast<int>(held(wheel->needItem));
        if (have >= spins) {
            if (!isNeedShowMsgBox) return spin(ten);
            return MessageBox3::instance()->Show2(formatText(STRING_START_NOTICE, spins, spins),
                                                  {this, &TurnTableDialogBase::confirmSpin});
        }
        // Here cost is the price of one coupon. With 7 held, ten spins and a cost of 20, the box
        // offers the 3 missing ones for 60 ingots. No purchase is sent separately: after the ingot
        // check the spin itself is requested.
        const int missing = spins - have;
        if (!isNeedShowNoticeBox) return confirmBuyCoupons(false);
        return MessageBox3::instance()->Show2(
            formatText(STRING_BUY_ITEM, wheel->cost * missing, missing, couponName(wheel->needItem)),
            {this, &TurnTableDialogBase::confirmBuyCoupons});
    }
    // Widened before multiplying, so a large cost times ten does not overflow an int.
    const int64_t price = int64_t{wheel->cost} * spins;
    if (ingots() < price) return EmoneyShortageDialog::Instance()->Open({}, 0);
    if (!isNeedShowMsgBox) return spin(ten);
    MessageBox3::instance()->Show2(formatText(STRING_START_MONEY_NOTICE, price, spins),
                                   {this, &TurnTableDialogBase::confirmSpin});
}

void TurnTableDialogBase::confirmSpin(bool remind) {
    isNeedShowMsgBox = remind;
    // The dialog may have been disposed or a spin started while the box was open, so both are
    // checked again.
    if (ui() && !isTurnNow) spin(ui()->toggleTen->value());
}

void TurnTableDialogBase::confirmBuyCoupons(bool remind) {
    // Called without the box too, with the flag already off.
    if (isNeedShowNoticeBox) isNeedShowNoticeBox = remind;
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || !ui() || isTurnNow) return;
    const bool ten = ui()->toggleTen->value();
    const int spins = ten ? SERIES : 1;
    // Counted again because the bag may have changed while the box was open. If enough coupons are
    // held by now, nothing is missing and the ingot check passes.
    const int missing = std::max(0, spins - static_cast<int>(held(wheel->needItem)));
    if (ingots() < int64_t{wheel->cost} * missing) return EmoneyShortageDialog::Instance()->Open({}, 0);
    spin(ten);
}

void TurnTableDialogBase::spin(bool ten) {
    tweenIndex = 0;
    // Must be set before requestSpin, which takes a cleared flag after the query to mean that the
    // spin was refused.
    isTurnNow = true;
    tweenCount = ten ? SERIES : 1;
    requestSpin(ten ? TurnTableLogic::TYPE_TEN : TurnTableLogic::TYPE_ONE);
}

void TurnTableDialogBase::requestSpin(int type) {
    // Set before the query, so that closing the dialog while the result is on its way still claims
    // the prize.
    awaitingAward = true;
    logic().QueryStart(funID, type);
    // The bag check refuses the spin by clearing the flag.
    if (!isTurnNow) awaitingAward = false;
}

// Sectors count from 1. One out of range is logged and moved to the nearest end, so the pointer
// still turns and onTurnDone still claims.
void TurnTableDialogBase::TurnItemTo(int type, int sector) {
    const std::vector<float> angles = stopAngles();
    if (sector < 1 || sector > static_cast<int>(angles.size()) || !ui()) {
        logWarning("wheel {} stopped on sector {}, which it does not have", funID, sector);
        // The spin was paid: take its prize, so the series goes on.
        sector = std::clamp(sector, 1, static_cast<int>(angles.size()));
    }
    if (!ui()) return;
    numType = type;
    awardIndex = sector;
    // Collects the sectors of a series for the popup, which lists all ten at once; a single spin
    // needs only awardIndex.
    if (type == TurnTableLogic::TYPE_TEN) indexList.push_back(sector);
    // A single spin turns for 4 seconds. Each spin of a series takes 0.2, so ten of them turn for
    // 2 seconds plus the waits for results.
    const float seconds = type == TurnTableLogic::TYPE_ONE ? ONE_SPIN_SECONDS : SERIES_SPIN_SECONDS;
    Tween::stop(tweener);
    tweener = Tween::rotate(ui()->pointer, {0, 0, endAngle(type, sector)}, seconds)
                  ->ease(ease())
                  ->onComplete({this, &TurnTableDialogBase::onTurnDone});
}

void TurnTableDialogBase::onTurnDone() {
    tweener = nullptr;
    ++tweenIndex;
    // Within a series the flag stays set between spins: after the ninth of ten it still blocks the
    // start button, after the tenth it is cleared.
    if (tweenIndex >= tweenCount) isTurnNow = false;
    // Cleared before the claim, so that a later endSeries does not claim the same prize twice.
    awaitingAward = false;
    logic().QueryAward(funID);
    // The next spin of a series is requested only once the previous pointer has stopped, so a
    // series of ten sends ten start queries, one from spin and nine from here.
    if (tweenCount == SERIES && tweenIndex < SERIES) requestSpin(TurnTableLogic::TYPE_TEN);
}

void TurnTableDialogBase::endSeries() {
    // A spin already paid for still gets its prize, whether its pointer is turning or its result is on the way; no
    // further spin of the series starts.
    Tween::stop(tweener);
    tweener = nullptr;
    // Both flags are needed: a refused spin has cleared them, and a spin whose pointer has stopped
    // is no longer awaiting its prize.
    if (isTurnNow && awaitingAward) logic().QueryAward(funID);
    awaitingAward = false;
    isTurnNow = false;
    // With 0 here, onTurnDone cannot take the series as still running and request another spin.
    tweenCount = 0;
}

void TurnTableDialogBase::UpdateDialog(bool showPopup) {
    if (!ui()) return;
    if (showPopup) {
        const std::optional<TurnTableData> wheel = wheelOf(funID);
        std::string text;
        // Sector 1 is element 0. Each prize ends in "|", so a series gives a text like "5*1|7*2|";
        // a sector without a prize adds nothing.
        const auto prize = [&](int sector) {
            const auto k = static_cast<size_t>(sector - 1);
            return wheel && k < wheel->itemsArr.size() ? wheel->itemsArr[k] + "|" : std::string();
        };
        if (numType == TurnTableLogic::TYPE_ONE) {
            text = prize(awardIndex);
        } else if (indexList.size() == SERIES) {
            for (const int sector : indexList) text += prize(sector);
        }
        if (!text.empty())
            AwardItemsTip::Instance()->Open(text, 0, {this, &TurnTableDialogBase::onPopupClosed},
                                            AwardItemsTip::TITLE_TYPE_AWARD);
    }
    refreshExtra();
    showCost();
    updateDialog();
}

void TurnTableDialogBase::onPopupClosed(bool /*again*/) {
    // The popup can outlast the dialog, so the pointer is turned back to its start only while the
    // dialog is open and its widgets exist.
    if (isOpened && ui()) ui()->pointer->setLocalEulerAngles({0, 0, 0});
}

void TurnTableDialogBase::onBuyGift() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel) return;
    if (wheel->limitType == 2) {
        if (ingots() < wheel->limitValue) return EmoneyShortageDialog::Instance()->Open({}, 0);
    } else if (wheel->limitType == 1) {
        // The limit is raised to at least 0 before the cast, since a negative one would become a
        // huge unsigned price that nobody could pay.
        if (GameMain::playerInfo->emoney2() < static_cast<uint32_t>(std::max(0, wheel->limitValue)))
            return MessageLogic::ShowErrorMessage(STRING_BUY_GIFT_NOTICE);
    } else {
        return;
    }
    if (!isNeedShowMsgBoxBuyGift) return logic().QueryBuyGiftInfo(funID);
    MessageBox3::instance()->Show2(
        formatText(STRING_BUY_GIFT_CONFIRM[wheel->limitType == 1 ? 0 : 1], wheel->limitValue),
        {this, &TurnTableDialogBase::confirmGift});
}

// Keeps its own reminder flag, so silencing the gift box does not silence the boxes for spins or
// coupons.
void TurnTableDialogBase::confirmGift(bool remind) {
    isNeedShowMsgBoxBuyGift = remind;
    logic().QueryBuyGiftInfo(funID);
}

void TurnTableDialogBase::hideLines(const std::vector<Ref<Label>>& lines) {
    for (const Ref<Label>& line : lines) line->node()->setActive(false);
}

void TurnTableDialogBase::showLines(const std::vector<Ref<Label>>& lines, const Ref<Grid>& grid,
                                    const std::vector<LuckyListInfo>& list, bool own) {
    hideLines(lines);
    size_t shown = 0;
    for (auto entry = list.rbegin(); entry != list.rend() && shown < lines.size(); ++entry, ++shown) {
        const Ref<Row> row = prizeRow(entry->data1);
        const std::string name = MyJson::GetString(row, "name");
        const Ref<Label>& line = lines[shown];
        line->node()->setActive(true);
        line->setText(own ? formatText(STRING_TO_SMOKE_USER, qualityColour(row), name, entry->data2)
                          : formatText(STRING_TO_SMOKE_ALL, entry->name, qualityColour(row), name, entry->data2));
    }
    // Laid out only after the lines are switched on or off; the scroll view is then put back,
    // because the content may have changed in height.
    grid->Reposition();
    if (const Ref<ScrollView> view = grid->node()->parent()->get<ScrollView>()) view->ResetPosition();
}

void TurnTableDialogBase::CloseTurnTable() {
    DialogUtils::CloseDialog(Ref<DialogBase>(this));
}

void TurnTableDialogBase::Close() {
    // Runs first, while the dialog is still whole, so that a paid prize is claimed and no pointer
    // turn finishes after closing.
    endSeries();
    GameMain::evtMgr->cancel(ItemEvents::ITEM_COUNT_CHANGE, this, &TurnTableDialogBase::onItemCountChange);
    onCloseUpdate();
    DialogBase::Close();
}

void TurnTableDialogBase::clearTimer() {
    // The member is reset in the same step, so calling this twice does not clear the same timer
    // again.
    GameMain::timerMgr->clearTask(std::exchange(timerTask, NO_TIMER));
}

void TurnTableDialogBase::onDisposed() {
    // The script's hook goes first, while widgets and cells still exist for it to clean up.
    onDisposeUpdate();
    // The widgets may never have been built, so the handlers and the title texture are released
    // only if they exist; the cells, tween and timer are cleared either way.
    if (TurnTableDialogFields* f = ui()) {
        f->btnClose->onClick.disconnectAll(this);
        f->btnBuyGift->onClick.disconnectAll(this);
        f->btnLuckDraw->onClick.disconnectAll(this);
        clearTexture(*f->imgTitle);
    }
    itemRenderList.clear();
    allInfoLabel.clear();
    Tween::stop(tweener);
    tweener = nullptr;
    clearTimer();
    disposeExtra();
}

}  // namespace jade
