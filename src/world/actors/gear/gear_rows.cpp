/*
 * Looks up pet type rows through a table cache; an id of 0 gives null without asking the table.
 */
#include "world/actors/gear/gear_rows.h"

#include "assets/data/table_cache.h"

namespace jade {
namespace {

TableCache petTypes{"select * from client_zr_base_pet_type where id = ?"};

Ref<Row> rowOf(TableCache& table, int64_t id) {
    return id == 0 ? nullptr : table.row(id);
}

}  // namespace

Ref<Row> PetUtils::GetPetTypeData(int64_t petTypeID) {
    return rowOf(petTypes, petTypeID);
}

}  // namespace jade
