/*
 * Keeps the hero's dress records in step with the server and passes changes on to the attributes,
 * the hero's clothes, the panels and the item reminders. EquipDress only sends an action; the
 * state changes when a reply reaches onActionFashionDress or a text of records reaches
 * OnMyDressQueried. hideDress differs and sets its flag at once. A text puts new record objects
 * under the same ids, so code that holds a record across replies has to look it up again with
 * dressOf. Two timers gather bursts, one for the attribute sum and one for reminders.
 */
#include "meta/fashion/fashion_dress_logic.h"
#include "assets/data/my_json.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_utils.h"
#include "hud/notices/notify_logic.h"
#include "hud/notices/remind_data.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/logic/item_logic.h"
#include "items/model/item_const.h"
#include "items/model/item_events.h"
#include "items/model/item_info.h"
#include "items/model/item_utils.h"
#include "meta/fashion/fashion_dress_combine_panel.h"
#include "meta/fashion/fashion_dress_info.h"
#include "meta/fashion/fashion_dress_panel.h"
#include "meta/fashion/fashion_dress_utils.h"
#include "net/messages/action_info.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int FASHION_ITEM_SORT = 9;
constexpr int REMIND_DELAY_MS = 500;
/// Several dress texts in this time make one recomputation.
constexpr int ATTRIBUTE_DELAY_MS = 100;
constexpr int IDS_OF_A_DRESS = 1000, POSITIONS = 10;

// The last three digits hold the dress and its part: item 500173 leaves 173, so dress 17 here and
// part 3 in positionOfItem.
int dressOfItem(int itemTypeID) {
    return itemTypeID % IDS_OF_A_DRESS / POSITIONS;
}

int positionOfItem(int itemTypeID) {
    return itemTypeID % POSITIONS;
}

}  // namespace

void FashionDressLogic::init() {
    instance = this;
    dressAttribute = make<FashionDressAttribute>();
    // The source reads dressAttribute at each call, so it hands out the new layer after onRelogin
    // has replaced the old one.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(dressAttribute); }});
    evtMgr->listen(ItemEvents::ITEM_COUNT_CHANGE, this, &FashionDressLogic::showRemind);
    MsgAction::route(MsgAction::ACTION_FASHIONDRESS, {this, &FashionDressLogic::onActionFashionDress});
    MsgString::route(MsgString::STRING_TYPE_FASHIONDRESS, {this, &FashionDressLogic::OnMyDressQueried});
}

void FashionDressLogic::initLogin() {
    query();
    initDressSuitList();
}

void FashionDressLogic::initReConnect() {
    query();
}

void FashionDressLogic::query() {
    MsgAction::SendDressAction(ACTION_DRESS_TYPE_QUERY, 0, 0, 0, 0);
    MsgAction::SendDressAction(ACTION_DRESS_TYPE_QUERY_EQUIP, 0, 0, 0, 0);
}

void FashionDressLogic::onRelogin() {
    myDress.clear();
    myEquipDressID = 0;
    isDressHiding = false;
    dressAttribute->Reset();
    dressAttribute = make<FashionDressAttribute>();
    dressSuitList.clear();
    // Pending timers belong to the previous login; without this a reminder or a recomputation
    // could still run on the emptied state.
    timerID_.clear();
    delayUpdateAttrTimer_.clear();
    // The hero's node adopts the new layer when it next sums up.
    if (GameMain::playerInfo) GameMain::playerInfo->playerBaseAttribute->DataChanged();
}

std::string FashionDressLogic::wornDressID() {
    return instance ? toText(instance->myEquipDressID) : "0";
}

void FashionDressLogic::EquipDress(int32_t id) {
    MsgAction::SendDressAction(ACTION_DRESS_TYPE_EQUIP, id, 0, 0, 0);
}

void FashionDressLogic::hideDress(bool value) {
    // An unchanged value sends nothing. Otherwise the flag turns without waiting for a reply, so
    // the event that follows already finds the new value.
    if (value == isDressHiding) return;
    MsgAction::SendDressAction(ACTION_DRESS_TYPE_HIDE, value ? 1 : 0, 0, 0, 0);
    isDressHiding = value;
    raiseClothesChange();
}

bool FashionDressLogic::IsFashionDressItem(const Ref<ItemInfo>& item) {
    return item && item->itemSort() == FASHION_ITEM_SORT && item->itemType() == ItemConst::ITEM_FASHION_POSITION_TYPE;
}

Ref<FashionDressInfo> FashionDressLogic::dressOf(int32_t id) const {
    const auto found = myDress.find(id);
    return found == myDress.end() ? nullptr : found->second;
}

Ref<FashionDressInfo> FashionDressLogic::SelectedDressInfo() const {
    return dressOf(myEquipDressID);
}

