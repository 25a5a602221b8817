/*
 * Fills a small HUD card for one pet and shows its model on request. The opening data carries the
 * pet type, from which refreshPetShowData looks up the row for texts, attributes and icons, while
 * the model is built only when onShowPet runs. A dialog opening hides the card and drops the
 * model; once all dialogs are closed the card returns without it. Closing releases the model and
 * its background, and disposal goes through Close before it frees the remaining textures.
 */
#include "modes/god_travel/god_travel_remind_tips.h"

#include "assets/data/my_json.h"
#include "combat/skills/skill_utils.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/property_utils.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "modes/god_travel/god_travel_const.h"
#include "modes/god_travel/god_travel_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/framework/dialog_utils.h"
#include "world/actors/gear/gear_rows.h"

namespace jade {

namespace {

/// Right of the task tracker, under its fold button and the target frames, beside the hero, at four fifths of its size:
/// so it covers none of the tracker's lines, the joystick or the hero, on a window as narrow as 16:9 too.
constexpr Vec2 PLACE{624, 125};
constexpr float SCALE = 0.8f;

}  // namespace

void GodTravelRemindTips::init() {
    HudPanel::init();
    isNeedAtlas = true;
}

void GodTravelRemindTips::onUIReady() {
    // The wrappers follow the order of the child nodes, and refreshPetShowData pairs them by index
    // with PROPERTY_BASE_TYPES.
    for (const Ref<Node>& row : fields->attribPart->children()) {
        _ListPropertyRenders.push_back(bindFields<PropertyRender>(row));
    }
    // Dispose does nothing until this is set, so there is no teardown for a UI that was never
    // built.
    isFirstOpen = true;
    mFightPower = make<ProfileImageNumRender>(fields->fightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
    fields->btnHidePet->onClick.connect(this, &GodTravelRemindTips::onHidePet);
    onTap(fields->btnShowPet, {this, &GodTravelRemindTips::onShowPet});
    onTap(fields->btnOpenGodTravelPanel, {this, &GodTravelRemindTips::onOpenPanel});
    onTap(fields->closeHandler, {this, &GodTravelRemindTips::onHidePet});
}

void GodTravelRemindTips::delaySetPosition() {
    placeAt(Pivot::Left, PLACE);
    displayObject->setLocalScale({SCALE, SCALE, 1});
}

void GodTravelRemindTips::onOpened() {
    // Without data there is no pet to show, so neither the card nor the dialog listeners are set
    // up.
    if (data.isNull()) return;
    petType = static_cast<int>(data.asInteger());
    fields->petShowPart->setActive(false);
    showTexture(*fields->petHeadIconBg, HEAD_BG, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    refreshPetShowData();
    listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] {
        displayObject->setActive(false);
        releaseModel();
        // The preview part is switched off along with the card, since the listener below brings
        // back only the card; otherwise an empty preview would reappear.
        fields->petShowPart->setActive(false);
    });
    listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] { displayObject->setActive(true); });
}

void GodTravelRemindTips::refreshPetShowData() {
    const Ref<Row> row = PetUtils::GetPetTypeData(petType);
    if (!row) return;
    showTexture(*fields->petHeadIcon, HEAD_ICON + MyJson::GetString(row, "rid"));
    const Ref<GodTravelLogic> travel = GodTravelLogic::Instance;
    fields->txtGodTraLevel->setText(
        formatText(GodTravelStrings::GODTRAVEAL_STRINGS[21], travel ? travel->godTravelLevel() : 0));
    fields->txtPetName->setText(MyJson::GetString(row, "name"));
    mFightPower->Update(MyJson::GetLong(row, "fight"));
    // Stops at the shorter list, so surplus attribute lines keep their old content and surplus
    // properties aren't shown.
    for (size_t i = 0; i < PropertyUtils::PROPERTY_BASE_TYPES.size() && i < _ListPropertyRenders.size(); ++i) {
        const int type = PropertyUtils::PROPERTY_BASE_TYPES[i];
        PropertyRender& line = *_ListPropertyRenders[i];
        line.SetAttrName(PropertyUtils::property(type));
        line.SetAttrValue(toText(MyJson::GetLong(row, PropertyUtils::PROPERTY_INDEX2NAME.at(type))));
        line.HideAddAttr(true);
    }
    const uint64_t skill = MyJson::GetULong(row, "skill1");
    // The name and icon come from the skill's effect row, reached through its type. Without a
    // skill record both stay as they were.
    if (!SkillUtils::GetSkillRecord(skill)) return;
    const Ref<Row> effect = SkillUtils::GetSkillEffectData(SkillUtils::GetSkillType(skill));
    fields->txtSkillName->setText(MyJson::GetString(effect, "name"));
    showTexture(*fields->skillIcon, toText(MyJson::GetLong(effect, "rid")), TEXTURE_TYPE::PERSON_SKILL_PANEL_ICON);
}

void GodTravelRemindTips::onShowPet() {
    // A press while the model is already up is ignored instead of building it again.
    if (hasModel()) return;
    fields->petShowPart->setActive(true);
    refreshModel(petType);
    showTexture(*fields->texModelBg, MODEL_BG, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
}

void GodTravelRemindTips::refreshModel(int type) {
    const Ref<Row> row = PetUtils::GetPetTypeData(type);
    if (!row) return;
    // The scale is shared by all pets, while the rotation comes from the pet's own row.
    _pet.showPet(type, fields->modPos,
                 {.scale = MODEL_SCALE, .rotation = static_cast<float>(MyJson::GetDouble(row, "rotationui"))});
}

void GodTravelRemindTips::onHidePet() {
    fields->petShowPart->setActive(false);
    releaseModel();
    // The background is loaded anew by each onShowPet, so it needn't be held while the preview is
    // hidden.
    clearTexture(*fields->texModelBg);
}

void GodTravelRemindTips::onOpenPanel() {
    if (DistributeLogic::IsOpen(GameFunID::DUPLICATE_SELF_GOD_TRAVEL, true)) {
        DialogUtils::OpenDialog(GameFunID::DUPLICATE_SELF_GOD_TRAVEL);
    }
}

void GodTravelRemindTips::releaseModel() {
    _pet.release();
}

void GodTravelRemindTips::Close() {
    releaseModel();
    // Close may run before the UI exists, when there is no texture widget to clear.
    if (fields && displayObject) clearTexture(*fields->texModelBg);
    HudPanel::Close();
}

void GodTravelRemindTips::Dispose() {
    if (!isFirstOpen) return;
    // Cleared before the teardown, so a second Dispose returns at once.
    isFirstOpen = false;
    Close();
    _ListPropertyRenders.clear();
    if (fields) {
        clearTexture(*fields->petHeadIconBg);
        clearTexture(*fields->petHeadIcon);
        clearTexture(*fields->skillIcon);
    }
    HudPanel::Dispose();
}

}  // namespace jade
