/*
 * Shows what a battle role is good for, in a tip that closes by its button or by the mask. Opening
 * it passes a kind and an id; onOpened checks their form, then Update looks up the row and picks
 * the texts by its role.
 */
#include "growth/pets/pet_location_tips.h"

#include "assets/data/my_json.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/pets/pet_strings.h"
#include "growth/pets/pet_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr size_t ROLES = PetStrings::PET_ATTACK_TYPE.size();

}  // namespace

void PetLocationTips::onUIReady() {
    for (const Ref<Node> closer : {fields->btnClose.get(), fields->btnMask.get()}) {
        PointerListener::of(closer)->onClick.connect(this, [this] { Close(); });
    }
}

void PetLocationTips::onOpened() {
    const bool isPair =
        data.isList() && data.asList().size() == 2 && data.asList()[0].isInteger() && data.asList()[1].isInteger();
    // Update needs two integers, so data of any other form shuts the panel again.
    if (!isPair) return Close();
    Update(static_cast<int>(data.asList()[0].asInteger()), data.asList()[1].asInteger());
}

void PetLocationTips::Update(int kind, int64_t id) {
    const Ref<Row> row = kind == 0 ? PetUtils::GetPetTypeData(id) : GodWeaponUtils::GetGodWeaponData(id);
    const int64_t role = MyJson::GetLong(row, "petlocation");
    // Roles count from 1 and the text tables from 0, so role 2 reads index 1. A role outside the
    // table leaves the texts as they were.
    if (role < 1 || role > static_cast<int64_t>(ROLES)) return;
    const auto index = static_cast<size_t>(role - 1);
    fields->txtName->setText(formatText(SystemStrings::COMBIN_MODEL, PetStrings::PET_ATTACK_TYPE[index],
                                        PetStrings::PET_TYPE_NAME[kind == 0 ? 0 : 1]));
    fields->txtContent->setText(PetStrings::PET_TYPE_TIPS_CONTENT[index]);
}

}  // namespace jade
