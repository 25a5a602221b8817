/*
 * Names the nodes by which a model's attachment points are recognised. Each name is a constant of
 * its own, and `ALL_SPOT` gathers them so that `isSpot` in smesh.cpp can test a node against the
 * whole set. An `SMesh` source then stores the path of each match under that name. The strings
 * have to equal the node names in the model data, so after a change here nodes with the old name
 * are no longer recorded.
 */
#pragma once

/// The nodes of a model to which other models and effects attach.
namespace jade::SpotName {

inline constexpr const char* SPOT_RIDE_ROOT = "zuoqi_root";
inline constexpr const char* SPOT_ROOT = "root";
inline constexpr const char* SPOT_HEAD = "head";
inline constexpr const char* SPOT_HEADNAME = "headname";
// Case counts in the comparison: a node called "collisionroot" would not match.
inline constexpr const char* SPOT_COLLISION = "collisionRoot";
// Whole names are compared, so a "back_wings" node does not also count as the "wings" below.
inline constexpr const char* SPOT_WINGS = "back_wings";
inline constexpr const char* SPOT_WING_WINGS = "wings";
inline constexpr const char* SPOT_EFFECT_HURT = "hurt";
inline constexpr const char* SPOT_EFFECT_HEAD = "head_effect";
inline constexpr const char* SPOT_EFFECT_CHEST = "chest_effect";
inline constexpr const char* SPOT_EFFECT_RSHOULDER = "right_shoulder";
inline constexpr const char* SPOT_EFFECT_LSHOULDER = "left_shoulder";
inline constexpr const char* SPOT_EFFECT_RHAND = "right_hand";
inline constexpr const char* SPOT_EFFECT_LHAND = "left_hand";
inline constexpr const char* SPOT_EFFECT_RFOOT = "right_foot";
inline constexpr const char* SPOT_EFFECT_LFOOT = "left_foot";
inline constexpr const char* SPOT_EFFECT_TAIL = "tail_effect";
inline constexpr const char* SPOT_WEAPON_RARM1 = "right_arms1";
inline constexpr const char* SPOT_WEAPON_LARM1 = "left_arms1";
inline constexpr const char* SPOT_WEAPON_BACK = "back_arms2";
inline constexpr const char* SPOT_MOUNT_STEED = "steed";
inline constexpr const char* SPOT_WEAPON_RARM2 = "right_arms2";
inline constexpr const char* SPOT_WEAPON_LARM2 = "left_arms2";

// `isSpot` looks at this array alone, so a new constant must be added here too, or `FindBones`
// passes over its nodes. The order has no effect on that search. The elements are pointers, but
// they are compared with a `string_view`, and so by text and not by address.
inline constexpr const char* ALL_SPOT[] = {SPOT_RIDE_ROOT,
                                           SPOT_ROOT,
                                           SPOT_HEAD,
                                           SPOT_HEADNAME,
                                           SPOT_COLLISION,
                                           SPOT_WINGS,
                                           SPOT_WING_WINGS,
                                           SPOT_EFFECT_HURT,
                                           SPOT_EFFECT_HEAD,
                                           SPOT_EFFECT_CHEST,
                                           SPOT_EFFECT_RSHOULDER,
                                           SPOT_EFFECT_LSHOULDER,
                                           SPOT_EFFECT_RHAND,
                                           SPOT_EFFECT_LHAND,
                                           SPOT_EFFECT_RFOOT,
                                           SPOT_EFFECT_LFOOT,
                                           SPOT_EFFECT_TAIL,
                                           SPOT_WEAPON_RARM1,
                                           SPOT_WEAPON_LARM1,
                                           SPOT_WEAPON_BACK,
                                           SPOT_MOUNT_STEED,
                                           SPOT_WEAPON_RARM2,
                                           SPOT_WEAPON_LARM2};

}  // namespace jade::SpotName
