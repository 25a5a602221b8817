/*
 * Runs the divination lottery between the server, the bag and the panels. A draw request checks
 * storage room, then boxes, then ingots, and may ask the player before it is sent. The answer
 * comes back as text, fills the result list and asks for the storage and score again. Storage
 * updates keep one map by item id, and lucky lists gather line by line until their last part
 * arrives. Open panels are told after the state has changed, and every handler also works with the
 * panel closed.
 */
#include "meta/divination/divination_logic.h"

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "hud/settings/system_set_logic.h"
#include "items/logic/item_logic.h"
#include "items/logic/item_storage_logic.h"
#include "items/logic/msg_item.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "items/panels/item_panel.h"
#include "meta/divination/divination_panel.h"
#include "meta/divination/divination_storage_panels.h"
#include "meta/divination/divination_strings.h"
#include "meta/divination/divination_utils.h"
#include "meta/shops/shop_logic.h"
#include "meta/welfare/pray_dialog.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "net/messages/msg_utils.h"
#include "net/messages/util_records.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace DivinationStrings;

constexpr auto SQL_DIVINATION = "select * from client_divination";
/// Fields of a single-draw text: count, type, id, index; a ten draw has one skipped field before its ten triples.
constexpr size_t ONE_FIELDS = 4, TEN_FIELDS = 32;
/// A ten draw needs room for all ten prizes.
constexpr int TEN_STORED_LIMIT = DivinationLogic::STORAGE_MAX_COUNT - DivinationLogic::DIVINATION_TEN;

// Counts 0 while there is no item logic.
uint32_t boxesInBag() {
    return ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(DivinationLogic::TICKET_ITEM) : 0;
}

// Callers test the number of fields first. A field that is no number throws, which lets
// onDivinationString drop the whole draw rather than show part of it.
template <class T>
T field(const std::vector<std::string>& fields, size_t index) {
    const std::optional<T> number = tryParseNumber<T>(fields.at(index));
    if (!number) throw Error("field {} of a draw is no number: \"{}\"", index, fields.at(index));
    return *number;
}

/// A player's name as it stands: a bracket followed by a character that no tag begins with is plain text.
std::string literal(std::string_view name) {
    return replaceAll(name, "[", "[\x01");
}

// A queue that was never begun reads as no lines.
std::vector<std::string> linesOf(const std::optional<std::deque<std::string>>& queue) {
    return queue ? std::vector<std::string>(queue->begin(), queue->end()) : std::vector<std::string>{};
}

}  // namespace

std::string PreviewItemData::toString() const {
    return formatText("id:{0},level:{1},{2}  posArray.Length:{3}", id, levelMin, levelMax, posArray.size());
}

void DivinationLogic::init() {
    instance = this;
    MsgAction::route(MsgAction::ACTION_DIVINATION_SHOP, {this, &DivinationLogic::onShopScore});
    MsgString::route(MsgString::STRING_TYPE_DIVINATION, {this, &DivinationLogic::onDivinationString});
    evtMgr->listen(CommonEvent::EVT_MSG_LUCKYLIST_ACTION, this, &DivinationLogic::onLuckyList);
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &DivinationLogic::onItemCountChange);
    // A callback rather than a number, so the item panel reads the score as it stands at that
    // moment.
    ItemPanel::shopScore = {this, [this] { return shopScore_; }};
    DialogUtils::RegisterPanel<DivinationPanel>(GameFunID::WELFARE_HALL_DIVINATION);
    DialogUtils::RegisterPanel<DivinationStoragePanel>(GameFunID::WELFARE_HALL_DIVINATION_STORAGE);
    DialogUtils::RegisterPanel<DivinationPreviewPanel>(GameFunID::WELFARE_HALL_DIVINATION_PREVIEW);
}

void DivinationLogic::LoginOK() {
    ticket_ = boxesInBag();
    QueryDivinationPack();
    QueryDivinationShop(SHOP_SCORE, 0, 0);
    DivinationUtils::GetDivinationGoodItem();
}

// Lists and counts go back to empty, and LoginOK asks for storage and score anew. With the preview
// dictionary reset, GetPreviewItemDatas returns null until the rows are read again, whatever ids
// readOrder_ still holds.
void DivinationLogic::onRelogin() {
    _divinationResultList.clear();
    _luckQueue1.reset();
    _luckSelfQueue1.reset();
    SelfQueue1Cache.reset();
    _luckActionArrEx.clear();
    _packMap.clear();
    _allPreviewItemDataDict.reset();
    shopScore_ = 0;
    ticket_ = 0;
}

