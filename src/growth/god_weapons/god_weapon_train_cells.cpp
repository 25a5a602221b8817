/*
 * Implements the two small views of the training panel: a cell of the weapon list and a row of the
 * pill list. For both, InitFields finds the child nodes and must run before SetData writes to
 * them. A weapon cell keeps its record for later red point updates and reports clicks through
 * clickHander, leaving the selection itself to the panel.
 */
#include "growth/god_weapons/god_weapon_train_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/god_weapons/detail/train_helpers.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/pets/pet_location_tips.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "items/slot/item_render.h"
#include "ui/controls/property_render.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/tabbar.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"

namespace jade {

using namespace god_weapon_train;

namespace {

using namespace GodWeaponString;

constexpr auto SELECTED_COLOR = "00aeff", UNSELECTED_COLOR = "bdd6ea";

}  // namespace

// A cell of the list

void GodWeaponRender::InitFields(const Ref<Node>& cell) {
    root = cell;
    imgSelected = cell->at("ImgSelected");
    imgHeadPic = cell->at<TextureWidget>("imgHeadPic");
    txtGodWeaponName = cell->at<Label>("txtGodWeaponName");
    imgFightTag = cell->at("imgFightTag");
    imgRedPoint = cell->at("imgRedPoint");
    toggle = cell->at<Toggle>("");
    // Reads id and clickHander at the moment of the click, so a cell reused for another weapon
    // reports the new id. With no handler set, the click does nothing.
    PointerListener::of(cell)->onClick.connect(this, [this] {
        if (clickHander) clickHander(id);
    });
}

void GodWeaponRender::SetData(const Ref<GodWeaponData>& data) {
    godWeaponData = data;
    const Ref<Row> row = weaponRow(data->id);
    // The name is stored first because SetSelectStatus below writes the label from it.
    godweaponName = MyJson::GetString(row, "name");
    headIconRid = formatText("godWeapon/{0}", MyJson::GetString(row, "rid"));
    showTexture(*imgHeadPic, headIconRid);
    imgFightTag->setActive(data->isEquiped);
    setActivity(data->isActive);
    // New data also drops the highlight, so a refreshed list has to mark its selected cell again.
    SetSelectStatus(false);
    UpdateRedPoint();
}

void GodWeaponRender::setActivity(bool isActivity) {
    imgHeadPic->setGray(!isActivity);
}

void GodWeaponRender::SetSelectStatus(bool isSelect) {
    txtGodWeaponName->setText(
        formatText(SystemStrings::COLOR_STRING_MODEL, isSelect ? SELECTED_COLOR : UNSELECTED_COLOR, godweaponName));
}

void GodWeaponRender::UpdateRedPoint() {
    if (!godWeaponData) return imgRedPoint->setActive(false);
    const GodWeaponLogic& weapons = logic();
    const uint32_t weapon = godWeaponData->id;
    // One reason is enough to light the point. Activation counts only while the weapon is
    // inactive; pills, stars and skills are asked about in either state.
    imgRedPoint->setActive((!godWeaponData->isActive && godWeaponData->CanActivity()) ||
                           weapons.CheckCanFeedFelletBy(weapon) || weapons.CheckCanUpgradeGodweapon(weapon) ||
                           weapons.CheckCanUpgradeSkill(weapon));
}

// Lets go of the head picture only; the record and the id stay, and the next SetData shows a
// picture again.
void GodWeaponRender::Reset() {
    clearTexture(*imgHeadPic);
}

// A pill row

void GodWeaponPelletRender::InitFields(const Ref<Node>& row) {
    root = row;
    txtName = row->at<Label>("txtName");
    txtAddAttri = row->at<Label>("txtAddAttri");
}

void GodWeaponPelletRender::SetData(const PellRenderData& data) {
    txtName->setText(data.name);
    // No pills shows the fixed text without a bonus.
    if (data.pillNum == 0) return txtAddAttri->setText(GODWEAPON_OTHER_PRLLET[2]);
    // The bonus is the count times the share of one pill: 3 pills at 5 percent each read
    // "3颗(+15%属性)".
    txtAddAttri->setText(formatText(GODWEAPON_OTHER_PRLLET[0], data.pillNum) +
                         formatText(GODWEAPON_OTHER_PRLLET[1], data.pillNum * data.eachPercent));
}

// The copy lands beside the original under the same parent and is bound to its own labels. It
// still shows the original's texts until SetData is called on it.
Ref<GodWeaponPelletRender> GodWeaponPelletRender::Clone() const {
    const Ref<Node> copy = root->clone(root->parent());
    copy->setLocalScale(Vec3(1));
    const Ref<GodWeaponPelletRender> row = make<GodWeaponPelletRender>();
    row->InitFields(copy);
    return row;
}

}  // namespace jade
