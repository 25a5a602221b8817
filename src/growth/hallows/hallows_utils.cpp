/*
 * Looks up hallows and soul rows by id through table caches, and splits a running level into order
 * and star.
 */
#include "growth/hallows/hallows_utils.h"

#include "assets/data/table_cache.h"

namespace jade {
namespace {

TableCache levels{"select * from client_zr_base_fable where id = ?", TableCache::Misses::AskAgain};
TableCache souls{"select * from client_zr_base_fablefate where id = ?"};
constexpr int FIRST_STARRED_LEVEL = 10, STARS_AN_ORDER = 10, ORDERS_BEFORE_STARS = 9;

}  // namespace

Ref<Row> HallowsUtils::GetHallowsData(int32_t level) {
    // Levels of zero or less never reach the table.
    return level <= 0 ? nullptr : levels.row(level);
}

void HallowsUtils::LoadTexture(TextureSlot& slot, const std::string& name, TextureSlot::Handler onLoaded) {
    slot.load("hallows/" + name, TEXTURE_TYPE::NORMAL, std::move(onLoaded));
}

int HallowsUtils::OrderOf(int level) {
    // Levels 1 to 9 are an order each, then ten levels share one: 10 to 19 are order 10, 39 is
    // order 12.
    return level < FIRST_STARRED_LEVEL ? level : level / STARS_AN_ORDER + ORDERS_BEFORE_STARS;
}

int HallowsUtils::StarOf(int level) {
    // Level 10 is star 1 and level 19 star 10.
    return level < FIRST_STARRED_LEVEL ? 1 : level % STARS_AN_ORDER + 1;
}

Ref<Row> HallowSoulUtils::GetHallowSoulData(int64_t id) {
    return souls.row(id);
}

}  // namespace jade
