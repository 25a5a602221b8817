/*
 * Works out the attribute values that the wing gives the hero. The level node copies the columns
 * of the current level's row; the root node adds that node, the owned skins, the pills, a percent
 * bonus and the learned skills. The percent is taken from the level node alone, so skins and flat
 * pill values are not multiplied. The nodes read WingLogic's state when they calculate, so a
 * change there has to be followed by DataChanged.
 */
#include "growth/wings/wing_attributes.h"
#include "assets/data/my_json.h"

#include "combat/skills/magic_info.h"
#include "core/constants/game_fun_id.h"
#include "core/numbers.h"
#include "growth/common/growth_cells.h"
#include "growth/common/growth_columns.h"
#include "growth/wings/wing_const.h"
#include "growth/wings/wing_logic.h"
#include "growth/wings/wing_records.h"
#include "growth/wings/wing_utils.h"

namespace jade {
namespace {

using namespace PropertyUtils;

using Column = GrowthColumn;
constexpr auto& COLUMNS = GROWTH_COLUMNS;
/// The types that demon pills raise in the pill layer.
constexpr std::array<int, 3> PILL_TYPES{PROPERTY_LIFE, PROPERTY_PHYATK, PROPERTY_PHYDEF};

// Multiplies first and truncates last: 3 percent of 12345 is 37035 / 100 = 370.35, which gives
// 370.
uint32_t percentOf(BaseAttribute& level, int type, int64_t percent) {
    const auto scaled = static_cast<float>(level.GetAttribute(type) * percent);
    return truncateTo<uint32_t>(scaled / 100.0f);
}

// Shared by the root node and the pill node, so both give the same flat values: 3 pills add 6000
// life, 600 attack and 360 defence.
void addGodPills(BaseAttribute& node, int32_t gods) {
    if (gods == 0) return;
    node.addValue(PROPERTY_LIFE, WingConst::MEDICINE_GOD_FACTOR_LIFE * gods);
    node.addValue(PROPERTY_PHYATK, WingConst::MEDICINE_GOD_FACTOR_ATK * gods);
    node.addValue(PROPERTY_PHYDEF, WingConst::MEDICINE_GOD_FACTOR_DEF * gods);
}

}  // namespace

WingAttribute::WingAttribute(WingLogic& logic) : BaseAttribute(true, GameFunID::WING_PANEL), _wingLogic(logic) {}

void WingAttribute::calcAttribute() {
    // Without a row for the level nothing is added, not even for skins, pills and skills.
    if (!WingUtils::GetWingData(_wingLogic.currentLevel)) return;
    WingLevelAttribute& level = *_wingLogic.wingLevAttribute;
    addValuesOf(level);
    int64_t percent = 0;
    for (const auto& [type, skin] : _wingLogic.wingSkinsHas) {
        addValue(PROPERTY_LIFE, skin->life);
        addValue(PROPERTY_PHYATK, skin->atk);
        addValue(PROPERTY_PHYDEF, skin->def);
        addValue(PROPERTY_HIT, skin->hit);
        addValue(PROPERTY_DODGE, skin->dodge);
        addValue(PROPERTY_CRITICAL, skin->crit);
        addValue(PROPERTY_CRITENACITY, skin->critenacity);
        if (skin->isFullStar()) {
            percent +=
                skin->isSpecial() ? WingConst::SPECIAL_SKIN_FULLSTAR_PERCENT : WingConst::NORMAL_SKIN_FULLSTAR_PERCENT;
        }
    }
    addGodPills(*this, _wingLogic.pellet(WingConst::PELLET_GOD));
    // A full normal skin gives one percent, a full special one two, a demon pill one: two normal
    // skins, one special and five pills make 2 + 2 + 5 = 9.
    percent += _wingLogic.pellet(WingConst::PELLET_DEMON) * WingConst::MEDICINE_DEMON_FACTOR_PERCENT;
    if (percent >= 0) {
        std::array<uint32_t, COLUMNS.size()> parts{};
        // Columns are truncated one by one, so at 1 percent a value of 99 adds nothing.
        for (size_t i = 0; i < COLUMNS.size(); ++i) parts[i] = percentOf(level, COLUMNS[i].type, percent);
        for (size_t i = 0; i < COLUMNS.size(); ++i) addValue(COLUMNS[i].type, parts[i]);
    }
    // Each skill holds its level's flat fight power, and a passive one its bonuses.
    for (const int32_t type : WingConst::SKILL_TYPES) {
        const auto found = _wingLogic.wingSkillHasLearned.find(type);
        if (found != _wingLogic.wingSkillHasLearned.end()) addValuesOf(*found->second);
    }
}

int64_t WingLevelAttribute::GetLevelFightPower(int32_t wingLevel) {
    return GrowthCells::rowFightPower(WingUtils::GetWingData(wingLevel));
}

void WingLevelAttribute::calcAttribute() {
    const Ref<WingLogic> logic = WingLogic::Instance.lock();
    if (!logic) return;
    const Ref<Row> row = WingUtils::GetWingData(logic->currentLevel);
    if (!row) return;
    for (const Column& column : COLUMNS) addValue(column.type, MyJson::GetLong(row, column.name));
}

WingPelletAttribute::WingPelletAttribute(const Ref<WingLevelAttribute>& levelAttribute)
    : BaseAttribute(true), wingLevelAttribute_(levelAttribute) {
    // WingLogic::init sets this parent again later, to the root node.
    levelAttribute->SetParent(this);
}

void WingPelletAttribute::calcAttribute() {
    const Ref<WingLogic> logic = WingLogic::Instance.lock();
    if (!logic) return;
    addGodPills(*this, logic->pellet(WingConst::PELLET_GOD));
    const int32_t demons = logic->pellet(WingConst::PELLET_DEMON);
    if (demons == 0) return;
    // The pill count is itself the percent here, which agrees with the root node while
    // MEDICINE_DEMON_FACTOR_PERCENT is 1.
    for (const int type : PILL_TYPES) addValue(type, percentOf(*wingLevelAttribute_, type, demons));
}

void WingSkinAttribute::calcAttribute() {
    // The pointer does not own the skin, which has to outlive this node.
    if (!wingSkinInfo_) return;
    const WingSkinInfo& skin = *wingSkinInfo_;
    addValue(PROPERTY_LIFE, skin.life);
    addValue(PROPERTY_PHYATK, skin.atk);
    addValue(PROPERTY_PHYDEF, skin.def);
    addValue(PROPERTY_HIT, skin.hit);
    addValue(PROPERTY_DODGE, skin.dodge);
    addValue(PROPERTY_CRITICAL, skin.crit);
    addValue(PROPERTY_CRITENACITY, skin.critenacity);
}

}  // namespace jade