Ref<DivinationPanel> DivinationLogic::divinationDialog() const {
    return UIMgr::GetOpenedUI<DivinationPanel>(GameFunID::WELFARE_HALL_DIVINATION);
}

void DivinationLogic::refreshHallNotice() {
    if (const Ref<PrayDialog> hall = PrayDialog::opened()) hall->UpdateDivinationNotice();
}

void DivinationLogic::resetButtons() {
    if (const Ref<DivinationPanel> panel = divinationDialog()) panel->ResetButton();
}

// Without the settings logic the answer is false, so a paid draw asks first.
bool DivinationLogic::IsNotShowComfirmTips() const {
    return SystemSetLogic::instance && !SystemSetLogic::instance->isTipsComfirmDivination;
}

// Can only turn the question off: false leaves the setting as it is.
void DivinationLogic::setIsNotShowComfirmTips(bool skip) {
    if (skip) SystemSetLogic::keepSwitch(&SystemSettings::SetTipsComfirmDivination, false);
}

// Refused at 108 stored items; with 107 the prize takes the last place.
void DivinationLogic::RequestDivinationOne(bool /*isAutoBuy*/) {
    request(DIVINATION_ONE, STORAGE_MAX_COUNT, DIVINATION_ONE, BUY_DIVINATION_BY_MONEY_ONE,
            &DivinationLogic::onBtnClickBuyOne);
}

// The limit is 108 - 10 + 1 = 99: with 98 stored, ten prizes just fit, and with 99 the draw is
// refused. With 3 boxes the question names 140 ingots for 7 missing boxes. With 10 or more the
// figures would be zero or negative, but request then takes the path that asks nothing.
void DivinationLogic::RequestDivinationTen(bool /*isAutoBuy*/) {
    const int boxes = static_cast<int>(boxesInBag());
    request(DIVINATION_TEN, TEN_STORED_LIMIT + 1, DIVINATION_TEN,
            formatText(BUY_DIVINATION_BY_MONEY_TEN, DIVINATION_NEED * (DIVINATION_TEN - boxes), DIVINATION_TEN - boxes),
            &DivinationLogic::onBtnClickBuyTen);
}

// The order matters: a full storage refuses even a draw that boxes could pay for, and the question
// comes only when boxes are short and the player has not turned it off. Paths that send nothing
// make the panel's buttons ready again, except the question, which leaves that to its answer.
void DivinationLogic::request(int count, int storedLimit, int boxesNeeded, const std::string& question,
                              void (DivinationLogic::*answer)(bool)) {
    if (static_cast<int>(_packMap.size()) >= storedLimit) {
        MessageLogic::ShowErrorMessage(DIVINATION_STRINGS[STORAGE_FULL]);
        return resetButtons();
    }
    // Enough boxes means no ingots are owed, so the ingot test is skipped.
    if (static_cast<int>(boxesInBag()) >= boxesNeeded) return onConfirmBuy_TICKET_ITEM(count, false);
    if (IsNotShowComfirmTips()) return onConfirmBuy_TICKET_ITEM(count, true);
    MessageBox5::instance()->ShowConsumeConfirm(question, {this, answer}, {this, &DivinationLogic::onCheckBox}, false);
}

// A refusal sends nothing, so the buttons must be made ready here.
void DivinationLogic::onBtnClickBuyOne(bool clickResult) {
    clickResult ? onConfirmBuy_TICKET_ITEM(DIVINATION_ONE, true) : resetButtons();
}

void DivinationLogic::onBtnClickBuyTen(bool clickResult) {
    clickResult ? onConfirmBuy_TICKET_ITEM(DIVINATION_TEN, true) : resetButtons();
}

void DivinationLogic::onCheckBox(bool isNotShowNextTimes) {
    setIsNotShowComfirmTips(isNotShowNextTimes);
}

// Boxes are counted again at this point, since they may have changed while the question was open.
// Ten draws with 3 boxes owe (10 - 3) * 20 = 140 ingots; with 12 boxes the sum is -40 and passes.
// The message carries the count alone, not how it is paid.
void DivinationLogic::onConfirmBuy_TICKET_ITEM(int count, bool isJudgeMoney) {
    // Signed: with more boxes than the draw needs, nothing is owed.
    const int64_t owed = (int64_t{count} - int64_t{boxesInBag()}) * DIVINATION_NEED;
    if (isJudgeMoney && owed > int64_t{GameMain::playerInfo->emoney()}) {
        EmoneyShortageDialog::Instance()->Open({}, 0);
        return resetButtons();
    }
    MsgAction::queryDivination(count);
}

