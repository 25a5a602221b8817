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

JADE_FIELDS(TurnTableNormalDialogFields, "TurnTableNormalDialog");
JADE_FIELDS(TurnTableWithoutViewDialogFields, "TurnTableDialog");

namespace {

using namespace TurnTableStrings;

constexpr int SECOND = 1000;
constexpr int SERIES = 10;
constexpr float ONE_SPIN_SECONDS = 4, SERIES_SPIN_SECONDS = 0.2f;
constexpr float CELL_SCALE = 0.967f, TIER_CELL_SCALE = 0.76f;
constexpr auto TITLE_TEXTURE = "turnTable/{0}";
constexpr auto COST_COLOUR = "F53914", HELD_COLOUR = "72F256";

TurnTableLogic& logic() {
    return *TurnTableLogic::instance;
}

std::optional<TurnTableData> wheelOf(int funId) {
    return TurnTableData::GetTurnTableDataById(funId);
}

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
    return colours.at(grade >= 0 && static_cast<size_t>(grade) < colours.size() ? static_cast<size_t>(grade) : 0);
}

}  // namespace

// The exchange tiers

TurnTableAwardRender::TurnTableAwardRender(TurnTableDialogBase& dialog, const Ref<Node>& row, int index)
    : dialog_(dialog),
      row_(row),
      index_(index),
      btnReceive(row->at<Button>("btnReceive")),
      txtBtnLabel(row->at<Label>("btnReceive/txtBtn")),
      txtTimes(row->at<Label>("txtNum")),
      txtDesc(row->at<Label>("txtDesc")),
      imgAlreadyReceive(row->at("imgAlready")),
      imgBg(row->at("imgBg")),
      btnEffect(row->at("btnReceive/effect")) {
    btnReceive->onClick.connect(this, &TurnTableAwardRender::onReceive);
    const Ref<Node> items = row->at("itemList");
    for (int j = 0; j < 2; ++j) awardList.add(items->at(toText(j)), {.isOnlyTips = true}, TIER_CELL_SCALE);
    btnEffect->setActive(false);
}

TurnTableAwardRender::~TurnTableAwardRender() {
    if (btnReceive) btnReceive->onClick.disconnectAll(this);
    awardList.clear();
}

void TurnTableAwardRender::UpdateBtnStatus(const std::vector<TurnTableAwardRow>& tiers) {
    btnEffect->setActive(false);
    imgBg->setActive(index_ % 2 == 1);
    const auto position = static_cast<size_t>(index_);
    if (position >= tiers.size()) return;
    const TurnTableAwardRow& tier = tiers[position];
    const std::array<const std::string*, 2> rewards{&tier.item1, &tier.item2};
    for (size_t j = 0; j < rewards.size(); ++j) {
        const std::optional<RenderData> reward =
            *rewards[j] == "0" ? std::nullopt : WelfareSupport::rewardOf(*rewards[j]);
        awardList.at(j)->displayObject()->setActive(reward.has_value());
        if (reward) {
            RenderData tips = *reward;
            tips.isOnlyTips = true;
            awardList.at(j)->setData(tips);
        }
    }
    const auto& records = logic().ExchangeOrAwardRecords();
    const auto found = records.find(dialog_.funID);
    if (found == records.end() || found->second.size() < 2) return;
    const std::vector<std::string>& progress = found->second[0];
    const std::vector<std::string>& claimed = found->second[1];
    const int done = position < progress.size() ? tryParseNumber<int>(progress[position]).value_or(0) : 0;
    const bool taken = position >= claimed.size() || claimed[position] != "0";
    btnReceive->node()->setActive(false);
    txtTimes->node()->setActive(false);
    imgAlreadyReceive->setActive(false);
    txtDesc->setText(tier.sec);
    int sortId = index_ + 1000;
    if (done < tier.needTimes) {
        txtTimes->node()->setActive(true);
        txtTimes->setText(formatText(STRING_RECEIVE_TIMES, done, tier.needTimes));
        sortId = index_;
    } else if (!taken) {
        btnReceive->node()->setActive(true);
        txtBtnLabel->setText(STRING_BTN_LABEL[0]);
        btnEffect->setActive(true);
        sortId = index_ - 1000;
    } else {
        imgAlreadyReceive->setActive(true);
    }
    row_->getOrAdd<MyGridSortFields>()->id = sortId;
}

