#include "combat/status/buff_utils.h"

#include "assets/data/table_cache.h"

namespace jade::BuffUtils {
namespace {

TableCache buffs{"select * from client_zr_base_buff where id = ?"};

}  // namespace

Ref<Row> GetBuffData(uint32_t type) {
    return buffs.row(type);
}

}  // namespace jade::BuffUtils
