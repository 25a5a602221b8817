#include "meta/shops/shopping_mall_utils.h"

#include "assets/data/table_cache.h"
#include "core/text/text.h"

namespace jade::ShoppingMallUtils {
namespace {

constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;

TableCache byItemType{"select * from client_shoppingmall where itemtype = ? and costtype = ?", ASK_AGAIN};
TableCache byId{"select * from client_shoppingmall where id = ?", ASK_AGAIN};

}  // namespace

Ref<Row> GetShoppingMallDataByItemType(int itemTypeId, int costType) {
    return byItemType.row(itemTypeId, costType);
}

Ref<Row> GetShoppingMallDataByItemType(std::string_view itemTypeId, std::string_view costType) {
    return byItemType.row(std::string(itemTypeId), std::string(costType));
}

Ref<Row> GetShoppingMallData(int id) {
    return byId.row(id);
}

Ref<Row> GetShoppingMallData(std::string_view id) {
    return byId.row(std::string(id));
}

}  // namespace jade::ShoppingMallUtils
