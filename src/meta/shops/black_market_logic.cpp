/*
 * Keeps the black market's goods in step with the server and sends the purchases. After login a
 * one-second timer compares server time with the day's refresh moments and asks for the goods
 * whenever one has passed. The answer comes back as text through OnBlackMarketInfo, which replaces
 * the list, then updates the mall's reminder and the panel if it is open. BuyItem checks money and
 * bag room first, then sends the order at once or leaves it to onConfirmMessageBox5.
 */
#include "meta/shops/black_market_logic.h"

#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "hud/gate/distribute_logic.h"
#include "hud/gate/distribute_utils.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_logic.h"
#include "meta/shops/black_market_panel.h"
#include "meta/shops/shop_dialog.h"
#include "meta/shops/shop_strings.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/button.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr int TICK_MS = 1000;
/// The server draws the goods a moment after the hour.
constexpr double SERVER_DRAW_MS = 5000;
constexpr int PAID_IN_BOUND_INGOTS = 1;
// The order is that of the numbers in an entry: "95000803-1-1-1-200-8" is one of item 95000803, in
// stock, for 200 bound ingots, with discount 8.
constexpr std::array FIELDS{"id", "count", "status", "type", "price", "discount"};

// Looked up by the book's item type; BuyItem takes the row's "id" as the skill to test.
TableCache talentOfBook{"select * from client_zr_base_magictype where needitemtype = ?", TableCache::Misses::AskAgain};

// Refresh moments are compared in the server's time, so the device's own clock does not decide
// when the goods change.
DateTime serverNow() {
    return GameMain::timerMgr->serverDateTime();
}

/// A good, or null for an entry that is not six numbers.
Ref<Row> readGood(std::string_view entry) {
    const std::vector<std::string> numbers = split(entry, '-');
    // Numbers beyond the sixth are ignored; fewer than six reject the entry.
    if (numbers.size() < FIELDS.size()) return nullptr;
    std::vector<int32_t> values;
    for (size_t i = 0; i < FIELDS.size(); ++i) {
        const auto value = tryParseNumber<int32_t>(numbers[i]);
        if (!value) return nullptr;
        values.push_back(*value);
    }
    return Row::of({{FIELDS[0], values[0]},
                    {FIELDS[1], values[1]},
                    {FIELDS[2], values[2]},
                    {FIELDS[3], values[3]},
                    {FIELDS[4], values[4]},
                    {FIELDS[5], values[5]}});
}

}  // namespace

void BlackMarketLogic::init() {
    instance = this;
    MsgString::route(MsgString::STRING_BLACK_MARKET, {this, &BlackMarketLogic::OnBlackMarketInfo});
}

void BlackMarketLogic::LoginOK() {
    DialogUtils::RegisterPanel<BlackMarketPanel>(GameFunID::SHOP_BLACKMARKET);
    const DateTime today = serverNow().date();
    time_.clear();
    for (int hour : TIME_POINT) time_.push_back(today.addMilliseconds(int64_t{hour} * MS_PER_HOUR));
    // Index 0 is a starting guess. After a login at 13:00 the first tick finds index 2 (18:00) and
    // asks for the goods once more.
    timeChange_ = 0;
    QueryItemInfo();
    isNeedNotice_ = true;
    refreshItemTimer_.setInterval({this, &BlackMarketLogic::UpdateTime}, TICK_MS);
}

void BlackMarketLogic::onRelogin() {
    refreshItemTimer_.clear();
    // Without moments checkNextRefreshTime returns 0 and asks for nothing, until LoginOK fills
    // them again.
    time_.clear();
    blackMarketInfo_.clear();
    nextTimeNum_ = 0;
    timeChange_ = 0;
    isNeedNotice_ = true;
}

void BlackMarketLogic::UpdateTime(TimerTask&) {
    // The check does more than measure: it also sends the query when a refresh moment has passed.
    nextTimeNum_ = checkNextRefreshTime() + SERVER_DRAW_MS;
}

void BlackMarketLogic::askAgain() {
    QueryItemInfo();
    isNeedNotice_ = true;
}

