#pragma once

#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

/// The growth races of a new server, as game data: activity T is the rows T x 100 (its head) to T x 100 + 99 (its
/// targets, in order) of client_zr_base_openactivity, and the models of the ladder's targets.
namespace OpenServerRebateUtils {

/// The activities whose head has `fun` 1, ascending; made at each first login.
inline std::vector<int> ACTIVITY_ID_LIST;
/// The most targets of any listed activity; it only grows.
inline int TARGET_ITEM_MAX_COUNT = 0;

inline constexpr auto SQL_OPEN_ACTIVITY_INIT =
    "select id, fun from client_zr_base_openactivity where fun = 1 and id % 100 = 0 ORDER BY id ASC";
inline constexpr auto SQL_OPEN_ACTIVITY = "select * from client_zr_base_openactivity where id >= ? and id <= ? ";
inline constexpr auto SQL_SPECIAL_OPENACT_2 = "select * from client_zr_base_specialopenact where rewardid = ? ";

void InitActivityIdDict();
/// The head first, then the targets; empty when T has no rows. Kept once found.
const RowList& GetActivityInfos(int type);
int GetTargetItemCount(int type);
bool CheckIsLegal(int type);
int GetActivityCount();
/// The ladder model of target `index` (from 0) of T, or null.
Ref<Row> GetSpeicalActivityInfos(int type, int index);
/// 1 to 99 in Chinese numerals; anything else is empty.
std::string GetCharacterByNumber(int number);

}  // namespace OpenServerRebateUtils

}  // namespace jade
