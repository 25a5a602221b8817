#pragma once

#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

/// The god weapon tables. Every lookup caches its answer for the process, a miss too; an id of 0 finds nothing.
/// The weapon and talent caches keep their rows in the order they were first stored, which the red points walk.
namespace GodWeaponUtils {
Ref<Row> GetGodWeaponData(int64_t godWeaponId);
Ref<Row> GetGodWeaponData(const std::string& godWeaponId);
void ReadAllGodWeaponDatas();
/// The weapon ids in the cache, in stored order; a cached miss reads as 0.
std::vector<uint32_t> GetCachedGodWeaponIds();
Ref<Row> GetGodWeaponStar(int64_t starId);
Ref<Row> GetGodWeaponStar(const std::string& starId);
Ref<Row> GetGodWeaponact(int64_t id);
Ref<Row> GetGodWeaponact(const std::string& id);
Ref<Row> GetGodWeaponAwaken(int64_t id);
Ref<Row> GetGodWeaponAwaken(const std::string& id);
/// In table order.
const std::vector<int32_t>& GetAllGodWeaponAwakenID();
Ref<Row> GetGodWeaponTalent(int64_t id);
Ref<Row> GetGodWeaponTalent(const std::string& id);
void ReadAllGodWeaponTalentDatas();
/// Every talent row in the cache, in stored order.
RowList GetCachedGodWeaponTalents();
Ref<Row> GetGodWeaponAwakenUi(int64_t id);
Ref<Row> GetGodWeaponAwakenUi(const std::string& id);
/// Ids and names, read anew at each call.
RowList GetAllGodWeaponData();
}  // namespace GodWeaponUtils

}  // namespace jade