void DivinationLogic::QueryDivinationPack() {
    // Six requests, starting at 0, 20, 40, 60, 80 and 100; the last covers the final eight of the
    // 108 slots.
    for (int start = 0; start < STORAGE_MAX_COUNT; start += PACK_PAGE)
        MsgItem::queryStorageItems(ItemStorageLogic::SPECIAL_STORAGE_NPC, ItemPackAction::MSGPACKAGE_TYPE_DIVINATION,
                                   static_cast<uint32_t>(start));
}

void DivinationLogic::QueryDivinationShop(int type, int index, int itemid) {
    // Only a purchase needs room in the bag, so the score can be asked for when it is full.
    if (type == SHOP_BUY && ItemLogic::instance &&
        !ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS))
        return;
    MsgAction::queryDivinationShop(type, index, itemid);
}

void DivinationLogic::queryDivinationMessage(int type) {
    MsgAction::queryDivinationMessage(type);
}

// The open panel drops the item at once, without waiting for the server. The map keeps it until
// onOutItem, so the two can differ in between.
void DivinationLogic::RequestOutItem(uint64_t itemid) {
    if (!ItemLogic::instance->CheckPackageCount(1, false, ItemLogic::TIPS_ALWAYS))
        return MessageLogic::ShowErrorMessage(DIVINATION_STRINGS[BAG_FULL]);
    MsgItem::sendCheckOut(ItemStorageLogic::SPECIAL_STORAGE_NPC, ItemPackAction::MSGPACKAGE_TYPE_DIVINATION, itemid);
    if (const Ref<DivinationPanel> panel = divinationDialog()) panel->OnDropItem(itemid);
}

void DivinationLogic::RequestOutItemAll() {
    ItemLogic& items = *ItemLogic::instance;
    if (!items.CheckPackageCount(1, false, ItemLogic::TIPS_ALWAYS))
        return MessageLogic::ShowErrorMessage(DIVINATION_STRINGS[BAG_FULL]);
    const std::vector<Ref<ItemInfo>> stored = pack();
    // Signed, so a bag holding more than its count gives a negative number, which the clamp turns
    // into 0.
    const int64_t free = int64_t{GameMain::playerInfo->packageCount()} - static_cast<int64_t>(items.itemPack.size());
    // With 5 free slots and 8 stored items, five go out: elements 7 down to 3 of the list, which
    // is sorted by id.
    const auto n = static_cast<size_t>(std::clamp<int64_t>(free, 0, static_cast<int64_t>(stored.size())));
    // The last ones first; each goes out by itself.
    for (size_t i = 0; i < n; ++i) RequestOutItem(stored[stored.size() - 1 - i]->id);
}

// Reads the text of a draw, whose first field is the count. A single draw reads "1 type id index".
// A ten draw has "10", one skipped field and ten triples. A count that is no number matches
// neither form and ends in the warning.
void DivinationLogic::onDivinationString(const std::string& str) {
    _divinationResultList.clear();
    const std::vector<std::string> fields = split(str, SystemConst::BLANK);
    const std::optional<int> count = tryParseNumber<int>(fields.at(0));
    const std::vector<int32_t>& good = DivinationUtils::GetDivinationGoodItem();
    const auto isGood = [&](int32_t type) { return std::ranges::find(good, type) != good.end(); };
    const Ref<DivinationPanel> panel = divinationDialog();
    try {
        if (count == DIVINATION_TEN && fields.size() >= TEN_FIELDS) {
            // Gathered apart from the member, so a bad triple throws before any result is stored.
            std::vector<DivinationResultItem> results;
            bool anyGood = false;
            for (size_t k = 0; k < DIVINATION_TEN; ++k) {
                // The first triple is fields 2, 3 and 4, and the last, with k = 9, is 29, 30 and
                // 31, hence the 32 fields.
                const DivinationResultItem result{field<int32_t>(fields, 2 + 3 * k), field<uint64_t>(fields, 3 + 3 * k),
                                                  field<int32_t>(fields, 4 + 3 * k)};
                anyGood = anyGood || isGood(result.itemtype);
                results.push_back(result);
            }
            _divinationResultList = std::move(results);
            hasGoodItem = anyGood;
            if (panel) panel->onDivinationTen();
        } else if (count == DIVINATION_ONE && fields.size() >= ONE_FIELDS) {
            const DivinationResultItem result{field<int32_t>(fields, 1), field<uint64_t>(fields, 2),
                                              field<int32_t>(fields, 3)};
            _divinationResultList.push_back(result);
            // A single draw looks for a rare prize only with the panel open; a ten draw does so
            // either way. The flag is set before the panel is told.
            hasGoodItem = false;
            if (panel) {
                hasGoodItem = isGood(result.itemtype);
                panel->onDivinationOne();
            }
        } else {
            logWarning("a draw that reads \"{}\" has no prizes", str);
        }
    } catch (const Error& error) {
        // A broken text shows nothing; the storage that follows still tells what was won.
        logWarning("{}", error.what());
        _divinationResultList.clear();
    }
    // Asked for after a broken text too, since the draw may still have changed the storage and the
    // score.
    QueryDivinationPack();
    QueryDivinationShop(SHOP_SCORE, 0, 0);
}