void TurnTableAwardRender::onReceive() {
    logic().QueryExchangeOrAward(dialog_.funID, index_ + 1);
}

// What both wheels share

void TurnTableDialogBase::init() {
    isNeedAtlas = true;
    disposesOnClose = true;
}

void TurnTableDialogBase::onUIReady() {
    TurnTableDialogFields& f = *ui();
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
    buildExtra();
    onUIReadyUpdate(funID);
}

std::vector<Ref<Label>> TurnTableDialogBase::cloneLines(const Ref<Node>& container, const Ref<Grid>& grid) {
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
    logic().setFunId(funID);
    logic().UpdateIconNotice();
    GameMain::evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &TurnTableDialogBase::onItemCountChange);
    TurnTableDialogFields& f = *ui();
    f.pointer->setLocalEulerAngles({0, 0, 0});
    logic().QueryGiftInfo(funID);
    logic().QueryMyRecord(funID);
    logic().QueryAllRecords(funID);
    clearTimer();
    timerTask = GameMain::timerMgr->setInterval({this, &TurnTableDialogBase::showSurplusTime}, SECOND);
    hideLines(allInfoLabel);
    openExtra();
    showCost();
    if (!logic().CheckIsInActivity(funID, false)) {
        f.txtSurplusTime->setText(OPEN_TIME_NOTICE);
        clearTimer();
    } else {
        showSurplusTime();
    }
    if (const std::optional<TurnTableData> wheel = wheelOf(funID)) {
        for (size_t k = 0; k < itemRenderList.size(); ++k) {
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
    if (wheel && item && item->itemTypeId() == wheel->needItem) showCost();
}

void TurnTableDialogBase::showCost() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || !ui()) return;
    ui()->txtWasteItem->setText(
        wheel->needItem != 0
            ? formatText(COUNSUME_ITEM[0], COST_COLOUR, couponName(wheel->needItem), HELD_COLOUR, held(wheel->needItem))
            : formatText(COUNSUME_ITEM[1], COST_COLOUR, wheel->cost, HELD_COLOUR, ingots()));
}

void TurnTableDialogBase::showSurplusTime() {
    if (!ui()) return;
    const int64_t left = logic().GetSurplusTime(funID);
    if (left >= 0) ui()->txtSurplusTime->setText(TimeUtils::TimeSecToString(left / SECOND));
}

void TurnTableDialogBase::onStart() {
    if (!logic().CheckIsInActivity(funID, false)) return MessageLogic::ShowErrorMessage(OPEN_TIME_NOTICE);
    if (isTurnNow) return;
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel) return;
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
        const int missing = spins - have;
        if (!isNeedShowNoticeBox) return confirmBuyCoupons(false);
        return MessageBox3::instance()->Show2(
            formatText(STRING_BUY_ITEM, wheel->cost * missing, missing, couponName(wheel->needItem)),
            {this, &TurnTableDialogBase::confirmBuyCoupons});
    }
    const int64_t price = int64_t{wheel->cost} * spins;
    if (ingots() < price) return EmoneyShortageDialog::Instance()->Open({}, 0);
    if (!isNeedShowMsgBox) return spin(ten);
    MessageBox3::instance()->Show2(formatText(STRING_START_MONEY_NOTICE, price, spins),
                                   {this, &TurnTableDialogBase::confirmSpin});
}

void TurnTableDialogBase::confirmSpin(bool remind) {
    isNeedShowMsgBox = remind;
    if (ui() && !isTurnNow) spin(ui()->toggleTen->value());
}

