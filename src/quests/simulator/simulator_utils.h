#pragma once

#include "assets/data/table_cache.h"
#include "engine/base/math.h"

namespace jade {

/// The table client_simulator: a row is a group of monsters that only the client knows of.
namespace SimulatorUtils {

/// Null when there is no such row.
Ref<Row> GetSimulatorData(uint64_t id);
const RowList& GetSimulatorDatas(int64_t mapID);
/// The points of a group's "movelist", "10-20;30-40", in that order.
std::vector<glm::u16vec2> routeOf(const Ref<Row>& group);

}  // namespace SimulatorUtils

namespace SimulatorIdConst {

/// The monsters of a group have the ids row * ID + 1, + 2, ...
inline constexpr uint64_t ID = 1000;

// The rows whose monsters have an AI of their own
inline constexpr int JIANGZIYA = 100101;
inline constexpr int XIANYAOHETI = 100104;
inline constexpr int XIANZUDIZI = 100172;
inline constexpr int NEZHA_DONGHAILONGGONG = 100305;
inline constexpr int NEZHA_CHENTANGGUAN = 100402;
inline constexpr int CHENTANGGUAN_LONGWANG_1 = 100403;
inline constexpr int CHENTANGGUAN_LONGWANG = 100407;
inline constexpr int DONGHAILONGWANG_YUELIANGHE = 110201;
inline constexpr int NEZHA_YUELIANGHE = 110209;

}  // namespace SimulatorIdConst

}  // namespace jade
