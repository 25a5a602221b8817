/*
 * Finds mall goods by row id or by item type and currency, through two cached queries. The number
 * form of the id lookup goes through the text form, so both share its cache and its log line on a
 * miss.
 */
#include "meta/shops/shopping_mall_utils.h"

#include "assets/data/table_cache.h"
#include "core/d.h"
#include "core/text/text.h"

namespace jade::ShoppingMallUtils {
namespace {

constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;

TableCache byItemType{"select * from client_shoppingmall where itemtype = ? and costtype = ?", ASK_AGAIN};
constexpr auto SQL_SHOPPING_MALL = "select * from client_shoppingmall where id = ?";
TableCache byId{SQL_SHOPPING_MALL, ASK_AGAIN};

}  // namespace

Ref<Row> GetShoppingMallDataByItemType(int itemTypeId, int costType) {
    return byItemType.row(itemTypeId, costType);
}

Ref<Row> GetShoppingMallDataByItemType(std::string_view itemTypeId, std::string_view costType) {
    return byItemType.row(std::string(itemTypeId), std::string(costType));
}

Ref<Row> GetShoppingMallData(int id) {
    // Turned to text so that the text overload does the work.
    return GetShoppingMallData(toText(id));
}

Ref<Row> GetShoppingMallData(std::string_view id) {
    const Ref<Row> row = byId.row(std::string(id));
    // A miss by id is logged with the query and the id, and the caller still gets null. A miss by
    // item type is not logged.
    if (!row) D::L(formatText("查询配表{0}信息失败，id:{1}", SQL_SHOPPING_MALL, id));
    return row;
}

}  // namespace jade::ShoppingMallUtils
