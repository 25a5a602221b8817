#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/constants/game_fun_id.h"

namespace jade::RankConst {

// The lists that the rank dialog offers, one a tab.
inline constexpr int RANK_FIGHT_POWER_ID = 101;
inline constexpr int RANK_PET_ID = 103;
inline constexpr int RANK_RIDE_ID = 104;
inline constexpr int RANK_WING_ID = 105;
inline constexpr int RANK_FASHION_DRESS_ID = 106;
inline constexpr int RANK_GOD_WEAPON_ID = 107;
inline constexpr int RANK_GEM_ID = 108;
inline constexpr int RANK_HALLOWS_ID = 110;
inline constexpr int RANK_EQUIP_ID = 115;
inline constexpr int RANK_XIANMENG_ID = 151;
inline constexpr int RANK_EXP_TREASURECAVE = 267;
inline constexpr int RANK_MONEY_TREASURECAVE = 269;

/// Worn slots that the equipment panel shows.
inline constexpr int EQUIP_COUNT = 12;
/// A page of a list as the server sends it.
inline constexpr int PAGE_ENTRIES = 10;

/// The selected tab's name, and the others'.
inline constexpr std::array<std::string_view, 2> nameColor{"[f7fafb]{0}[-]", "[5d6b9f]{0}[-]"};

struct Tab {
    int rankID;
    std::string_view name;
    /// The first rank numbers of the pages that the dialog asks; the treasure cave asks its own.
    std::span<const int> beginIndexes;
    int itemsCount;
    int funID;
};

inline constexpr std::array PAGES_5{1, 11, 21, 31, 41};
inline constexpr std::array PAGES_4{1, 11, 21, 31};
inline constexpr std::array PAGES_3{1, 11, 21};
inline constexpr std::array PAGES_2{1, 11};
inline constexpr std::array PAGES_1{1};

/// In tab order.
inline constexpr std::array<Tab, 12> TABS{{
    {RANK_FIGHT_POWER_ID, "总战力", PAGES_5, 50, GameFunID::RANK_FIGHT_POWER},
    {RANK_EQUIP_ID, "装备", PAGES_5, 50, GameFunID::RANK_EQUIP},
    {RANK_GOD_WEAPON_ID, "神器", PAGES_4, 40, GameFunID::RANK_GOD_WEAPON},
    {RANK_PET_ID, "神将", PAGES_1, 10, GameFunID::RANK_PET},
    {RANK_RIDE_ID, "坐骑", PAGES_4, 40, GameFunID::RANK_RIDE},
    {RANK_WING_ID, "神翼", PAGES_2, 20, GameFunID::RANK_WING},
    {RANK_HALLOWS_ID, "神甲", PAGES_3, 30, GameFunID::RANK_HALLOWS},
    {RANK_FASHION_DRESS_ID, "时装", PAGES_5, 50, GameFunID::RANK_FASHION_DRESS},
    {RANK_XIANMENG_ID, "仙盟", PAGES_1, 10, GameFunID::RANK_XIANMENG},
    {RANK_GEM_ID, "宝石", PAGES_2, 20, GameFunID::RANK_GEM},
    {RANK_EXP_TREASURECAVE, "经验宝地", {}, 10, GameFunID::RANK_EXP_TREASURECAVE},
    {RANK_MONEY_TREASURECAVE, "铜币宝地", {}, 10, GameFunID::RANK_MONEY_TREASURECAVE},
}};

/// Null for a list that no tab offers.
inline constexpr const Tab* tabOf(int rankID) {
    for (const Tab& tab : TABS) {
        if (tab.rankID == rankID) return &tab;
    }
    return nullptr;
}

/// The list size of a rank id; 0 for one that no tab offers.
inline constexpr int RANK_ITEMS_COUNT(int rankID) {
    const Tab* tab = tabOf(rankID);
    return tab ? tab->itemsCount : 0;
}

/// The rank id of the tab at a position of the tab column; 0 outside it.
inline constexpr int rankIDAt(int position) {
    return position >= 0 && position < static_cast<int>(TABS.size()) ? TABS[static_cast<size_t>(position)].rankID : 0;
}

}  // namespace jade::RankConst