int FashionDressLogic::getDressCount() const {
    return static_cast<int>(std::ranges::count_if(myDress, [](const auto& entry) { return entry.second->isActive(); }));
}

bool FashionDressLogic::getIsActiveById(int32_t id) const {
    const Ref<FashionDressInfo> dress = dressOf(id);
    return dress && dress->isActive();
}

void FashionDressLogic::initDressSuitList() {
    // getDressSuit comes through here on each call; without this test the ids would be appended
    // again each time.
    if (!dressSuitList.empty()) return;
    for (const Ref<Row>& row : FashionDressUtils::ReadAllFashionSuitID())
        dressSuitList.push_back(MyJson::GetInt(row, "id"));
}

std::map<int, Ref<Row>> FashionDressLogic::getDressSuit() {
    initDressSuitList();
    const int n = getDressCount();
    int cur = -1, next = -1;
    // The ids are compared with the number of complete dresses and must ascend, as the walk stops
    // at the first one not reached. With 5, 10 and 15 in the list, 7 dresses give cur 5 and next
    // 10; with 20 dresses both end at 15.
    for (const int32_t suit : dressSuitList) {
        if (cur != -1) next = suit;
        if (n < suit) break;
        cur = suit;
    }
    std::map<int, Ref<Row>> suits;
    if (cur != -1) suits[1] = FashionDressUtils::GetSuitData(toText(cur));
    // next is still -1 when the first suit is not reached, or when the only one is; both cases
    // take the first entry. An empty list leaves the map empty.
    if (next == -1 && !dressSuitList.empty()) next = dressSuitList.front();
    if (next != -1) suits[2] = FashionDressUtils::GetSuitData(toText(next));
    return suits;
}

void FashionDressLogic::OnMyDressQueried(const std::string& text) {
    ItemUtils::QueryFashionDressItem();
    for (const std::string& record : splitNonEmpty(text, ';')) {
        const Ref<FashionDressInfo> dress = FashionDressInfo::FromText(record);
        if (!dress) {
            logWarning("fashion: a dress record that is not six numbers: {}", record);
            continue;
        }
        // The worn dress stays marked through a new list; a reply of sub-action 2 is what changes it.
        dress->isEquip = dress->id == myEquipDressID && myEquipDressID != 0;
        myDress[dress->id] = dress;
    }
    // The first text starts the wait and later ones do not extend it. They are still included,
    // since the sum reads myDress when it runs.
    if (!delayUpdateAttrTimer_.pending())
        delayUpdateAttrTimer_.setTimeout({this, &FashionDressLogic::delayUpdateDressAttribute}, ATTRIBUTE_DELAY_MS);
}

void FashionDressLogic::delayUpdateDressAttribute() {
    delayUpdateAttrTimer_.clear();
    dressAttribute->DataChanged();
}

void FashionDressLogic::onActionFashionDress(const ActionInfo& action) {
    const Ref<FashionDressPanel> panel = UIMgr::GetOpenedUI<FashionDressPanel>(GameFunID::FASHION_DRESS);
    switch (action.param1) {
        case ACTION_DRESS_TYPE_EQUIP:
            // A param2 of 0 means that no dress is worn; this path leaves without the panel
            // refresh at the end.
            if (action.param2 == 0) return onWorn(action);
            onWorn(action);
            break;
        case ACTION_DRESS_TYPE_COMBINE: {
            const Ref<FashionDressCombinePanel> combine =
                UIMgr::GetOpenedUI<FashionDressCombinePanel>(GameFunID::FASHION_DRESS_COMBINE);
            if (combine) combine->OnCombined(static_cast<int32_t>(action.param2));
            return;
        }
        case ACTION_DRESS_TYPE_ACTIVE_POSITION: onPartActivated(action, panel != nullptr); break;
        case ACTION_DRESS_TYPE_DEACTIVE_POSITION:
            if (const Ref<FashionDressInfo> dress = dressOf(static_cast<int32_t>(action.param2))) {
                // Tested before the cast to int, so that a number too large for int cannot turn
                // into a valid part.
                if (!FashionDressInfo::isPosition(action.param3)) {
                    logWarning("fashion: dress {} has no part {}", action.param2, action.param3);
                    break;
                }
                dress->deactivePosition(static_cast<int>(action.param3));
                // The dress reports its own change; the layer that sums the dresses is told
                // separately.
                dressAttribute->DataChanged();
            }
            break;
        // Sub-actions without a case, such as hide, change no state here but still refresh an open
        // panel.
        default: break;
    }
    if (panel) panel->RefreshFashionDressPanel();
}

