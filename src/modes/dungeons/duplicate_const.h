#pragma once

namespace jade::DuplicateConst {

/// The `sort` of a hall dungeon.
inline constexpr int DUPLICATE_TYPE_DAILY = 0;
inline constexpr int DUPLICATE_TYPE_TEAM = 1;

inline constexpr int MAX_DIFFICULTY = 6;
inline constexpr int DIFFICULTY_EASY = 1;
inline constexpr int DIFFICULTY_NORMAL = 2;
inline constexpr int DIFFICULTY_HARD = 3;
inline constexpr int DIFFICULTY_VERY_HARD = 4;
inline constexpr int DIFFICULTY_HELL = 5;
inline constexpr int DIFFICULTY_VERY_HELL = 6;

/// How a difficulty stands for the hero: below its level, reached but not unlocked, open.
inline constexpr int STATE_DUP_DIFF_NOT_LEVEL = 1;
inline constexpr int STATE_DUP_DIFF_CAN_UNLOCKED = 2;
inline constexpr int STATE_DUP_DIFF_OPEN = 3;

/// Stars of the best clearing that a sweep needs.
inline constexpr int QUICKFIGHT_NEED_STAR = 3;

inline constexpr int SEAL_MONSTER = 170203;
inline constexpr int SEAL_DUPLICATE_SHALL_ID = 997;
inline constexpr int TEAM_DUPLICATE_SHALL_ID = 34;
/// The dungeon that the auto task enters at difficulty 1.
inline constexpr int XIANDAO_DUPLICATE_ID = 1;
/// The money dungeon, whose trace counts the kills still needed.
inline constexpr int MONEY_DUPLICATE_ID = 28;

}  // namespace jade::DuplicateConst
