/*
 * Splits a tapped link into its kind and fields and sends it to the handler of that kind: tips, a
 * player's menu, a dialog, a team or a flight. Fields are parsed as optional numbers, and a
 * handler gives up when one it requires is missing. Most handlers finish at once, but an "itemid"
 * link may wait for the server: `linkItemID` notes the id and listens, and `onShowOtherItemTips`
 * shows the answer. Scripts can refuse item tips and are told of the taps that are handled here.
 */
#include "social/chat/chat_links.h"

#include "combat/status/status_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/lua/lua_hook.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/menus/menu_list.h"
#include "items/gems/gem_info.h"
#include "items/gems/gem_tips.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "items/model/item_utils.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "meta/profile/profile_logic.h"
#include "social/chat/chat_strings.h"
#include "social/messages/message_logic.h"
#include "social/team/room_links.h"
#include "ui/controls/render_data.h"
#include "ui/framework/dialog_utils.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

constexpr int MARKET_FUN_ID = 5370000;
constexpr int NO_PARAMETER = -1;

LuaHook luaShowChatChannelItemTips{"luaShowChatChannelItemTips"};
LuaHook luaLinkeOpenDialog{"luaLinkeOpenDialog"};
LuaHook luaOnClickLink{"WorldLogicOnChatPanelClickLink"};

struct Place {
    int64_t mapID;
    uint16_t nodeX;
    uint16_t nodeY;
};

// All or nothing. For "fly,a,b,0,12,30,40" parts 4 to 6 give map 12, column 30, row 40; if one of
// them is no number there is no place.
std::optional<Place> placeOf(const ChatLink& link) {
    const auto mapID = link.number<int64_t>(4);
    const auto nodeX = link.number<uint16_t>(5), nodeY = link.number<uint16_t>(6);
    if (!mapID || !nodeX || !nodeY) return std::nullopt;
    return Place{*mapID, *nodeX, *nodeY};
}

void closeChatDialog() {
    if (const auto dialog = UIMgr::GetOpenedDialog(GameFunID::CHAT_BASE)) DialogUtils::CloseDialog(dialog);
}

}  // namespace

void ChatLinks::onClickLink(const std::string& url) {
    if (!WorldLogic::CheckOpenModuleIcon()) return;
    const ChatLink link(url);
    if (link.kind() == "item") linkItem(link);
    if (link.kind() == "itemid") linkItemID(link);
    if (link.kind() == "player") showPlayerMenuList(link);
    if (link.kind() == "trage") openTrageDialog(link);
    if (link.kind() == "dlg") openDialog(link);
    if (link.kind() == "fly") linkFly(link);
    if (link.kind() == "flytonpc") linkToFly(link);
    if (link.kind() == "team") RoomLinks::joinRoom(link);
    if (link.kind() == "gem") openGemTips(link);
    // Runs after the built-in kinds and also for kinds that none of them knows, so a script can
    // add kinds of its own. It gets the raw address, not the parsed parts.
    luaOnClickLink(url);
}

void ChatLinks::openGemTips(const ChatLink& link) {
    if (const auto gemID = link.number<int>(1)) GemTip::Open(GemInfo::From(*gemID, 1), false);
}

void ChatLinks::linkItem(const ChatLink& link) {
    // The item is rebuilt from the text within the link, so nothing is asked of the server.
    showTipsBy(ItemInfo::FromBuff(link.text(3)));
}

void ChatLinks::linkItemID(const ChatLink& link) {
    const auto itemID = link.number<uint64_t>(1), ownerID = link.number<uint64_t>(2);
    const auto typeID = link.number(3);
    if (!itemID || !ownerID || !typeID) return;
    itemID_ = *itemID;
    // Id 0 names no particular item: the tips then describe the type alone, and no request is
    // sent.
    if (itemID_ == 0) return showTipsBy(ItemInfo::FromTypeID(*typeID));

    // Cancelled before listening, so that a second tap before the answer does not leave two
    // listeners and show the tips twice.
    GameMain::evtMgr->cancel(ItemEvents::ITEM_OTHER_ITEM, this, &ChatLinks::onShowOtherItemTips);
    GameMain::evtMgr->listen(ItemEvents::ITEM_OTHER_ITEM, this, &ChatLinks::onShowOtherItemTips);
    // These items are described by the profile's request rather than the equipment's, but the
    // answer is awaited in the same listener.
    if (ItemInfo::FromTypeID(*typeID)->isDaoyin()) {
        if (ProfileLogic::instance) ProfileLogic::instance->RequestOtherDaoyinInfo(*ownerID, itemID_, false);
        return;
    }
    ItemLogic::RequestOtherEquipInfo(itemID_, *ownerID);
}

