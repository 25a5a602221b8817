/*
 * Looks up the rows behind the shop tabs through cached table queries. The two malls share one
 * query and differ only in cost type, while exchange goods are chosen by sort. Single rows come
 * from queries of their own, which ask the table again after a miss.
 */
#include "meta/shops/shop_utils.h"

#include <fmt/format.h>

#include "assets/data/table_cache.h"
#include "core/game_main.h"
#include "world/hero/player_info.h"

namespace jade::ShopUtils {
namespace {

constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;
constexpr int COST_INGOTS = 1, COST_BOUND_INGOTS = 2;
constexpr int SORT_CHIP = 7, SORT_JEWELRY_CHIP = 8, SORT_MOUNT_CHIP = 10;

TableCache mall{"select * from client_shoppingmall where costtype = ? order by displayorder"};
TableCache integral{"select * from client_divinationshop"};
TableCache privileges{"select * from client_privilege where id = ?", ASK_AGAIN};
TableCache exchangeOfSort{"select * from client_exchangeshop where sort = ? order by display"};
// Profession 0 marks goods for any profession, so it is matched beside the hero's own. The three
// sorts are bound first and the profession last.
TableCache chips{"select * from client_exchangeshop where sort in (?, ?, ?) and profession in (0, ?) order by display"};
TableCache exchangeRow{"select * from client_exchangeshop where id = ?", ASK_AGAIN};
TableCache mallRowOfItem{"select * from client_shoppingmall where itemtype = ? and costtype = ?", ASK_AGAIN};

}  // namespace

const RowList& GetShoppingMallData() {
    return mall.rows(COST_INGOTS);
}

const RowList& GetBindingMoneyData() {
    return mall.rows(COST_BOUND_INGOTS);
}

const RowList& GetIntegralData() {
    return integral.rows();
}

RowList GetExchangeData(int sort) {
    switch (sort) {
        case 1:
        case 3:
        case 4:
        case 5:
        case SORT_JEWELRY_CHIP:
        case 9:
        case SORT_MOUNT_CHIP: return exchangeOfSort.rows(sort);
        case SORT_CHIP: {
            // With no hero loaded this is 0, which leaves just the goods for any profession.
            const int profession = GameMain::playerInfo ? static_cast<int>(GameMain::playerInfo->profession) : 0;
            return chips.rows(SORT_MOUNT_CHIP, SORT_CHIP, SORT_JEWELRY_CHIP, profession);
        }
        default: return {};
    }
}

Ref<Row> GetItemInfoById(int index, int itemId, int id) {
    switch (index) {
        case 0: return mallRowOfItem.row(itemId, COST_BOUND_INGOTS);
        case 1: return mallRowOfItem.row(itemId, COST_INGOTS);
        // This case alone reads `id`; an `id` of 0 gives null without asking the table.
        case 3: return id == 0 ? nullptr : exchangeRow.row(id);
        default: return nullptr;
    }
}

float GetHasDiscountOfVipLevel(int id, int vipLevel) {
    const Ref<Row> row = privileges.row(id);
    if (!row) return 1.0f;
    // The column is named by the level: level 3 reads V3, and a value of 8 there gives the factor
    // 0.8. A 0 counts as no discount and gives 1, so it never makes the price nothing.
    const int tenths = MyJson::GetInt(row, fmt::format("V{}", vipLevel));
    return tenths != 0 ? static_cast<float>(tenths) / 10.0f : 1.0f;
}

}  // namespace jade::ShopUtils