void DivinationLogic::onShopScore(const ActionInfo& info) {
    shopScore_ = info.param1;
    ticket_ = boxesInBag();
    if (const Ref<DivinationPanel> panel = divinationDialog()) {
        panel->RefreshScore();
        panel->RefreshMoney();
    }
    // Comes after the new score is stored, and whether or not the divination panel is open.
    if (ShopLogic::instance) ShopLogic::instance->UpdateIntegral();
}

// Whichever item changed, the boxes are counted afresh, before the hall and the panel refresh.
void DivinationLogic::onItemCountChange(const Ref<ItemInfo>& /*item*/) {
    ticket_ = boxesInBag();
    refreshHallNotice();
    if (const Ref<DivinationPanel> panel = divinationDialog()) panel->RefreshMoney();
}

// The blessing is picked once, when the entry arrives, so a kept line does not change each time it
// is shown. The argument of RandInt is the size of the range with both ends in it: for ends 3 and
// 5 it is 3.
std::string DivinationLogic::lineOf(const LuckyListInfo& entry, bool super) const {
    const int blessing = BLESSING_FIRST + MathUtils::RandInt(BLESSING_LAST - BLESSING_FIRST + 1);
    return formatText(super ? DIVINATION_LUCKYSUPER_SHOW : DIVINATION_LUCKY_SHOW, literal(entry.name),
                      DIVINATION_STRINGS.at(static_cast<size_t>(blessing)), GetItemNameWithColor(entry.data1));
}

// Lists of other types come by the same event and are left alone; onLuckyAction would take them
// for the super list.
void DivinationLogic::onLuckyList(const LuckyListAction& info) {
    if (info.type == luckyTypeEx || info.type == luckyType || info.type == luckSelfType) onLuckyAction(info);
}

// A list can come in several parts: each adds its lines, and only the part marked as finished
// shows them. Each type gathers in its own queue, so parts of different lists may mix.
void DivinationLogic::onLuckyAction(const LuckyListAction& info) {
    // Finished lists reset their queue, so an empty one is begun again before the lines below
    // refer to it.
    for (auto* queue : {&_luckQueue1, &_luckSelfQueue1, &SelfQueue1Cache, &luckySuper})
        if (!*queue) queue->emplace();
    std::deque<std::string>& lines = info.type == luckSelfType ? *SelfQueue1Cache
                                     : info.type == luckyType  ? *_luckQueue1
                                                               : *luckySuper;
    for (const LuckyListInfo& entry : info.list) lines.push_back(lineOf(entry, info.type == luckyTypeEx));
    if (!info.isFinish) return;
    const Ref<DivinationPanel> panel = divinationDialog();
    if (info.type == luckSelfType) {
        if (panel) panel->RefreshLuckyBox(linesOf(SelfQueue1Cache), luckSelfType);
        // The own list replaces the former one only when complete, so selfLines never gives half a
        // list.
        _luckSelfQueue1 = std::move(SelfQueue1Cache);
        // A moved-from optional still counts as filled; the reset lets the next list begin with a
        // new queue.
        SelfQueue1Cache.reset();
    } else if (info.type == luckyType) {
        if (panel) panel->RefreshLuckyBox(linesOf(_luckQueue1), luckyType);
        // World lines are not kept: once a list is finished, they have either been shown or are
        // gone.
        _luckQueue1->clear();
    } else {
        // Stored before the Lua hook runs, so a script can read the new lines through
        // luckySuperLines.
        luckySuperStr = linesOf(luckySuper);
        if (panel) luaDivinationShowMessage();
        luckySuper.reset();
    }
}

// Adds to what is there: entries of later calls follow the earlier ones until onRelogin clears
// them.
void DivinationLogic::onLuckyActionEx(const LuckyListAction& info) {
    _luckActionArrEx.insert(_luckActionArrEx.end(), info.list.begin(), info.list.end());
}

