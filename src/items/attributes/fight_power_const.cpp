/*
 * Weighs attributes for the fight power, using a fixed table of factors by type.
 */
#include "items/attributes/fight_power_const.h"

#include "core/constants/property_utils.h"

namespace jade::FightPowerConst {
namespace {

using namespace PropertyUtils;

// Factors are in units of 1 / SCALE: 50000 makes one point of PROPERTY_PHYATK worth 5, and 3500
// makes one point of PROPERTY_LIFE worth 0.35.
constexpr auto FACTORS = constMap<int, int>({
    {PROPERTY_FIGHTPOWER_ONLY, 10000},
    {PROPERTY_PHYATK, 50000},
    {PROPERTY_PHYDEF, 25000},
    {PROPERTY_LIFE, 3500},
    {PROPERTY_HIT, 50000},
    {PROPERTY_DODGE, 50000},
    {PROPERTY_CRITICAL, 50000},
    {PROPERTY_CRITENACITY, 50000},
    {PROPERTY_PARRY, 250000},
    {PROPERTY_PARRYBROKEN, 150000},
    {PROPERTY_DOUBLEDMG, 250000},
    {PROPERTY_CRITDMG, 250000},
    {PROPERTY_TOUGH, 150000},
    {PROPERTY_RES_DOUBLEDMG, 150000},
    {PROPERTY_TRUE_HURT, 100000},
    {PROPERTY_RES_TRUE_HURT, 50000},
    {PROPERTY_ADDDMG, 500000},
    {PROPERTY_SUBDMG, 500000},
    {PROPERTY_IGNOREDEF, 250000},
    {PROPERTY_SUPPRESS, 250000},
    {PROPERTY_LUCK, 500000},
    {PROPERTY_RESIST_IGNORE, 150000},
    {PROPERTY_PETSUBDMG, 200000},
    {PROPERTY_GODWEAPONSUBDMG, 200000},
    {ROLE_PROPERTY_DEC_PVP_DMG, 500000},
    {ROLE_PROPERTY_ADD_PVP_DMG, 500000},
});

}  // namespace

int GetFactor(int type) {
    const int* factor = FACTORS.find(type);
    return factor ? *factor : 0;
}

uint32_t fightPowerOf(int type, int64_t value) {
    // The product is formed in 64 bits and then narrowed to float, which can round whole numbers
    // above 16777216. Results for single attributes are whole numbers, so their sum can differ
    // from a node's calcFighterPower(), which divides the total once.
    return getUInt(static_cast<float>(value * GetFactor(type)), SCALE);
}

}  // namespace jade::FightPowerConst
