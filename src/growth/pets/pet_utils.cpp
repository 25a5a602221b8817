/*
 * Looks up rows of the pet tables by id and keeps what it finds, so that repeated lookups need no
 * new query. Tables read one key at a time go through TableCache; the pet types and talent
 * positions, which are also read whole, go through OrderedRows, where single lookups and the full
 * read share one store. Two functions go further and keep lists worked out from the rows in static
 * maps, handing out pointers into them. Several lookups turn away a zero key before any cache is
 * touched.
 */
#include "growth/pets/pet_utils.h"

#include <map>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "assets/data/table_cache.h"
#include "core/text/text.h"

namespace jade {
namespace {

using Misses = TableCache::Misses;

TableCache petStars{"select * from client_zr_base_pet_star where id = ?"};
TableCache petAwakens{"select * from client_zr_base_petawaken where id = ?", Misses::AskAgain};
TableCache petAwakenUIs{"select * from client_petawakenui where id = ?", Misses::AskAgain};
TableCache petBreaches{"select * from client_petbreach where id = ?", Misses::AskAgain};
TableCache petTalents{"select * from client_zr_base_petsharemagic where id = ?", Misses::AskAgain};
TableCache petArrays{"select id from client_zr_base_pet_type where array = ? order by rank asc", Misses::AskAgain};

/// A table whose rows are kept in the order first met, whether singly or by reading it whole.
class OrderedRows {
public:
    OrderedRows(std::string one, std::string all) : one_(std::move(one)), all_(std::move(all)) {}

    // A miss gives null and is not remembered, so an absent id costs a query at each call. After
    // rows() has run, ids of the table are found in byId_ without one.
    Ref<Row> row(int64_t id) {
        if (const auto known = byId_.find(id); known != byId_.end()) return known->second;
        const RowList found = GameDB::db->ExecuteQuery(one_, {Value(id)});
        if (found.empty()) return nullptr;
        keep(id, found.front());
        return found.front();
    }

    // The table is queried whole once. Rows already met singly keep their first object and place,
    // because the contains check skips them.
    RowList rows() {
        if (isRead_) return inOrder_;
        const RowList found = GameDB::db->ExecuteQuery(all_);
        for (const Ref<Row>& row : found) {
            const int64_t id = MyJson::GetLong(row, "id");
            if (!byId_.contains(id)) keep(id, row);
        }
        isRead_ = true;
        return found;
    }

private:
    // The id must not be known yet: byId_ would merely replace its row, but inOrder_ would list
    // the pet twice. Both callers check first.
    void keep(int64_t id, const Ref<Row>& row) {
        byId_[id] = row;
        inOrder_.push_back(row);
    }

    std::string one_, all_;
    std::map<int64_t, Ref<Row>> byId_;
    RowList inOrder_;
    bool isRead_ = false;
};

// The static is built at the first call, so no other file's start-up order matters.
OrderedRows& petTypes() {
    static OrderedRows rows{"select * from client_zr_base_pet_type where id = ?",
                            "select * from client_zr_base_pet_type"};
    return rows;
}

OrderedRows& talentPositions() {
    static OrderedRows rows{"select * from client_pettalentposition where id = ?",
                            "select * from client_pettalentposition"};
    return rows;
}

}  // namespace

Ref<Row> PetUtils::GetPetTypeData(int64_t petTypeID) {
    // Type 0 stops here, since OrderedRows would otherwise query for it again at each call.
    return petTypeID == 0 ? nullptr : petTypes().row(petTypeID);
}

RowList PetUtils::GetPetTypeDatas() {
    return petTypes().rows();
}

bool PetUtils::IsListed(const Ref<Row>& petType) {
    return MyJson::GetInt(petType, "array") > 0;
}

Ref<Row> PetUtils::GetPetStarData(int64_t id) {
    return petStars.row(id);
}

Ref<Row> PetUtils::GetPetAwakenData(int64_t id) {
    return id == 0 ? nullptr : petAwakens.row(id);
}

Ref<Row> PetUtils::GetPetBreachData(int64_t level) {
    return level == 0 ? nullptr : petBreaches.row(level);
}

// The pointer stays good as more lists are added, because std::map does not move its elements and
// none is erased here. A pet type without a row adds no entry, so it is looked up again next time.
const std::vector<std::string>* PetUtils::GetPetAwakenUIData(int64_t petType) {
    static std::map<int64_t, std::vector<std::string>> lists;
    if (petType == 0) return nullptr;
    if (const auto known = lists.find(petType); known != lists.end()) return &known->second;
    const Ref<Row> row = petAwakenUIs.row(petType);
    if (!row) return nullptr;
    return &(lists[petType] = split(MyJson::GetString(row, "star1"), '|'));
}

Ref<Row> PetUtils::GetPetTalentData(int64_t id) {
    // The last three digits are the level: 7000 is level 0 of talent type 7 and gives null without
    // a lookup, while 7001 is looked up.
    return id % 1000 == 0 ? nullptr : petTalents.row(id);
}

Ref<Row> PetUtils::GetPetTalentPosiData(int64_t talentType) {
    return talentType == 0 ? nullptr : talentPositions().row(talentType);
}

RowList PetUtils::GetAllPetTalentPosDatas() {
    return talentPositions().rows();
}

int PetUtils::GetPetTalentPos(int64_t talentType) {
    // The row may be null here, for type 0 or an unknown type, and GetInt has to cope with that.
    return MyJson::GetInt(GetPetTalentPosiData(talentType), "position");
}

const std::vector<int32_t>* PetUtils::GET_PET_ARRAY(int listNumber) {
    static std::map<int, std::vector<int32_t>> arrays;
    if (const auto known = arrays.find(listNumber); known != arrays.end()) return &known->second;
    const RowList& rows = petArrays.rows(listNumber);
    // This check comes before arrays[listNumber], which would create an empty entry; later calls
    // would then find it and return an empty list instead of null.
    if (rows.empty()) return nullptr;
    std::vector<int32_t>& types = arrays[listNumber];
    for (const Ref<Row>& row : rows) types.push_back(MyJson::GetInt(row, "id"));
    return &types;
}

}  // namespace jade
