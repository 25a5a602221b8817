#pragma once

#include <array>

#include "core/constants/property_utils.h"

namespace jade {

namespace MapTravelConst {

/// Fragment slots of one collection.
inline constexpr int ITEM_MAXCOUNT = 5;
/// What the panel and the total tip list, in this order.
inline constexpr std::array PROPERTY_ID{PropertyUtils::PROPERTY_LIFE,       PropertyUtils::PROPERTY_PHYATK,
                                        PropertyUtils::PROPERTY_PHYDEF,     PropertyUtils::PROPERTY_HIT,
                                        PropertyUtils::PROPERTY_DODGE,      PropertyUtils::PROPERTY_CRITICAL,
                                        PropertyUtils::PROPERTY_CRITENACITY};
/// Sprites of the slot icons, slot 1 first: fire, earth, metal, water and wood spirit stone.
inline constexpr std::array<const char*, ITEM_MAXCOUNT> MAP_TRAVEL_ITEM_ICON{"火灵石", "土灵石", "金灵石", "水灵石",
                                                                             "木灵石"};

}  // namespace MapTravelConst

namespace MapTravelStrings {

inline constexpr std::array<const char*, 7> MAP_TRAVEL_STRINGS{
    "{0}组队封妖，有机会获得稀有密藏\n击败[u][72f256]{1}[-][/u]怪物，有机会获得普通密藏",
    "{0}级后开启密藏",
    "战斗力：{0}",
    "{0}：{1}\n",
    "没有可提交的碎片",
    "目标地图等级过高，无法进入",
    "目标点暂失效",
};
inline constexpr std::array<const char*, 1> MAP_TRAVEL_ITEM_TIP_STRINGS{"碎片收集进度：{0}/{1}"};
inline constexpr std::array<const char*, 1> MAP_TRAVEL_PROP_TIP_STRINGS{"总战斗力：{0}"};

}  // namespace MapTravelStrings

}  // namespace jade
