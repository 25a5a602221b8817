/*
 * Turns pet records read from the wire into the hero's pet objects and keeps those current as
 * newer data arrives. Bytes become a flat record in FromBytes, FromPetInfoAction builds a pet from
 * it and resolves the skill ids, and Update merges such a pet into one already held. The questions
 * about stars and awakening are answered from the config tables by composed row ids, the awakening
 * one also from the bag.
 */
#include "growth/pets/pet_info.h"

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "growth/pets/pet_utils.h"
#include "items/logic/item_logic.h"
#include "net/byte_array.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Row id of a star: type 103 at star 7 gives 1030007. Widening before the multiplication keeps
// large types from overflowing 32 bits.
int64_t starId(int32_t type, int32_t star) {
    return int64_t{type} * 10000 + star;
}

// Ids of zero or less mean an empty slot; a negative one would otherwise turn into a huge unsigned
// id in the cast.
Ref<MagicInfo> skillOf(int32_t skillID) {
    return skillID > 0 ? MagicInfo::fromSkill(static_cast<uint64_t>(skillID)) : nullptr;
}

}  // namespace

Ref<PetInfoAction> PetInfoAction::FromBytes(ByteArray& data) {
    // The reads must stay in wire order, since each one starts where the last one stopped.
    const Ref<PetInfoAction> record = make<PetInfoAction>();
    record->action = data.readByte();
    record->id = data.readUint64();
    record->name = data.readNameString();
    record->type = data.readInt();
    record->playerID = data.readUint64();
    record->position = data.readByte();
    record->star = data.readByte();
    record->order = data.readByte();
    record->equip = data.readByte();
    for (int32_t* field : {&record->skill1, &record->skill2, &record->skill3, &record->skill4, &record->awakeLevel,
                           &record->awakeStar, &record->awakeBless, &record->starFragment, &record->pelletNum}) {
        *field = data.readInt();
    }
    return record;
}

Ref<PetInfo> PetInfo::FromPetInfoAction(const PetInfoAction& action) {
    const Ref<PetInfo> pet = make<PetInfo>();
    pet->id = action.id;
    pet->type = action.type;
    pet->name = action.name;
    pet->playerID = action.playerID;
    pet->position = action.position;
    pet->star = action.star;
    pet->starFragment = action.starFragment;
    pet->order = action.order;
    pet->equip = action.equip;
    pet->awakeBless = action.awakeBless;
    pet->awakeLevel = action.awakeLevel;
    pet->awakeStar = action.awakeStar;
    pet->pelletNum = action.pelletNum;
    pet->magic1 = skillOf(action.skill1);
    pet->magic2 = skillOf(action.skill2);
    pet->magic3 = skillOf(action.skill3);
    pet->magic4 = skillOf(action.skill4);
    return pet;
}

Ref<MagicInfo>* PetInfo::slot(int index) {
    switch (index) {
        case 1: return &magic1;
        case 2: return &magic2;
        case 3: return &magic3;
        case 4: return &magic4;
        default: return nullptr;
    }
}

// Leaves id and playerName as they are. A skill already held keeps its object and takes over level
// and type, so others that refer to it see the change.
void PetInfo::Update(const PetInfo& other) {
    position = other.position;
    star = other.star;
    starFragment = other.starFragment;
    name = other.name;
    playerID = other.playerID;
    type = other.type;
    order = other.order;
    equip = other.equip;
    awakeBless = other.awakeBless;
    awakeLevel = other.awakeLevel;
    awakeStar = other.awakeStar;
    pelletNum = other.pelletNum;
    for (int index = 1; index <= 4; ++index) {
        const Ref<MagicInfo> theirs = other.GetMagicInfo(index);
        if (!theirs) continue;  // an empty slot on the wire takes nothing away
        Ref<MagicInfo>& mine = *slot(index);
        if (!mine) {
            mine = theirs;
            continue;
        }
        mine->level = theirs->level;
        mine->type = theirs->type;
        mine->DataChanged();
    }
    DataChanged();
}

void PetInfo::UpdateStarAndMagic(int32_t newStar, int64_t skillID, int32_t fragments) {
    starFragment = fragments;
    star = newStar;
    // Star and fragments are stored by now, so a star without a skill still counts. If all four
    // slots are taken, the skill is dropped.
    if (skillID < 1) return;
    for (int index = 1; index <= 4; ++index) {
        Ref<MagicInfo>& held = *slot(index);
        if (held) continue;
        held = MagicInfo::fromSkill(static_cast<uint64_t>(skillID));
        return;
    }
}

Ref<MagicInfo> PetInfo::GetMagicInfo(int index) const {
    switch (index) {
        case 1: return magic1;
        case 2: return magic2;
        case 3: return magic3;
        case 4: return magic4;
        default: return nullptr;
    }
}

bool PetInfo::isMaxStar() const {
    // The top star is the one with no row after it: at star 7 of type 103, row 1030008 is missing.
    return !PetUtils::GetPetStarData(starId(type, star + 1));
}

bool PetInfo::needAwakeMark() const {
    if (!GameMain::playerInfo || GameMain::playerInfo->pets.empty()) return false;
    if (awakeLevel >= MyJson::GetInt(PetUtils::GetPetTypeData(type), "awakemax")) return false;
    // Level 2 with star 5 looks up awakening row 206; level 2 with star 14 looks up breach row 3,
    // and level 0 breach row 1.
    const bool breaches = awakeLevel < 1 || awakeStar > 13;
    const Ref<Row> next = breaches ? PetUtils::GetPetBreachData(awakeLevel + 1)
                                   : PetUtils::GetPetAwakenData(int64_t{awakeLevel} * 100 + awakeStar + 1);
    if (!next) return false;
    const int64_t have = ItemLogic::instance->CheckItemCountInPackage(MyJson::GetInt(next, "needitem"));
    return have >= MyJson::GetLong(next, "needitemcount");
}

}  // namespace jade
