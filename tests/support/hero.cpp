/*
 * Builds a hero record without a server and prints attribute nodes as text.
 */
#include "support/hero.h"

#include "assets/data/profession.h"
#include "core/text/text.h"

namespace jade::test {

Ref<PlayerInfo> createHero(int level, uint32_t profession) {
    const auto hero = make<PlayerInfo>();
    hero->id = HERO_ID;
    hero->name = "青莲";
    hero->profession = profession;
    hero->sex = Profession::getSex(static_cast<int>(profession));
    hero->SetIdealItemCount(PlayerInfo::ATTRIB_LEV, level);
    hero->oldPlayerInfo = make<PlayerInfo>();
    // Copied once the fields are set, so that the old record starts out with the hero's level.
    hero->oldPlayerInfo->update(*hero);
    return GameMain::playerInfo = hero;
}

std::string valuesOf(BaseAttribute& node) {
    std::vector<std::string> values;
    node.ForEach([&](int type, int64_t value) {
        // Zeros are left out, so a value of 0 looks the same as a missing one.
        if (value != 0) values.push_back(formatText("{0}={1}", type, value));
    });
    return join(values, " ");
}

}  // namespace jade::test
