/*
 * Adds up what pets are worth, in two levels. PetInfo::calcAttribute builds one pet from its star
 * row, fragments, skills, awakening and pills, and PetProperty::calcAttribute sums the pets and
 * adds the shared talents. Pills must come last within a pet, because they take a percentage of
 * all that was added before them.
 */
#include "growth/pets/pet_property.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/d.h"
#include "core/numbers.h"
#include "growth/common/talent_data.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_utils.h"
#include "items/attributes/fight_power_const.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace PropertyUtils;

/// The base types, in the order the awakening adds them.
constexpr int AWAKE_BASE_TYPES[] = {PROPERTY_PHYATK, PROPERTY_PHYDEF,   PROPERTY_LIFE,       PROPERTY_HIT,
                                    PROPERTY_DODGE,  PROPERTY_CRITICAL, PROPERTY_CRITENACITY};
/// The order in which pills add their share.
constexpr int PILL_TYPES[] = {PROPERTY_LIFE,  PROPERTY_PHYATK,   PROPERTY_PHYDEF,     PROPERTY_HIT,
                              PROPERTY_DODGE, PROPERTY_CRITICAL, PROPERTY_CRITENACITY};
constexpr int AWAKE_PAIRS = 7;
// The part of the step to the next star that a full set of fragments gives; the rest comes with
// the star itself.
constexpr float FRAGMENT_SHARE = 0.6f;
constexpr float FACTOR_SCALE = 10000.0f;
constexpr int64_t PERCENT = 100;

}  // namespace

void PetInfo::addMagicAttribute(const Ref<MagicInfo>& magic) {
    if (!magic) return;
    addValuesOf(*magic);
    magic->SetParent(this);
}

void PetInfo::calcAttribute() {
    // The key joins type and star: type 3 at star 12 reads row 30012, and 30013 as the next. At
    // the highest star there is no next row, so the plain star values are used.
    const Ref<Row> current = PetUtils::GetPetStarData(int64_t{type} * 10000 + star);
    const Ref<Row> next = PetUtils::GetPetStarData(int64_t{type} * 10000 + star + 1);
    if (current && next && starFragment >= 1) {
        // Fragments move the attributes toward the next star's, in single precision as the server counts them.
        const int32_t needed = MyJson::GetInt(next, "needcount1");
        // Counts down with an unsigned index: the test comes before the decrement, so the loop
        // ends at 0 without wrapping.
        for (size_t i = PROPERTY_NAME.size(); i-- > 0;) {
            if (!current->contains(PROPERTY_NAME[i])) continue;
            const int32_t a = MyJson::GetInt(current, PROPERTY_NAME[i]);
            const int32_t b = MyJson::GetInt(next, PROPERTY_NAME[i]);
            int32_t value = a;
            // With values 100 and 400, 10 fragments of 30 needed add 10 * 300 * 0.6 / 30 = 60,
            // which gives 160. A need of 0 would divide by zero, so the current value is kept.
            if (needed != 0) {
                const float step = static_cast<float>(starFragment * (b - a)) * FRAGMENT_SHARE;
                value += truncateTo<int32_t>(step / static_cast<float>(needed));
            }
            addValue(PROPERTY_ID[i], value);
        }
    } else {
        addPropertyByObject(current);
    }
    for (const Ref<MagicInfo>& magic : {magic1, magic2, magic3, magic4}) addMagicAttribute(magic);

    // Read from the hero's pet of this type rather than from this object, so a pet of a type the
    // hero lacks gets no awakening share. The fight power in the result is not added, as it is not
    // among the base types.
    const std::map<int, int32_t> awake = PetProperty::GetAwakeAttr(type);
    for (const int kind : AWAKE_BASE_TYPES) {
        const auto found = awake.find(kind);
        if (found != awake.end()) addValue(kind, found->second);
    }

    // The share is a whole percentage. With a share of 5, a value of 1019 gives 50.95, cut to 50.
    const int64_t share = int64_t{pelletNum} * PetConst::PELLET_ADD_ATTRIBUTE_PERCENT;
    int64_t bonuses[std::size(PILL_TYPES)];
    for (size_t i = 0; i < std::size(PILL_TYPES); ++i) {
        const auto found = attribute_.find(PILL_TYPES[i]);
        const int64_t value = found == attribute_.end() ? 0 : found->second;
        bonuses[i] = truncateTo<uint32_t>(static_cast<float>(value * share) / static_cast<float>(PERCENT));
    }
    // Added in a second pass, so each bonus is a share of the values as they were before any pill
    // bonus.
    for (size_t i = 0; i < std::size(PILL_TYPES); ++i) addValue(PILL_TYPES[i], bonuses[i]);
}

// Keeps a reference to the talents, not a copy: the map must outlive this node, and later changes
// to it count at the next calculation.
PetProperty::PetProperty(const Talents& talents) : BaseAttribute(true, GameFunID::PET_PANEL), talents_(talents) {}

void PetProperty::DataChanged(uint64_t funID) {
    BaseAttribute::DataChanged(funID);
    // Runs after the base class has handled the change; without a callback nothing more happens.
    if (update) update();
}

std::map<int, int32_t> PetProperty::GetAwakeAttr(int32_t petType) {
    const Ref<PetInfo> pet = GameMain::playerInfo ? GameMain::playerInfo->GetPetInfoByType(petType) : nullptr;
    if (!pet) return {};
    // Level and star share one key: level 3 with star 5 reads row 305.
    const Ref<Row> row = PetUtils::GetPetAwakenData(int64_t{pet->awakeLevel} * 100 + pet->awakeStar);
    if (!row) return {};
    std::map<int, int32_t> values;
    int64_t worth = 0;
    for (int i = 1; i <= AWAKE_PAIRS; ++i) {
        const int32_t kind = MyJson::GetInt(row, fmt::format("attribtype{}", i));
        const int32_t value = MyJson::GetInt(row, fmt::format("attribvalue{}", i));
        worth += FightPowerConst::GetFactor(kind) * value;
        // The first value of a kind is kept if the row names it twice.
        values.try_emplace(kind, value);
    }
    // The weighted sum is scaled down and its fraction dropped: 25999 becomes 2.
    values[PROPERTY_FIGHTPOWER] = static_cast<int32_t>(truncateTo<uint32_t>(static_cast<float>(worth) / FACTOR_SCALE));
    return values;
}

void PetProperty::calcAttribute() {
    if (GameMain::playerInfo) {
        const std::vector<Ref<PetInfo>> pets = GameMain::playerInfo->pets;
        for (const Ref<PetInfo>& pet : pets) {
            // Each pet derives its own fight power; the sum is weighed again.
            addValuesOf(*pet);
            pet->SetParent(this);
        }
    }
    for (const auto& [kind, talent] : talents_) {
        const Ref<Row> row = PetUtils::GetPetTalentData(talent->talentId());
        // A talent whose id has no row adds nothing, and the others still count.
        if (!row) continue;
        if (const int32_t first = MyJson::GetInt(row, "attr1type"); first > 0) {
            addValue(first, MyJson::GetLong(row, "attr1num"));
        }
        if (const int32_t second = MyJson::GetInt(row, "attr2type"); second > 0) {
            addValue(second, MyJson::GetLong(row, "attr2num"));
        }
        // The talent's own fight power goes under a separate type from its two attributes.
        if (const int64_t fight = MyJson::GetLong(row, "fight"); fight > 0) addValue(PROPERTY_FIGHTPOWER_ONLY, fight);
    }
}

}  // namespace jade