void TurnTableDialogBase::confirmBuyCoupons(bool remind) {
    // Called without the box too, with the flag already off.
    if (isNeedShowNoticeBox) isNeedShowNoticeBox = remind;
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || !ui() || isTurnNow) return;
    const bool ten = ui()->toggleTen->value();
    const int spins = ten ? SERIES : 1;
    const int missing = std::max(0, spins - static_cast<int>(held(wheel->needItem)));
    if (ingots() < int64_t{wheel->cost} * missing) return EmoneyShortageDialog::Instance()->Open({}, 0);
    spin(ten);
}

void TurnTableDialogBase::spin(bool ten) {
    tweenIndex = 0;
    isTurnNow = true;
    tweenCount = ten ? SERIES : 1;
    requestSpin(ten ? TurnTableLogic::TYPE_TEN : TurnTableLogic::TYPE_ONE);
}

void TurnTableDialogBase::requestSpin(int type) {
    awaitingAward = true;
    logic().QueryStart(funID, type);
    // The bag check refuses the spin by clearing the flag.
    if (!isTurnNow) awaitingAward = false;
}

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
    if (type == TurnTableLogic::TYPE_TEN) indexList.push_back(sector);
    const float seconds = type == TurnTableLogic::TYPE_ONE ? ONE_SPIN_SECONDS : SERIES_SPIN_SECONDS;
    Tween::stop(tweener);
    tweener = Tween::rotate(ui()->pointer, {0, 0, endAngle(type, sector)}, seconds)
                  ->ease(ease())
                  ->onComplete({this, &TurnTableDialogBase::onTurnDone});
}

void TurnTableDialogBase::onTurnDone() {
    tweener = nullptr;
    ++tweenIndex;
    if (tweenIndex >= tweenCount) isTurnNow = false;
    awaitingAward = false;
    logic().QueryAward(funID);
    if (tweenCount == SERIES && tweenIndex < SERIES) requestSpin(TurnTableLogic::TYPE_TEN);
}

void TurnTableDialogBase::endSeries() {
    // A spin already paid for still gets its prize, whether its pointer is turning or its result is on the way; no
    // further spin of the series starts.
    Tween::stop(tweener);
    tweener = nullptr;
    if (isTurnNow && awaitingAward) logic().QueryAward(funID);
    awaitingAward = false;
    isTurnNow = false;
    tweenCount = 0;
}

void TurnTableDialogBase::UpdateDialog(bool showPopup) {
    if (!ui()) return;
    if (showPopup) {
        const std::optional<TurnTableData> wheel = wheelOf(funID);
        std::string text;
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
    if (isOpened && ui()) ui()->pointer->setLocalEulerAngles({0, 0, 0});
}

void TurnTableDialogBase::onBuyGift() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel) return;
    if (wheel->limitType == 2) {
        if (ingots() < wheel->limitValue) return EmoneyShortageDialog::Instance()->Open({}, 0);
    } else if (wheel->limitType == 1) {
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
    grid->Reposition();
    if (const Ref<ScrollView> view = grid->node()->parent()->get<ScrollView>()) view->ResetPosition();
}

void TurnTableDialogBase::CloseTurnTable() {
    DialogUtils::CloseDialog(Ref<DialogBase>(this));
}

void TurnTableDialogBase::Close() {
    endSeries();
    GameMain::evtMgr->cancel(ItemEvents::ITEM_COUNT_CHANGE, this, &TurnTableDialogBase::onItemCountChange);
    onCloseUpdate();
    DialogBase::Close();
}

void TurnTableDialogBase::clearTimer() {
    GameMain::timerMgr->clearTask(std::exchange(timerTask, NO_TIMER));
}