double BlackMarketLogic::checkNextRefreshTime() {
    if (time_.empty()) return 0;
    const DateTime now = serverNow();
    for (size_t k = 0; k < time_.size(); ++k) {
        if (now > time_[k]) continue;
        // timeChange_ is the index of the moment being waited for. It differs from k just after a
        // moment has passed, so the goods are asked for once and not on every tick.
        if (static_cast<int>(k) != timeChange_) {
            timeChange_ = static_cast<int>(k);
            askAgain();
        }
        return static_cast<double>(time_[k] - now);
    }
    // Past 21:00 nothing is left today, so all four moments move on a day and the wait is for
    // midnight: at 22:00 the result is two hours, 7,200,000 ms.
    for (DateTime& moment : time_) moment = moment.addDays(1);
    timeChange_ = 0;
    askAgain();
    return static_cast<double>(time_.front() - now);
}

void BlackMarketLogic::OnBlackMarketInfo(const std::string& info) {
    blackMarketInfo_.clear();
    std::vector<std::string> entries = split(info, '|');
    // Every good ends with its separator: what follows the last is no good.
    if (!entries.empty()) entries.pop_back();
    for (const std::string& entry : entries) {
        if (const Ref<Row> good = readGood(entry)) {
            blackMarketInfo_.push_back(good);
        } else {
            logWarning("black market: a good that is not six numbers: {}", entry);
        }
    }
    // The mall's reminder is updated even while the panel is closed, so this comes before the
    // early return.
    UpdateIconNotice();
    const Ref<BlackMarketPanel> panel = UIMgr::GetOpenedUI<BlackMarketPanel>(GameFunID::SHOP_BLACKMARKET);
    if (!panel) return;
    // This is also what frees the buy button that BuyItem disabled, if the chosen good is still in
    // stock.
    panel->UpdateStatus();
    if (const Ref<ShopDialog> dialog = ShopDialog::opened(); dialog && isNeedNotice_) dialog->UpdateRedNotice();
}

void BlackMarketLogic::QueryItemInfo() {
    MsgAction::QueryBlackMarketInfo(QUERY_ITEM_INFO, 0, 0);
}

void BlackMarketLogic::QueryBuyItem(int position, int itemId) {
    MsgAction::QueryBlackMarketInfo(QUERY_BUY_ITEM, position, itemId);
}

void BlackMarketLogic::BuyItem(int position, int itemId, int price, int type, const Ref<Button>& button) {
    const PlayerInfo& hero = *GameMain::playerInfo;
    if (type == PAID_IN_BOUND_INGOTS) {
        // Widening the balance to 64 bits makes the comparison with the int price a signed one.
        if (int64_t{hero.emoney2()} < price) return MessageLogic::ShowErrorMessage(ShopStrings::BUT_ITEM_NOTICE[0]);
    } else if (int64_t{hero.emoney()} < price) {
        EmoneyShortageDialog::Instance()->Open();
        return;
    }
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(1, true, ItemLogic::TIPS_ALWAYS)) return;
    // The confirmation callback receives just a bool, so the order is kept here for it.
    selectedPos_ = position;
    selectItemID_ = itemId;
    selectBtn_ = button;
    if (std::ranges::count(specialItemsID, itemId) > 0) {
        const int skill = MyJson::GetInt(talentOfBook.row(itemId), "id");
        // A talent book whose skill is already learned needs a confirmation first. The button
        // stays enabled meanwhile, so declining leaves it usable.
        if (GodWeaponLogic::instance && GodWeaponLogic::instance->skillIsLearned(static_cast<uint32_t>(skill))) {
            MessageBox5::instance()->ShowConsumeConfirm(SystemStrings::BLACK_SHOP_STRING,
                                                        {this, &BlackMarketLogic::onConfirmMessageBox5}, {}, false);
            return;
        }
    }
    QueryBuyItem(position, itemId);
    if (button) button->setInteractable(false);
}

void BlackMarketLogic::onConfirmMessageBox5(bool confirmed) {
    if (!confirmed) return;
    QueryBuyItem(selectedPos_, selectItemID_);
    // The button is held by a handle, since the panel may have gone while the box was open.
    if (const Ref<Button> button = selectBtn_.lock()) button->setInteractable(false);
}

void BlackMarketLogic::UpdateIconNotice() {
    using namespace GameFunID;
    if (!DistributeLogic::GetData(SHOP_SHOPPINGMALL)) return;
    DistributeLogic::showEffect(SHOP_SHOPPINGMALL, SHOP_BLACKMARKET,
                                isNeedNotice_ && DistributeUtils::CheckOpenTagByFunID(SHOP_BLACKMARKET, false));
}

bool BlackMarketLogic::needWaring() const {
    return std::ranges::any_of(blackMarketInfo_,
                               [](const Ref<Row>& good) { return MyJson::GetInt(good, "status") == 1; });
}

}  // namespace jade
