/*
 * Computes the hero's bonuses from the mount in layers: level, pellets, worn gear and skins, which
 * RideAttribute adds up together with the riding skills. The demon pellets and full-star skins
 * take a percentage of the level layer alone, so a change to that layer also moves them. The
 * layers read RideLogic when they are calculated and contribute nothing, or less, when it is gone.
 */
#include "growth/mounts/ride_attributes.h"
#include "assets/data/my_json.h"

#include "combat/skills/skill_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/d.h"
#include "core/numbers.h"
#include "growth/common/growth_cells.h"
#include "growth/common/growth_columns.h"
#include "growth/mounts/ride_const.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_utils.h"
#include "items/equip/equip_utils.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"

namespace jade {
namespace {

using namespace PropertyUtils;

using Column = GrowthColumn;
constexpr auto& COLUMNS = GROWTH_COLUMNS;

/// The gear positions; 20 counts as a change but adds nothing.
constexpr int FIRST_GEAR = 16, LAST_GEAR = 19;

// Works for any table that uses the shared growth column names, here the level rows and the skin
// rows.
void addRow(BaseAttribute& node, const Ref<Row>& row) {
    for (const Column& column : COLUMNS) {
        node.addValue(column.type, static_cast<int64_t>(static_cast<uint64_t>(MyJson::GetLong(row, column.name))));
    }
}

/// `percent` % of each of the level layer's seven values, in single precision, as the server counts.
void addPercentOfLevel(BaseAttribute& node, BaseAttribute& level, int64_t percent) {
    std::array<int64_t, COLUMNS.size()> parts{};
    for (size_t i = 0; i < COLUMNS.size(); ++i) {
        // The product is turned into a float before the division, and the fraction is cut, not
        // rounded: 3 % of 250 is 750 / 100 = 7.5, which adds 7. Another order of steps could
        // differ from the server by one.
        const auto scaled = static_cast<float>(level.GetAttribute(COLUMNS[i].type) * percent);
        parts[i] = truncateTo<uint32_t>(scaled / 100.0f);
    }
    // Added in a second pass, so no added value can feed into a later part.
    for (size_t i = 0; i < COLUMNS.size(); ++i) node.addValue(COLUMNS[i].type, parts[i]);
}

}  // namespace

RideAttribute::RideAttribute(RideLogic& logic) : BaseAttribute(true, GameFunID::RIDE_BASE), logic_(logic) {}

// Comes from the level row alone; skins, pellets and gear do not change it.
uint32_t RideAttribute::speed() const {
    return MyJson::GetUInt(RideUtils::GetRideLevelAttrData(logic_.mountAllStar()), "speed");
}

// Skins count while active, and skills if the hero has them. The skin list and the skill logic may
// both be absent, which leaves their share out.
void RideAttribute::calcAttribute() {
    addValuesOf(*logic_.rideLevelAttribute);
    if (logic_.mountSkins) {
        for (const auto& [id, skin] : *logic_.mountSkins) {
            if (skin->isActive) addValuesOf(*skin);
        }
    }
    addValuesOf(*logic_.ridePelletAttribute);
    if (SkillLogic::instance) {
        for (const int32_t type : RideConst::SKILL_TYPES) {
            if (const Ref<MagicInfo> skill = SkillLogic::instance->GetSkill(type)) addValuesOf(*skill);
        }
    }
    addValuesOf(*logic_.rideEquipedAttribute);
    logic_.rideEquipedAttribute->SetParent(this);
}

// Depends on the table row alone, so it can rate any star level, not just the hero's.
int64_t RideLevelAttribute::GetLevelFightPower(int32_t allStar) {
    return GrowthCells::rowFightPower(RideUtils::GetRideLevelAttrData(allStar));
}

void RideLevelAttribute::calcAttribute() {
    const Ref<RideLogic> logic = RideLogic::instance.lock();
    // Without a mount this layer stays empty, and percentages taken from it come to zero.
    if (!logic || !logic->hasMount) return;
    if (const Ref<Row> row = RideUtils::GetRideLevelAttrData(logic->mountAllStar())) addRow(*this, row);
}

RidePelletAttribute::RidePelletAttribute(const Ref<RideLevelAttribute>& levelAttribute)
    : BaseAttribute(true), rideLevelAttribute_(levelAttribute) {
    // The level layer is put under this one because the demon share below is computed from it.
    levelAttribute->SetParent(this);
}

void RidePelletAttribute::calcAttribute() {
    const Ref<RideLogic> logic = RideLogic::instance.lock();
    if (!logic) return;
    const int32_t gods = logic->pellet(RideConst::PELLET_GOD);
    const int32_t demons = logic->pellet(RideConst::PELLET_DEMON);
    // God pellets add fixed amounts per pellet. Demon pellets add up to a single percentage that
    // is applied once, so the fraction is cut once and not per pellet.
    if (gods != 0) {
        addValue(PROPERTY_LIFE, gods * RideConst::MEDICINE_GOD_FACTOR_LIFE);
        addValue(PROPERTY_PHYATK, gods * RideConst::MEDICINE_GOD_FACTOR_ATK);
        addValue(PROPERTY_PHYDEF, gods * RideConst::MEDICINE_GOD_FACTOR_DEF);
    }
    if (demons != 0) addPercentOfLevel(*this, *rideLevelAttribute_, demons * RideConst::MEDICINE_DEMON_FACTOR_PERCENT);
}

void RideEquipedAttribute::calcAttribute() {
    ItemLogic& items = *ItemLogic::instance;
    const auto worn = items.equipedItem.find(GameMain::heroId());
    // A hero with nothing worn gets neither item values nor stone bonuses.
    if (worn == items.equipedItem.end()) return;
    const auto at = [&](int position) -> Ref<ItemInfo> {
        const auto found = worn->second.find(static_cast<uint32_t>(position));
        return found == worn->second.end() ? nullptr : found->second;
    };
    for (int position = FIRST_GEAR; position <= LAST_GEAR; ++position) {
        const Ref<ItemInfo> item = at(position);
        if (!item) continue;
        addValuesOf(*item);
        // The item's fixed power goes into a property of its own, apart from the values added
        // above.
        addValue(PROPERTY_FIGHTPOWER_ONLY, static_cast<int64_t>(item->fixedPower()));
        item->SetParent(this);
    }
    // Adds the row of each position once per stone, but just where gear is worn. With 3 stones and
    // gear at 16 and 18, each of those two rows is added three times.
    const auto addBonus = [&](Ref<Row> (*rowOf)(const Value&), int times) {
        for (int position = FIRST_GEAR; position <= LAST_GEAR; ++position) {
            const Ref<Row> row = rowOf(position);
            if (!row || !at(position)) continue;
            for (int i = 0; i < times; ++i) addPropertyByObject(row);
        }
    };
    addBonus(&EquipUtils::GetEquipPerfectStrengthenData, items.usedStrengthStoneNum);
    addBonus(&EquipUtils::GetEquipPropertyAddthenDatas, items.usedAdditionStoneNum);
}

int32_t RideSkinInfo::GetNextSkinID() const {
    // A skin's row id is its id times 100 plus the star: skin 12 at star 3 leads to 1204 if the
    // maximum is higher. At the maximum the result stays on the top star's row.
    return id * 100 + std::min(star + 1, RideConst::MAX_UNREAL_STAR);
}

void RideSkinInfo::calcAttribute() {
    addRow(*this, RideUtils::GetRideUnrealData(GetSkinID()));
    // Below full stars the skin gives its row's values alone. At full stars it adds a percentage
    // of the mount's level layer, chosen by whether the id lies below the special skins.
    if (star != RideConst::MAX_UNREAL_STAR) return;
    const Ref<RideLogic> logic = RideLogic::instance.lock();
    if (!logic) return;
    const int percent = id < RideConst::RIDE_SPECIAL_SKIN_BEGIN ? RideConst::NORMAL_SKIN_FULLSTAR_PERCENT
                                                                : RideConst::SPECIAL_SKIN_FULLSTAR_PERCENT;
    addPercentOfLevel(*this, *logic->rideLevelAttribute, percent);
}

}  // namespace jade