std::vector<std::string> DivinationLogic::selfLines() const {
    return linesOf(_luckSelfQueue1);
}

std::vector<Ref<ItemInfo>> DivinationLogic::pack() const {
    std::vector<Ref<ItemInfo>> items;
    for (const auto& [id, item] : _packMap) items.push_back(item);
    return items;
}

void DivinationLogic::onUpdateItem(const Ref<ItemInfo>& item) {
    if (!item) return;
    // A listing that repeats an item replaces it: one entry an id.
    _packMap[item->id] = item;
    // Listeners are told after the map has changed, so they count the new item.
    evtMgr->dispatch("refreshdivinationredpoint", {});
    refreshHallNotice();
    if (const Ref<DivinationPanel> panel = divinationDialog()) {
        panel->OnUpdateOrAddItem(item);
        panel->DivinationPackNotic();
        UpdateDivinationNotic();
    }
}

void DivinationLogic::onOutItem(uint64_t itemid) {
    // An id that is not stored is no error; the notices go out all the same.
    _packMap.erase(itemid);
    evtMgr->dispatch("refreshdivinationredpoint", {});
    refreshHallNotice();
    if (const Ref<DivinationPanel> panel = divinationDialog()) {
        // After RequestOutItem the panel hears of the same id a second time, so OnDropItem must
        // bear one it has already dropped.
        panel->OnDropItem(itemid);
        panel->DivinationPackNotic();
        UpdateDivinationNotic();
    }
}

void DivinationLogic::UpdateDivinationNotic() {
    luaDivinationNotic();
}

// A negative grade, or one beyond the colour table, takes the first colour: with six colours,
// grade 9 is shown as grade 0.
std::string DivinationLogic::GetItemNameWithColor(int64_t id) {
    const Ref<Row> row = ItemUtils::GetItemData(id);
    const auto grade = static_cast<size_t>(std::max(0, MyJson::GetInt(row, "color")));
    const char* colour =
        SystemConst::SYSTEM_COLOR_STRING.at(grade < SystemConst::SYSTEM_COLOR_STRING.size() ? grade : 0);
    return formatText(SystemStrings::COLOR_STRING_MODEL, colour, MyJson::GetString(row, "name"));
}

// Replaces all rows, so pointers from an earlier GetPreviewItemDatas are no longer valid.
void DivinationLogic::ReadAllPreviewItemDatas() {
    _allPreviewItemDataDict.emplace();
    readOrder_.clear();
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SQL_DIVINATION)) {
        PreviewItemData data{.id = MyJson::GetInt(row, "id")};
        // "10,30" gives 10 and 30. A missing or unreadable bound becomes 0, so "10" alone gives 10
        // and 0, a range that holds no level.
        const std::vector<std::string> bounds = split(MyJson::GetString(row, "level"), ',');
        data.levelMin = tryParseNumber<int32_t>(bounds.empty() ? "" : bounds[0]).value_or(0);
        data.levelMax = tryParseNumber<int32_t>(bounds.size() < 2 ? "" : bounds[1]).value_or(0);
        // Columns pos1 to pos32 fill elements 0 to 31; an unreadable one counts as no prize.
        for (int n = 1; n <= PREVIEW_ITEM_COUNT; ++n)
            data.posArray.at(static_cast<size_t>(n - 1)) =
                tryParseNumber<uint64_t>(MyJson::GetString(row, "pos" + std::to_string(n))).value_or(0);
        // On a repeated id the first row stays, because emplace does not overwrite.
        _allPreviewItemDataDict->emplace(data.id, data);
        readOrder_.push_back(data.id);
    }
}

// The upper bound is excluded: with rows 1 to 30 and 30 to 60, level 30 takes the second. Where
// ranges overlap, the row read first wins. The pointer holds only until the rows are read again or
// the player logs in anew.
const PreviewItemData* DivinationLogic::GetPreviewItemDatas() const {
    if (!_allPreviewItemDataDict || readOrder_.empty()) return nullptr;
    const int level = GameMain::playerInfo ? GameMain::playerInfo->level() : 0;
    for (const int32_t id : readOrder_) {
        const PreviewItemData& row = _allPreviewItemDataDict->at(id);
        if (row.levelMin <= level && level < row.levelMax) return &row;
    }
    // No range fits: from the last row's upper bound on, here 60, the last row serves; a level
    // below the ranges or in a gap gets the first.
    const PreviewItemData& last = _allPreviewItemDataDict->at(readOrder_.back());
    return level >= last.levelMax ? &last : &_allPreviewItemDataDict->at(readOrder_.front());
}

}  // namespace jade
