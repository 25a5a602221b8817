/*
 * Gives the names of model animation clips as constants, so that code which plays a clip need not
 * spell it out. Some clips have two names here: MAGIC0 and SKILL_NORMAL are both "magic0", MAGIC1
 * and SKILL_MAGIC1 both "magic1".
 */
#pragma once

/// The actions of models, which are the names of their clips.
namespace jade::AnimationType {

// These are plain C strings, so == compares addresses; compare the text instead.
inline constexpr const char* NONE = "none";
inline constexpr const char* STAND = "stand";
inline constexpr const char* RUN = "run";
inline constexpr const char* WALK = "walk";
inline constexpr const char* HURT = "hurt";
inline constexpr const char* DIE = "die";
inline constexpr const char* PREPARE = "prepare";
inline constexpr const char* APPEAR = "appear";
inline constexpr const char* RRUN = "rrun";
inline constexpr const char* RIDE = "ride";
inline constexpr const char* SIT = "sit";
inline constexpr const char* IDLE = "idle";
inline constexpr const char* JUMP = "jump";
inline constexpr const char* MAGIC0 = "magic0";
inline constexpr const char* MAGIC1 = "magic1";
// The stem of the numbered clips: with 3 put behind it, it equals SKILL_MAGIC3.
inline constexpr const char* ACTION_MAGIC = "magic";
inline constexpr const char* SKILL_NORMAL = "magic0";
inline constexpr const char* SKILL_MAGIC1 = "magic1";
inline constexpr const char* SKILL_MAGIC2 = "magic2";
inline constexpr const char* SKILL_MAGIC3 = "magic3";
inline constexpr const char* SKILL_MAGIC4 = "magic4";
inline constexpr const char* SKILL_MAGIC5 = "magic5";
inline constexpr const char* SKILL_MAGIC6 = "magic6";
inline constexpr const char* SKILL_MAGIC7 = "magic7";
inline constexpr const char* SKILL_MAGIC8 = "magic8";

}  // namespace jade::AnimationType
