#pragma once

// What the exchange panel and its cells share.

#include "core/lua/lua_hook.h"
#include "core/text/text.h"
#include "meta/shops/exchange_panel.h"
#include "meta/shops/shop_strings.h"
#include "social/guild/xianmeng_logic.h"
#include "social/guild/xianmeng_records.h"

namespace jade::exchange_detail {

using namespace ExchangeConst;

inline bool isTab(int tab) {
    return tab >= TAB_XIANMENG && tab <= TAB_CONQUEST;
}

inline int sortOf(int tab) {
    return tab >= 0 && tab < static_cast<int>(SORT_BY_TABINDEX.size()) ? SORT_BY_TABINDEX[tab] : 0;
}

/// The fragment tab's icons follow the fragment that pays: mount, equipment or jewelry.
inline const char* chipIcon(int sort, bool inCell) {
    const size_t kind = sort == SORT_MOUNT ? 0 : sort == SORT_EQUIP ? 1 : 2;
    return inCell ? ShopStrings::STRING_RENDER_CHIP_NAME[kind] : ShopStrings::STRING_CHIP_NAME[kind];
}

/// Reckoned in the privilege's tenths, as the server charges: in single precision 0.6 lies a hair above itself, and
/// 0.6 of 800 came to 481.
inline int discounted(float discount, int price) {
    const int tenths = static_cast<int>(std::lround(discount * 10.0f));
    return (tenths * price + 9) / 10;
}

/// The hero's guild level, or nothing outside a guild.
inline std::optional<int> guildLevel() {
    if (!XianmengLogic::instance || !XianmengLogic::instance->mySelfXianmengInfomation) return std::nullopt;
    return static_cast<int>(XianmengLogic::instance->mySelfXianmengInfomation->level);
}

/// A script's answer as a number; 0 without the script.
inline int askScript(const LuaHook& hook) {
    return tryParseNumber<int>(hook().toString()).value_or(0);
}

}  // namespace jade::exchange_detail
