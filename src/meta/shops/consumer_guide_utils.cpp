/*
 * Looks up single rows of three client tables, with one cache for each query. The two source
 * caches read the same table by different columns, so an item type and an equipment code must not
 * be swapped.
 */
#include "meta/shops/consumer_guide_utils.h"

#include "assets/data/table_cache.h"

namespace jade::ConsumerGuideUtils {
namespace {

// Shared by the four caches, so that they treat a missing row alike.
constexpr auto ASK_AGAIN = TableCache::Misses::AskAgain;

TableCache sourcesOfItem{"select * from client_itemresource where id = ?", ASK_AGAIN};
TableCache sourcesOfEquipment{"select * from client_itemresource where equipment = ?", ASK_AGAIN};
TableCache prices{"select * from client_consumerguideinfo where id = ?", ASK_AGAIN};
TableCache sources{"select * from client_consumerguideresource where id = ?", ASK_AGAIN};

}  // namespace

Ref<Row> GetConsumerGuideDataByTypeId(uint64_t id) {
    return prices.row(id);
}

Ref<Row> GetConsumerGuideDataByTypeId(std::string_view id) {
    return prices.row(std::string(id));
}

Ref<Row> GetItemResourceData(int id) {
    return sourcesOfItem.row(id);
}

Ref<Row> GetItemResourceDataByEquipement(int eqid) {
    return sourcesOfEquipment.row(eqid);
}

Ref<Row> GetItemGuideResourceData(int id) {
    return sources.row(id);
}

}  // namespace jade::ConsumerGuideUtils
