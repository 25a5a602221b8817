/*
 * Redraws the open pet panel when answers about pets come in, and keeps an automatic star run
 * going. Each handler drops its answer while the panel is closed. The answer to a star step
 * redraws the pet's head cell and the right part; during a run it then sends the next request, so
 * a run has one request under way at a time. Answers about activation and fighting move the
 * selection to their pet, while those about pills and skills leave it alone.
 */
#include "growth/pets/pet_infomation_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "combat/skills/magic_info.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "engine/scene/node.h"
#include "growth/pets/detail/infomation_panel.h"
#include "growth/pets/head_scroll_view.h"
#include "growth/pets/pet_const.h"
#include "growth/pets/pet_info.h"
#include "growth/pets/pet_location_tips.h"
#include "growth/pets/pet_logic.h"
#include "growth/pets/pet_skill_icon_render.h"
#include "growth/pets/pet_utils.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "hud/previews/activity_preview_panel.h"
#include "items/slot/item_render.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace pet_infomation_panel;

namespace {

constexpr auto HEAD_TEXTURE = "pet/{0}";

// Types up to and including LAST_NORMAL_TYPE have their head cell in the normal scroll view,
// higher ones in the special view.
bool isSpecial(int32_t type) {
    return type > PetInfomationPanel::LAST_NORMAL_TYPE;
}

}  // namespace

// Replies

void PetInfomationPanel::OnUpStar(int32_t petTypeID) {
    if (!isOpened) return;
    _upgrading = false;
    // The selection has moved on since the request, so the run ends and the button gets its click
    // back, with nothing redrawn.
    if (petTypeID != mSelectTypeId) {
        _isAutoing = false;
        return addBtnUpLevelListen();
    }
    HeadScrollView& view = isSpecial(petTypeID) ? *mSpecHeadScrollView : *mNorHeadScrollView;
    const Ref<HeadScrollCell> cell = view.GetHeadScrollCell(petTypeID);
    const Ref<Row> row = PetUtils::GetPetTypeData(petTypeID);
    const Ref<PetInfo> pet = petOf(petTypeID);
    if (cell && row && pet) {
        cell->isSelected = true;
        cell->isFullStar = MyJson::GetInt(row, "maxlev") == pet->star;
        cell->isFight = pet->position == PetConst::POSITION_FIGHT;
        cell->isActive = true;
        cell->isNotify = logic().CheckCanUpStar(petTypeID, false) || logic().CheckCanUsePill(petTypeID, false);
        cell->resID = formatText(HEAD_TEXTURE, MyJson::GetString(row, "rid"));
        cell->Update();
    }
    refreshToggleRedPoint();
    refreshPetPill();
    refreshRightPart(true, false);
    // A run stopped in the meantime has cleared this flag, so its last answer is drawn but sends
    // nothing more.
    if (!_isAutoing) return;
    _upgrading = true;
    // False means that no request went out, for instance because the cost item ran out, so no
    // further answer would come to end the run.
    if (upStar()) return;
    stopAuto();
    refreshSkill(mSelectTypeId);  // the run drew no skills, and a star on its way may have opened one
}

void PetInfomationPanel::OnFight(int32_t petType) {
    if (!isOpened) return;
    mSelectTypeId = petType;
    refreshSelectionRow();
    refreshModelPart();
}

void PetInfomationPanel::OnActivePet(int32_t petTypeID) {
    if (!isOpened) return;
    mSelectTypeId = petTypeID;
    refreshSelectionRow();
    refreshModelPart();
    refreshRightPart(false, false);
    if (const Ref<PetInfo> pet = petOf(petTypeID)) {
        ActivityPreviewPanel::Show(ActivityPreviewPanel::PET, petTypeID,
                                   static_cast<int64_t>(pet->GetAttribute(PropertyUtils::PROPERTY_FIGHTPOWER)));
    }
}

void PetInfomationPanel::OnFeedPill(int32_t petType) {
    if (!isOpened) return;
    // Pill and attributes are on show for the selected pet only; the red points and the head row
    // can change for any pet.
    if (petType == mSelectTypeId) {
        refreshPetPill();
        refreshProperty(petType);
        if (const Ref<GodWeaponDemonMedicineTip> tip = GodWeaponDemonMedicineTip::opened()) tip->UpdatePetMedicineTip();
    }
    refreshToggleRedPoint();
    refreshSelectionRow();
}

void PetInfomationPanel::onPetMagicInfo(int32_t petTypeID) {
    if (isOpened && petTypeID == mSelectTypeId) refreshSkill(petTypeID);
}

}  // namespace jade
