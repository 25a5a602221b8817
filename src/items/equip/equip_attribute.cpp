/*
 * Adds up what the hero's worn equipment grants. EquipAttribute first takes the values of its
 * parts, among them four suit nodes that each work out their own bonus, and then adds set bonuses,
 * the red set's skill, the pieces and the random suit. The nodes hold a callback, not a copy of
 * the worn set, so each calculation asks for it anew.
 */
#include "items/equip/equip_attribute.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "core/text/text.h"
#include "items/equip/equip_utils.h"
#include "items/model/item_const.h"
#include "items/model/item_info.h"
#include "items/model/item_positions.h"

namespace jade {
namespace {

using PropertyUtils::PROPERTY_FIGHTPOWER_ONLY;

/// Where several deification types reach a step, the first of these gives its bonus.
constexpr std::array DEIFICATION_PRECEDENCE{3, 1, 4, 2};

/// Adds the attribute that a row names in two numbered columns, such as "property2" and "power2".
void addNumbered(BaseAttribute& node, const Ref<Row>& row, const char* typeColumn, const char* valueColumn, int n) {
    // Sets and types without a row add nothing.
    if (!row) return;
    node.addValue(MyJson::GetInt(row, typeColumn + toText(n)), MyJson::GetInt(row, valueColumn + toText(n)));
}

}  // namespace

void LevelSuitAttribute::calcAttribute() {
    addPropertyByObject(suit_.rowOf(suit_.stepAt(suit_.levelOf(worn_()))));
}

// Each step is decided separately, and its number picks the columns. With counts of 4 for type 3
// and 9 for type 1, bonus 1 comes from type 3, which is asked first, and bonus 2 from type 1;
// steps 12 and 16 give nothing.
void EquipToGoldSuitAttribute::calcAttribute() {
    const WornSet worn = worn_();
    int bonus = 0;
    for (const int piecesNeeded : EQUIP_DEIFICATIONSUIT_STEPS) {
        ++bonus;
        for (const int type : DEIFICATION_PRECEDENCE) {
            if (WornSets::countDeified(worn, type) < piecesNeeded) continue;
            addNumbered(*this, EquipUtils::GetEquipDeificationSuitData(type), "attribtype", "attribvalue", bonus);
            // One type per step: without this, later types that also reach it would add their
            // bonus too.
            break;
        }
    }
}

EquipAttribute::EquipAttribute(const WornSetSource& worn)
    : BaseAttribute(true),
      equipStrengthSuitAttribute(make<LevelSuitAttribute>(LevelSuit::Kind::Strengthen, worn)),
      equipAdditionSuitAttribute(make<LevelSuitAttribute>(LevelSuit::Kind::Addition, worn)),
      equipBlessSuitAttribute(make<LevelSuitAttribute>(LevelSuit::Kind::Bless, worn)),
      equipToGoldSuitAttribute(make<EquipToGoldSuitAttribute>(worn)),
      worn_(worn) {
    addPart(equipStrengthSuitAttribute);
    addPart(equipAdditionSuitAttribute);
    addPart(equipBlessSuitAttribute);
    addPart(equipToGoldSuitAttribute);
}

// The parent is set so that a change in the part can reach this total.
void EquipAttribute::addPart(const Ref<BaseAttribute>& part) {
    part->SetParent(this);
    parts_.push_back(part);
    DataChanged();
}

void EquipAttribute::onWornChanged() {
    for (const Ref<BaseAttribute>& part : parts_) part->DataChanged();
}

void EquipAttribute::calcAttribute() {
    for (const Ref<BaseAttribute>& part : parts_) addValuesOf(*part);
    // Fetched once, so the four steps below work on the same set.
    const WornSet worn = worn_();
    calcEquipSuitProperty(worn);
    addRedSetSkill(worn);
    addPieces(worn);
    addRandomSuit(worn);
}

// Three pieces of a set give bonuses 1 and 2, both added. EQUIPSUIT_MAX_COUNT caps the pieces that
// count.
void EquipAttribute::calcEquipSuitProperty(const WornSet& worn) {
    std::map<uint32_t, int> piecesBySet;
    for (const Ref<ItemInfo>& piece : WornSets::piecesOf(worn)) ++piecesBySet[piece->suitTypeID()];
    for (const auto& [set, pieces] : piecesBySet) {
        // The second piece opens the first bonus.
        for (int bonus = 1; bonus < std::min(pieces, ItemInfo::EQUIPSUIT_MAX_COUNT); ++bonus) {
            addNumbered(*this, EquipUtils::GetEquipSuitData(set), "property", "power", bonus);
        }
    }
}

void EquipAttribute::addRedSetSkill(const WornSet& worn) {
    // Needs as many red pieces as EQUIPPART_INDEX has entries; one fewer adds nothing.
    if (WornSets::countByColor(worn, ItemConst::EQUIP_COLOR_RED) < std::ssize(ItemPositions::EQUIPPART_INDEX)) return;
    const Ref<MagicInfo> skill = MagicInfo::fromSkillType(MagicInfo::MAGICTYPE_GODEQUIP_SKILLID);
    addValue(PropertyUtils::PROPERTY_FIGHTPOWER_ONLY, skill->fightPower());
}

void EquipAttribute::addPieces(const WornSet& worn) {
    for (const Ref<ItemInfo>& piece : WornSets::piecesOf(worn)) {
        if (piece->isRidingGear()) continue;  // the mount's node adds these, and is their parent
        addValuesOf(*piece);
        // The fixed power goes in separately, as fight power only.
        addValue(PROPERTY_FIGHTPOWER_ONLY, static_cast<int64_t>(piece->fixedPower()));
        piece->SetParent(this);
    }
}

// Only one step counts, the last row whose id is within the number of open properties. With ids 3,
// 6 and 9 and 7 open properties it is row 6, which relies on the rows coming in ascending id
// order.
void EquipAttribute::addRandomSuit(const WornSet& worn) {
    const uint32_t openProperties = WornSets::countOpenProperties(worn);
    Ref<Row> reached;
    for (const Ref<Row>& row : EquipUtils::equipRandomSuitDatasbyId()) {
        if (MyJson::GetUInt(row, "id") <= openProperties) reached = row;
    }
    addPropertyByObject(reached);
}

}  // namespace jade