void ChatLinks::onShowOtherItemTips(const Ref<ItemInfo>& item) {
    // Answers can belong to an earlier tap or to another request. They are passed over and the
    // listener stays until the item asked for last arrives.
    if (!item || item->id != itemID_) return;
    GameMain::evtMgr->cancel(ItemEvents::ITEM_OTHER_ITEM, this, &ChatLinks::onShowOtherItemTips);
    showTipsBy(item);
}

void ChatLinks::showTipsBy(const Ref<ItemInfo>& item) {
    if (!item || !ItemUtils::GetItemData(item->itemTypeId())) return;
    const RenderData tip{.id = static_cast<int32_t>(item->itemTypeId()), .info = item, .isOnlyTips = true};
    // The script's hook has the last word: the native tips open only if the answer is true.
    if (!luaShowChatChannelItemTips.ask(true, tip)) return;
    // God swords count as equipment but get the plain item tips.
    item->IsUserEquip() && !item->isGodSwordItem() ? EquipTips::ShowEquipTips(tip) : ItemTips::Show(tip);
}

void ChatLinks::showPlayerMenuList(const ChatLink& link) {
    if (const auto id = link.number<uint64_t>(2)) showPlayerMenu(*id, link.text(1));
}

void ChatLinks::showPlayerMenu(uint64_t id, const std::string& name) {
    MenuList::Show(MENULIST_MODE_TEAM_OUT, id, name);
    StatusLogic::QueryStatus(id, StatusCellInfo::STATUS_TEAM);
}

void ChatLinks::openTrageDialog(const ChatLink& link) {
    constexpr size_t SELLER_FIELD = 2;
    const std::string goods = link.text(3);
    const std::vector<std::string> fields = split(goods, '-');
    // The seller is the third field, and is looked at only when a fourth follows. With goods
    // "5-1-77-9" the hero whose id is 77 is refused, and the chat stays open.
    if (fields.size() > SELLER_FIELD + 1 && tryParseNumber<uint64_t>(fields[SELLER_FIELD]) == GameMain::heroId()) {
        return MessageLogic::ShowErrorMessage(ChatString::STR_TRAGE_CANNOT_BUY_SELF_ITEM);
    }
    closeChatDialog();
    if (!DistributeLogic::IsOpen(MARKET_FUN_ID, true)) return;
    // Without goods the market gets an empty value rather than an empty text.
    DialogUtils::OpenDialog(MARKET_FUN_ID, goods.empty() ? Value() : Value(goods));
}

void ChatLinks::openDialog(const ChatLink& link) {
    // A missing or unreadable function id becomes -1 and is still put to `IsOpen`, after the chat
    // has closed.
    const int funID = link.number(3).value_or(NO_PARAMETER);
    closeChatDialog();
    if (DistributeLogic::IsOpen(funID, true)) luaLinkeOpenDialog(funID, link.number(4).value_or(NO_PARAMETER));
}

bool ChatLinks::linkFly(const ChatLink& link) {
    const auto flag = link.number(3);
    const auto place = placeOf(link);
    // A flag above 0 forbids the flight; 0 or less allows it. A link without a readable flag is
    // refused as well.
    if (!flag || !place || !MapLogic::instance->IsCanFly(true) || *flag > 0) return false;
    return MapLogic::instance->RequestTransfer(place->mapID, place->nodeX, place->nodeY);
}

bool ChatLinks::linkToFly(const ChatLink& link) {
    const auto npcID = link.number<uint64_t>(3);
    const auto place = placeOf(link);
    if (!npcID || !place || !MapLogic::instance->IsCanFly(true)) return false;
    const bool asked = MapLogic::instance->RequestTransfer(place->mapID, place->nodeX, place->nodeY);
    // Called whether or not the transfer was asked for; the return value tells only about the
    // transfer.
    MapLogic::instance->AutoRunToMpos(place->mapID, place->nodeX, place->nodeY, true, *npcID, true);
    closeChatDialog();
    return asked;
}

}  // namespace jade
