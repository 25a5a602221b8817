/*
 * Draws random role names from a client table that holds family, boys' and girls' personal names,
 * told apart by type. A draw counts the rows of a type and picks one by a random index.
 */
#include "startup/create_role/create_role_utils.h"

#include "assets/data/profession.h"
#include "assets/data/table_cache.h"
#include "core/constants/system_strings.h"
#include "core/numbers.h"
#include "core/text/text.h"

namespace jade::CreateRoleUtils {
namespace {

// The numbers are the values of the table's `type` column and must match it.
enum NameType { BOY = 1, GIRL = 2, FAMILY = 3 };

TableCache counts{"select count(*) as total from client_randomname where type = ?"};
TableCache names{"select * from client_randomname where type = ? and nameindex = ?", TableCache::Misses::AskAgain};

int countOf(NameType type) {
    return MyJson::GetInt(counts.row(type), "total");
}

// Relies on `nameindex` running from 0 without gaps: with 200 rows, the draw asks for one of 0 to
// 199.
std::string draw(NameType type) {
    return MyJson::GetString(names.row(type, MathUtils::RandInt(countOf(type))), "name");
}

}  // namespace

int familyNameCount() {
    return countOf(FAMILY);
}

int boyPersonalNameCount() {
    return countOf(BOY);
}

int girlPersonalNameCount() {
    return countOf(GIRL);
}

Ref<Row> GetFamilyNameBy(int index) {
    return names.row(FAMILY, index);
}

Ref<Row> GetBoyPersonalNameBy(int index) {
    return names.row(BOY, index);
}

Ref<Row> GetGirlPersonalNameBy(int index) {
    return names.row(GIRL, index);
}

std::string getRandomNameBy(int profession) {
    const auto prof = static_cast<uint32_t>(profession);
    const bool isGirl = prof == Profession::PROF_SPIRIT_SWORD || prof == Profession::PROF_ANGER_SPELL;
    // Drawn in its own statement because C++ leaves the order of evaluating arguments open; this
    // way the family name is always drawn first.
    const std::string family = draw(FAMILY);
    return formatText(SystemStrings::COMBIN_MODEL, family, draw(isGirl ? GIRL : BOY));
}

}  // namespace jade::CreateRoleUtils
