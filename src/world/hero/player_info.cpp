/*
 * Builds the hero's record from the login bytes, merges later data into it and answers questions
 * about it. `fromBytes` makes a detached record, `update` copies such a record into a living one,
 * and `UpdateFromArray` applies single changes; the getters read the result. Most server numbers
 * share one map keyed by `IDEAL_ITEM_TYPE`, while a few have fields of their own, so each writer
 * must pick the right place. The attribute totals come from `playerBaseAttribute`.
 */
#include "world/hero/player_info.h"

#include "assets/data/common_tables.h"
#include "assets/data/my_json.h"
#include "combat/status/status_logic.h"
#include "core/text/text.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "net/byte_array.h"
#include "world/hero/player_attributes.h"

namespace jade {
namespace {

constexpr int FREE_PACKAGE_SLOTS = 60;
constexpr int FREE_STORAGE_SLOTS = 28;

/// A positive multiple of this is no privilege.
constexpr int PRIVILEGE_UNIT = 1000;

}  // namespace

// The base node takes the percent node, so the header must declare `playerPercentAttribute` first:
// members are built in the order of declaration. The percent node merely stores `this` here and
// uses it later, in its `calcAttribute`.
PlayerInfo::PlayerInfo()
    : BaseAttribute(false),
      playerPercentAttribute(make<PlayerPercentAttribute>(this)),
      playerBaseAttribute(make<PlayerBaseAttribute>(playerPercentAttribute)) {}

// The bytes carry no field names, so the order and width of the reads are the format. A read that
// is added, dropped or moved shifts everything after it.
Ref<PlayerInfo> PlayerInfo::fromBytes(ByteArray& bytes) {
    const auto hero = make<PlayerInfo>();
    auto& numbers = hero->idealItems_;
    const auto readWords = [&](std::initializer_list<IDEAL_ITEM_TYPE> types) {
        for (const IDEAL_ITEM_TYPE type : types) numbers[type] = bytes.readUInt();
    };

    hero->id = bytes.readObjectId();
    hero->name = bytes.readNameString();
    hero->mate = bytes.readNameString();
    hero->master = bytes.readNameString();
    readWords({ATTRIB_MONEY, ATTRIB_MONEY2, ATTRIB_MONEYSAVED, ATTRIB_EMONEY, ATTRIB_EMONEY2});
    hero->profession = bytes.readByte();
    hero->sex = bytes.readByte();
    hero->country = bytes.readByte();
    numbers[ATTRIB_LEV] = bytes.readUShort();
    numbers[ATTRIB_EXP] = bytes.readUint64();
    readWords({ATTRIB_LIFE, ATTRIB_USERLIFEBANK});
    hero->onLinetime = bytes.readUInt();
    hero->adult = bytes.readByte();
    readWords({ATTRIB_SOUL_SPIRIT, ATTRIB_TUISHEN_SCORE, ATTRIB_GLORY, ATTRIB_PK_VALUE});
    // Read as signed and widened, so -1 is stored as the highest 64-bit value and turns back into
    // -1 when cast to `int32_t`.
    numbers[ATTRIB_PETLIFEBANK] = int64_t{bytes.readInt()};
    readWords({ATTRIB_ANGER});
    hero->boughtPackageSlots_ = bytes.readInt();
    hero->boughtStorageSlots_ = bytes.readInt();
    readWords({ATTRIB_CREATETIME, ATTRIB_TREASURESCORE, ATTRIB_ESSENCE, ATTRIB_LOVE_VALUE, ATTRIB_SPAR});
    const int32_t privilege = bytes.readInt();
    // 3000 becomes 0, while 3001, 0 and negative values stay as they are.
    hero->brennicDY = privilege > 0 && privilege % PRIVILEGE_UNIT == 0 ? 0 : privilege;
    readWords({ATTRIB_ZENSOUL, ATTRIB_HUNLI, ATTRIB_LINGLI, ATTRIB_REIKI, ATTRIB_VIT, ATTRIB_MEDAL});
    numbers[ATTRIB_REINCARNATION] = int64_t{bytes.readInt()};
    return hero;
}

// Pets, `pkMode`, the node position and `oldPlayerInfo` are not part of the user information and
// stay untouched.
void PlayerInfo::update(const PlayerInfo& playerInfo) {
    id = playerInfo.id;
    name = playerInfo.name;
    mate = playerInfo.mate;
    master = playerInfo.master;
    profession = playerInfo.profession;
    sex = playerInfo.sex;
    country = playerInfo.country;
    adult = playerInfo.adult;
    onLinetime = playerInfo.onLinetime;
    brennicDY = playerInfo.brennicDY;
    boughtPackageSlots_ = playerInfo.boughtPackageSlots_;
    boughtStorageSlots_ = playerInfo.boughtStorageSlots_;
    // Merged key by key, because assigning the map would drop numbers that `fromBytes` does not
    // read, such as ATTRIB_PRESTIGE.
    for (const auto& [type, count] : playerInfo.idealItems_) idealItems_[type] = count;
}

// Values are new totals, not differences; if a type occurs twice, the later pair wins.
void PlayerInfo::UpdateFromArray(const std::vector<std::pair<int32_t, int64_t>>& changes) {
    for (const auto& [type, value] : changes) {
        switch (type) {
            case ATTRIB_ONLINETIME: onLinetime = static_cast<uint32_t>(value); break;
            // These types have their own fields. In the map they would be invisible to
            // `packageCount` and `storageCount`.
            case ATTRIB_PACKAGECOUNT: boughtPackageSlots_ = static_cast<int32_t>(value); break;
            case ATTRIB_STORAGECOUNT: boughtStorageSlots_ = static_cast<int32_t>(value); break;
            case ATTRIB_MAXLIFE: break;  // the attribute tree works it out
            default: idealItems_[type] = value;
        }
    }
}

uint64_t PlayerInfo::GetIdealItemCountBy(int32_t type) const {
    const auto found = idealItems_.find(type);
    return found == idealItems_.end() ? 0 : found->second;
}

int PlayerInfo::packageCount() const {
    return FREE_PACKAGE_SLOTS + boughtPackageSlots_;
}

int PlayerInfo::storageCount() const {
    return FREE_STORAGE_SLOTS + boughtStorageSlots_;
}

uint32_t PlayerInfo::vipLevel() const {
    const Ref<StatusCellInfo> vip = StatusLogic::getStatus(id, StatusCellInfo::STATUS_VIP);
    return vip ? vip->value : 0;
}

// Adds the table's `exp` of each level already passed, so that totals compare across a level-up.
// At level 3 with 50 experience, and 100 and 200 in the rows of levels 1 and 2, the total is 350.
// At level 0 or 1 it is just `exp()`.
uint64_t PlayerInfo::totalExp() const {
    uint64_t total = exp();
    for (int passed = 1; passed < level(); ++passed) {
        total += MyJson::GetULong(LevelExpUtils::GetLevelUpExpData(passed), "exp");
    }
    return total;
}

bool PlayerInfo::IsPMorGM() const {
    return contains(name, "PM");
}

void PlayerInfo::calcAttribute() {
    // The bonuses are already in this table; adding the percent node's values here as well would
    // count them twice.
    attribute_ = playerBaseAttribute->sumUpWithBonuses();
    playerBaseAttribute->SetParent(this);
    playerPercentAttribute->SetParent(this);
}

Ref<PetInfo> PlayerInfo::AddPetInfo(const Ref<PetInfo>& pet) {
    if (const Ref<PetInfo> known = GetPetInfoById(pet->id)) {
        known->Update(*pet);
        return known;
    }
    // List and map hold the same object, so an update found through the id shows in the list too.
    pets.push_back(pet);
    petsByID[pet->id] = pet;
    return pet;
}

Ref<PetInfo> PlayerInfo::GetPetInfoById(uint64_t id) const {
    const auto found = petsByID.find(id);
    return found == petsByID.end() ? nullptr : found->second;
}

Ref<PetInfo> PlayerInfo::GetPetInfoByType(int32_t type) const {
    for (auto pet = pets.rbegin(); pet != pets.rend(); ++pet) {
        if ((*pet)->type == type) return *pet;
    }
    return nullptr;
}

Ref<PetInfo> PlayerInfo::FightingPetInfo() const {
    for (auto pet = pets.rbegin(); pet != pets.rend(); ++pet) {
        if ((*pet)->position == PetConst::POSITION_FIGHT) return *pet;
    }
    return nullptr;
}

// Both must go together: an id left in the map would make `AddPetInfo` update a pet that the list
// no longer has.
void PlayerInfo::ClearPets() {
    pets.clear();
    petsByID.clear();
}

}  // namespace jade
