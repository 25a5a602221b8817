#include "world/hero/player_attributes.h"

#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace PropertyUtils;

/// A percent bonus counts hundredths of a percent.
constexpr int PERCENT_SCALE = 10000;

struct LevelGrant {
    int type;
    int base;
    int perLevel;
};

constexpr LevelGrant LEVEL_GRANTS[] = {
    {PROPERTY_LIFE, 200, 100},    {PROPERTY_PHYATK, 100, 10}, {PROPERTY_PHYDEF, 100, 6},
    {PROPERTY_HIT, 0, 5},         {PROPERTY_DODGE, 0, 5},     {PROPERTY_CRITICAL, 0, 5},
    {PROPERTY_CRITENACITY, 0, 5}, {PROPERTY_MAX_VIT, 3, 0},   {PROPERTY_MAX_ANGER, 200, 0},
};

std::vector<PlayerBaseAttribute::Source> sources;

}  // namespace

void PlayerLevelAttribute::calcAttribute() {
    const int level = GameMain::playerInfo->level();
    for (const LevelGrant& grant : LEVEL_GRANTS) addValue(grant.type, grant.base + grant.perLevel * level);
}

void PlayerPercentAttribute::calcAttribute() {
    const Ref<PlayerBaseAttribute> base = hero_->playerBaseAttribute;
    base->ForEach([&](int type, int64_t bonus) {
        const int flatType = type - PERCENT_PROPERTY_OFFSET;
        if (type <= PERCENT_PROPERTY_OFFSET) return;
        addValue(flatType, getUInt(static_cast<float>(base->GetAttribute(flatType) * bonus), PERCENT_SCALE));
    });
}

void PlayerBaseAttribute::addSource(Source source) {
    sources.push_back(std::move(source));
}

void PlayerBaseAttribute::DataChanged(uint64_t funID) {
    // Out of date before anyone is told, so that a listener who reads the hero's totals gets the new ones.
    invalidate();
    percent_->DataChanged();
    BaseAttribute::DataChanged(funID);
}

void PlayerBaseAttribute::calcAttribute() {
    for (const Source& source : sources) {
        if (const Ref<BaseAttribute> node = source()) addChild(*node);
    }
}

const BaseAttribute::Table& PlayerBaseAttribute::sumUpWithBonuses() {
    // Both from scratch: the table may still hold the bonuses of the last time, which must not count twice.
    invalidate();
    percent_->invalidate();
    update();
    addValue(PROPERTY_FIGHTPOWER, percent_->fightPower());
    addValuesOf(*percent_);
    return attribute_;
}

}  // namespace jade