void TurnTableDialogBase::onDisposed() {
    onDisposeUpdate();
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

// The plain wheel

float TurnTableNormalDialog::endAngle(int /*type*/, int sector) const {
    return STOP_ANGLES.at(static_cast<size_t>(sector - 1)) - 1080;
}

Ease TurnTableNormalDialog::ease() const {
    return Ease::InOutQuad;
}

void TurnTableNormalDialog::buildExtra() {
    const Ref<Node> grid = fields->tierGrid->node();
    for (int k = 0; k < TIER_ROWS; ++k) {
        const Ref<Node> row = fields->tierTemplate->clone(grid);
        row->setActive(true);
        row->getOrAdd<MyGridSortFields>()->id = k + 1;
        renderList.push_back(make<TurnTableAwardRender>(*this, row, k));
    }
    fields->tierTemplate->setActive(false);
    fields->tierGrid->Reposition();
}

void TurnTableNormalDialog::openExtra() {}

void TurnTableNormalDialog::refreshExtra() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    const std::vector<TurnTableAwardRow> tiers =
        wheel ? TurnTableUtils::GetTurnTableAwardData(wheel->exchangeId) : std::vector<TurnTableAwardRow>{};
    for (const Ref<TurnTableAwardRender>& render : renderList) {
        render->UpdateBtnStatus(tiers);
        render->row()->setActive(static_cast<size_t>(render->index()) < tiers.size());
    }
    fields->tierGrid->Reposition();
    if (const Ref<ScrollView> view = fields->tierView->get<ScrollView>()) view->ResetPosition();
}

void TurnTableNormalDialog::disposeExtra() {
    renderList.clear();
}

void TurnTableNormalDialog::UpdateLuckyList(const std::vector<LuckyListInfo>& list) {
    if (fields) showLines(allInfoLabel, fields->gridAllInfo, list, false);
}

// The wheel with a model

float TurnTableWithoutViewDialog::endAngle(int type, int sector) const {
    return STOP_ANGLES.at(static_cast<size_t>(sector - 1)) - (type == TurnTableLogic::TYPE_ONE ? 1080 : 720);
}

Ease TurnTableWithoutViewDialog::ease() const {
    return Ease::OutQuart;
}

void TurnTableWithoutViewDialog::buildExtra() {
    initModel = LuaHook("TurnTableLogic.initModel");
    releaseModelHook = LuaHook("TurnTableLogic.releaseModel");
    userInfoLabel = cloneLines(fields->traUserInfo, fields->gridUserInfo);
    PointerListener::of(fields->modelBox)->onClick.connect(this, &TurnTableWithoutViewDialog::onModelClick);
}

void TurnTableWithoutViewDialog::openExtra() {
    hideLines(userInfoLabel);
    releaseModel();
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || wheel->rid == 0) return;
    modelType = wheel->actorType;
    const PreviewModel::Pose pose{.scale = wheel->scale, .height = wheel->height / 1000, .rotation = wheel->rotation};
    const Ref<Node>& spot = fields->modelPos;
    switch (modelType) {
        case TurnTableLogic::TURNTABLE_TYPE_RIDE: return model.showMount(wheel->rid, spot, pose);
        case TurnTableLogic::TURNTABLE_TYPE_WING: return model.showWing(wheel->rid, spot, pose);
        case TurnTableLogic::TURNTABLE_TYPE_PET: return model.showPet(wheel->rid, spot, pose);
        default: initModel(wheel->actorType, wheel->rid, wheel->scale, spot->position()); return;
    }
}

void TurnTableWithoutViewDialog::onModelClick() {
    const std::optional<TurnTableData> wheel = wheelOf(funID);
    if (!wheel || wheel->itemsArr.empty()) return;
    if (std::optional<RenderData> prize = WelfareSupport::rewardOf(wheel->itemsArr.front())) ItemTips::Show(*prize);
}

void TurnTableWithoutViewDialog::releaseModel() {
    if (model.entity()) {
        model.release();
    } else if (modelType != 0) {
        releaseModelHook(modelType);
    }
}

void TurnTableWithoutViewDialog::disposeExtra() {
    releaseModel();
    modelType = 0;
    userInfoLabel.clear();
}

void TurnTableWithoutViewDialog::UpdateLuckyList(const std::vector<LuckyListInfo>& list, bool own) {
    if (!fields) return;
    if (own) return showLines(userInfoLabel, fields->gridUserInfo, list, true);
    showLines(allInfoLabel, fields->gridAllInfo, list, false);
}

}  // namespace jade
