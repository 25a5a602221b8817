#pragma once

#include "core/events/event.h"

namespace jade {

namespace SituationsEvent {

/// Each carries the situation's id. The first comes before its windows open.
inline constexpr Event<int> SITUATIONS_STAR{"situations_star"};
inline constexpr Event<int> SITUATIONS_END{"situations_end"};
/// For scripts.
inline constexpr Event<int> SITUATIONS_QUVARDENBANG{"situation_quvardenbang"};

}  // namespace SituationsEvent

/// The situations that the rules name. A task's is task * 1000 + step * 100 + state; those from 1000001 belong to none.
namespace SituationsConst {

// The first map
inline constexpr int SITUAITON_FIRST_ENTERMAP = 1000001;
inline constexpr int SITUAITON_RIDE_MOUNT = 4001001;  ///< Allows the jump.
inline constexpr int SITUAITON_RIDE_FENGHUANG_END = 1000003;
inline constexpr int SITUATION_SHOW_GODWEAPON = 4002003;
inline constexpr int SITUATION_XIANZUDIZI = 1000027;
inline constexpr int SITUATION_KILL_XIANYAOHETI = 4008003;  ///< Allows the transport.
inline constexpr int SITUATION_HIDE_GODWEAPON = 4008003;
inline constexpr int SITUATION_FIRST_CHANGEMAP = 1000018;

// Later ones
inline constexpr int SITUATION_NEZA = 1000020;
inline constexpr int SITUATION_PET = 1000021;
inline constexpr int SITUATION_SHOW_PET1 = 4116003;
inline constexpr int SITUATION_HIDE_PET1 = 4152003;
inline constexpr int SITUATION_DONGHAILONGWANG = 1000022;
inline constexpr int SITUATION_NEZHA_IN_DONGHAI = 4103003;
inline constexpr int SITUATION_LONGWANG = 1000024;
inline constexpr int SITUATION_LONGWANG1 = 1000025;
inline constexpr int SITUATION_ENTER_YUELIANGHE = 4121003;
inline constexpr int SITUATION_OUT_YUELIANGHE = 4153003;

}  // namespace SituationsConst

}  // namespace jade