void FashionDressLogic::onWorn(const ActionInfo& action) {
    const int32_t before = myEquipDressID;
    if (const Ref<FashionDressInfo> worn = dressOf(before)) worn->isEquip = false;
    // The new id is stored before any event is raised, so a listener that asks wornDressID gets
    // the new dress.
    myEquipDressID = static_cast<int32_t>(action.param2);
    const bool hidden = action.param3 == 1;
    const bool hidingChanged = hidden != isDressHiding;
    if (hidingChanged) {
        isDressHiding = hidden;
        raiseClothesChange();
    }
    if (myEquipDressID == 0) {
        // Taking the dress off must reach the hero even when the hide flag stays.
        if (before != 0 && !hidingChanged) raiseClothesChange();
        return;
    }
    if (const Ref<FashionDressInfo> worn = dressOf(myEquipDressID)) worn->isEquip = true;
    raiseClothesChange();
}

void FashionDressLogic::onPartActivated(const ActionInfo& action, bool panelOpen) {
    const Ref<FashionDressInfo> dress = dressOf(static_cast<int32_t>(action.param2));
    if (!dress) return;
    if (!FashionDressInfo::isPosition(action.param3)) {
        logWarning("fashion: dress {} has no part {}", action.param2, action.param3);
        return;
    }
    const int position = static_cast<int>(action.param3);
    dress->isActiveNewPosition = true;
    dress->activePosition(position, action.param4);
    // Asked after activePosition, so that the part just added can complete the dress.
    if (dress->isActive())
        ActivityPreviewPanel::Show(ActivityPreviewPanel::FASHION_DRESS, dress->id, dress->fightPower());
    dressAttribute->DataChanged();
    if (dress->isActive() || panelOpen) return;
    const auto item = dress->items.find(position);
    const std::string link = item == dress->items.end() ? "" : MyJson::GetString(item->second, "linktype");
    if (link.empty() || link == "0") return;
    // A link has the form "120-3-2": function 120 is opened with the text "3-2", the kind and rank
    // form that FashionDressPanel::onOpened reads. Fewer than three pieces, or a first piece that
    // is no number, opens nothing.
    const std::vector<std::string> parts = split(link, '-');
    const auto funID = tryParseNumber<int>(parts[0]);
    if (!funID || parts.size() < 3) return;
    DialogUtils::OpenDialog(*funID, parts[1] + "-" + parts[2]);
}

void FashionDressLogic::raiseClothesChange() {
    evtMgr->dispatch(PlayerEvents::PLAYER_CHANGE_CLOTHES);
}

void FashionDressLogic::showRemind(const Ref<ItemInfo>& item) {
    if (!IsFashionDressItem(item) || !DistributeUtils::CheckOpenTagByFunID(GameFunID::FASHION_DRESS, false)) return;
    // While one reminder waits, further items are passed over, not queued. The lambda holds its
    // own Ref to the item during the wait.
    if (timerID_.pending()) return;
    timerID_.setTimeout({this, [this, item] { delayShowRemind(item); }}, REMIND_DELAY_MS);
}

void FashionDressLogic::delayShowRemind(const Ref<ItemInfo>& item) {
    timerID_.clear();
    const int type = item->itemTypeId();
    const int dressID = dressOfItem(type);
    const Ref<FashionDressInfo> dress = dressOf(dressID);
    // Half a second has gone by, so the state is read afresh: the part may have been activated or
    // the item used up meanwhile. A dress that is not in myDress gets no reminder.
    if (!dress || dress->isActivePosition(positionOfItem(type))) return;
    if (ItemLogic::instance->CheckItemCountInPackage(type) == 0) return;
    const Ref<RemindData> remind = make<RemindData>();
    remind->remindType = NotifyLogic::REMIND_TYPE_ITEM;
    remind->mainID = GameFunID::FASHION_DRESS + type;
    remind->extID = type;
    remind->item = item;
    remind->text = RemindStrings::REMIND_STRINGS[3];
    remind->callback = {this, &FashionDressLogic::activePosition};
    // The order and types here must match what activePosition takes out with at(0), at(1) and
    // at(2).
    remind->callbackParams = {Value(item), Value(GameMain::heroId()), Value(dressID)};
    remind->replaceFun = &FashionDressLogic::checkRemindReplace;
    NotifyLogic::instance->showRemind(remind);
}

bool FashionDressLogic::checkRemindReplace(const Ref<RemindData>& /*waiting*/, const Ref<RemindData>& /*incoming*/) {
    return false;
}

void FashionDressLogic::activePosition(const ValueList& params) {
    ActivePosition(params.at(0).as<Ref<ItemInfo>>(), params.at(1).as<uint64_t>(), params.at(2).as<int32_t>());
}

void FashionDressLogic::ActivePosition(const Ref<ItemInfo>& item, uint64_t targetID, int32_t /*dressID*/) {
    // Uses one item and leaves the record as it is; the part becomes active when sub-action 5
    // reaches onPartActivated.
    ItemLogic::instance->UseItem(item, targetID, 1);
}

}  // namespace jade
