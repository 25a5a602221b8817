/*
 * Switches the panel to a weapon and draws its name, model, attributes, activation state and
 * pills. selectGodWeapon is the entry: it stores the choice first, then calls the drawing methods
 * here and those for skills and stars. A weapon that is not active shows either the activate
 * button or the conditions still open, which useActionActivity and useItemActivity test and write
 * out. Activating and equipping are handed to the logic, while UpdateGodWeaponFeedPellet refreshes
 * the pill button, the numbers and the red points.
 */
#include "growth/god_weapons/god_weapon_train_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "assets/sound/sound_mgr.h"
#include "assets/textures/texture_slot.h"
#include "combat/ui/skill_render.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "growth/common/growth_cells.h"
#include "growth/god_weapons/detail/train_helpers.h"
#include "growth/god_weapons/god_weapon_const.h"
#include "growth/god_weapons/god_weapon_data.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_skill_learn_panel.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_tips.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "growth/pets/pet_location_tips.h"
#include "growth/pills/god_weapon_demon_medicine_tip.h"
#include "items/logic/item_logic.h"
#include "items/model/item_utils.h"
#include "items/slot/item_render.h"
#include "meta/shops/consumer_guide_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/property_render.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/sprite.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace god_weapon_train;

namespace {

using namespace GodWeaponString;

/// The condition list is moved out of sight until it has laid out its rows.
constexpr float OUT_OF_SIGHT_X = -5000;
constexpr int CONDITION_SHOW_MS = 50;

/// Conditions of type 15 pack a weapon and a star; the long form also a pill count.
constexpr int TYPE_WEAPON_STAR = 15;
// Largest number still read as the short form; anything above it is split as the long one.
constexpr int64_t LONG_PACKED = 1000000;
constexpr uint32_t LEVEL_MEASUREMENT = 10000;

constexpr auto SHORT_COLOR = "FF0000", MET_COLOR = "00FF01";
constexpr std::array<const char*, 4> ATTACK_TYPES{"单体", "群攻", "辅助", "控制"};

std::string itemName(int64_t item) {
    return MyJson::GetString(ItemUtils::GetItemData(static_cast<int>(item)), "name");
}

}  // namespace

// The chosen weapon

void GodWeaponTrainPanel::selectGodWeapon(uint32_t id) {
    const auto found = showWeaponList.find(id);
    if (found == showWeaponList.end()) return;
    selectWeaponData = found->second;
    logic().selectWeaponId = static_cast<int>(id);
    // An automatic run belongs to the weapon it was started for; left running, its timer would go
    // on to spend items on the new choice.
    cancleAutoUpgrade();
    updateSkillList(selectWeaponData, false);
    updateStarInfo(selectWeaponData, true);
    updateGodWeaponModelInfo(selectWeaponData);
    UpdateGodWeaponInfo(selectWeaponData);
    // Has to follow updateStarInfo, whose full-star panel decides whether there is a next star to
    // preview.
    showNextStarProperty(true);
    updateGodWeaponState(selectWeaponData);
    UpdateGodWeaponFeedPellet(false);
    UpdateGodWeaponRedPointState();
    const std::string sound = MyJson::GetString(weaponRow(id), "sound");
    // Both an empty entry and the text "0" mean that the weapon has no sound.
    if (SoundMgr::instance && !sound.empty() && sound != "0") SoundMgr::instance->Play(sound, false);
}

void GodWeaponTrainPanel::updateGodWeaponModelInfo(const Ref<GodWeaponData>& weapon) {
    if (!isOpened()) return;
    viewData->btnDan->setActive(weapon->isActive);
    const Ref<Row> row = weaponRow(weapon->id);
    if (!row) return;
    showTexture(*viewData->imgGodWeaponName, "godWeapon/godWeaponName/" + MyJson::GetString(row, "imgname"),
                TEXTURE_TYPE::NORMAL);
    const int location = MyJson::GetInt(row, "petlocation");
    viewData->btnGodWeaponAttType->at<Sprite>("")->setSpriteName(formatText("xtb_{0}", location));
    // petlocation counts from 1 and the table from 0: 1 gives the first word, 4 the last, and 0 or
    // 5 an empty text instead of a read outside the table.
    viewData->txtGodWeaponAttType->setText(
        location >= 1 && location <= std::ssize(ATTACK_TYPES) ? ATTACK_TYPES[static_cast<size_t>(location - 1)] : "");
    // placeModel looks at selectWeaponData and not at the argument, so the choice must already be
    // this weapon.
    placeModel();
}

void GodWeaponTrainPanel::placeModel() {
    const Ref<Row> row = weaponRow(selectWeaponData->id);
    const Ref<Entity> shown = godWeaponModel_.entity();
    // The model is built anew only when none is shown or it belongs to another weapon; for the
    // same weapon the existing one is just put in place again.
    if (!shown || shown->typeID != selectWeaponData->id) {
        godWeaponModel_.showGodWeapon(
            static_cast<int>(selectWeaponData->id), viewData->modelRootPoint,
            {.scale = MyJson::GetFloat(row, "scaleui"), .height = MyJson::GetFloat(row, "heightoffset")});
    } else {
        godWeaponModel_.place();
    }
}

void GodWeaponTrainPanel::UpdateGodWeaponInfo(const Ref<GodWeaponData>& weapon) {
    if (!fightPowerRender) fightPowerRender = RollNumberPanel::Request(viewData->fightPower, "fp_");
    fightPowerRender->Update(weapon->fightPower(), 0);
    const Ref<Row> star = starRow(weapon->id, weapon->star);
    for (int k = 1; k <= GodWeaponConst::MAX_PROPERTY; ++k) {
        // The star's row only tells which attributes to list. The values come from the weapon
        // itself, so they can include more than the row gives, such as what learned skills add.
        const int64_t type = MyJson::GetLong(star, formatText("attrib{0}type", k));
        const std::string name = type == 0 ? std::string() : PropertyUtils::property(type);
        if (name.empty()) continue;
        const Ref<PropertyRender>& cell = propertyRows_[static_cast<size_t>(k - 1)];
        cell->SetAttrName(name);
        cell->SetAttrValue(toText(weapon->GetAttribute(static_cast<int>(type))));
        cell->node()->setName(toText(k));
    }
    reposition(viewData->propertyList);
}

void GodWeaponTrainPanel::updateGodWeaponState(const Ref<GodWeaponData>& weapon) {
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    // All parts are hidden first, so each path below only has to switch on what applies and
    // nothing of the previous weapon's state remains.
    for (const Ref<Node>& part : std::initializer_list<Ref<Node>>{
             v->btnActive->node(), v->btnEquip->node(), v->fightTag.get(), v->activeConditionPanel.get(),
             v->txtCondition->node(), v->txtItemCondition->node()}) {
        part->setActive(false);
    }
    const Ref<Row> row = weaponRow(weapon->id);
    if (!row) return;
    // Active weapons need no conditions: the one in use shows the fight tag, the others the equip
    // button.
    if (weapon->isActive) return (weapon->isEquiped ? v->fightTag.get() : v->btnEquip->node())->setActive(true);
    const int64_t items = MyJson::GetLong(row, "itemnum");
    const int64_t condition = MyJson::GetLong(row, "actcondition1");
    bool met = false;
    if (items >= 1 && condition > 0) {
        // The first result is stored and the item check stands on the left of the &&, so both run
        // and both texts are brought up to date. Joined directly, an unmet first condition would
        // skip the item line.
        const bool conditions = useActionActivity(row);
        met = useItemActivity(row) && conditions;
    } else if (items >= 1) {
        met = useItemActivity(row);
    } else if (condition >= 1) {
        met = useActionActivity(row);
    }
    if (met) {
        v->btnActive->node()->setActive(true);
        v->activeConditionPanel->setActive(false);
        return;
    }
    // Also reached by a weapon with neither an item cost nor a condition: met stays false, so it
    // gets no activate button.
    showConditionsLater();
}

void GodWeaponTrainPanel::showConditionsLater() {
    const Ref<Node>& list = viewData->activeConditionPanelList;
    const Vec3 at = list->localPosition();
    // Only x is changed here, so the layout can go on working on the list while it is out of view.
    list->setLocalPosition({OUT_OF_SIGHT_X, at.y, at.z});
    conditionTimer_.setTimeout({this,
                                [this] {
                                    const Ref<Node>& shown = viewData->activeConditionPanelList;
                                    // The position is read again because the layout may have
                                    // changed y and z during the wait; x goes to 0, not to a
                                    // remembered value.
                                    const Vec3 now = shown->localPosition();
                                    shown->setLocalPosition({0, now.y, now.z});
                                }},
                               CONDITION_SHOW_MS);
}

// Checks up to three condition columns and builds one text from them, returning whether all are
// met. It does not stop at the first failure, so the player sees the complete list with met and
// unmet levels in different colours. With all three columns 0 it returns true.
bool GodWeaponTrainPanel::useActionActivity(const Ref<Row>& row) {
    std::string joined;
    bool all = true;
    for (int k = 1; k <= 3; ++k) {
        const int64_t conditionId = MyJson::GetLong(row, formatText("actcondition{0}", k));
        if (conditionId == 0) continue;
        const Ref<Row> condition = GodWeaponUtils::GetGodWeaponact(conditionId);
        int64_t needed = MyJson::GetLong(condition, "num");
        const int type = MyJson::GetInt(condition, "type");
        int64_t weapon = 0;
        if (type == TYPE_WEAPON_STAR) {
            // Short form: 100203 gives weapon 1002 and star 3. Long form: 10020305 gives weapon
            // 1002, and 0305 / 100 gives star 3, with the last two digits dropped.
            weapon = needed <= LONG_PACKED ? needed / 100 : needed / 10000;
            needed = needed <= LONG_PACKED ? needed % 100 : (needed % 10000) / 100;
        }
        // For types other than 15 weapon stays 0 and needed is the plain number from the row.
        const int64_t level = logic().getTypeLevel(type, weapon);
        all = all && level >= needed;
        const std::string text = formatText(
            CONDITION, MyJson::GetString(condition, "name"), level < needed ? SHORT_COLOR : MET_COLOR,
            StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(level), LEVEL_MEASUREMENT, 0),
            StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(needed), LEVEL_MEASUREMENT, 0));
        joined = joined.empty() ? text : formatText(CONDITION_JOIN, joined, text);
    }
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    v->txtCondition->setText(joined);
    // The text disappears only when everything is met; with one condition open, the met ones stay
    // listed beside it.
    if (all) {
        v->txtCondition->node()->setActive(false);
    } else {
        v->btnActive->node()->setActive(false);
        v->txtCondition->node()->setActive(true);
        v->activeConditionPanel->setActive(true);
    }
    reposition(v->activeConditionPanelList);
    return all;
}

bool GodWeaponTrainPanel::useItemActivity(const Ref<Row>& row) {
    const int64_t item = MyJson::GetLong(row, "item");
    const int64_t needed = MyJson::GetLong(row, "itemnum");
    const uint32_t count = held(item);
    // A negative itemnum counts as no cost at all. updateGodWeaponState calls this only for 1 or
    // more, but onActiveGodWeapon applies the same rule to whatever the row holds.
    const bool met = needed < 0 || int64_t{count} >= needed;
    const Ref<GodWeaponTrainPanelField>& v = viewData;
    if (met) {
        v->txtItemCondition->node()->setActive(false);
    } else {
        const std::string note = MyJson::GetString(row, "note");
        // A note of "0" stands for no note and adds nothing to the line.
        const std::string suffix = note == "0" ? "" : formatText(ITEM_NOTE, note);
        v->txtItemCondition->setText(formatText(ITEM_CONDITION, itemName(item), count, needed, suffix));
        v->txtItemCondition->node()->setActive(true);
        v->activeConditionPanel->setActive(true);
        v->btnActive->node()->setActive(false);
    }
    reposition(v->activeConditionPanelList);
    return met;
}

void GodWeaponTrainPanel::onActiveGodWeapon() {
    if (!selectWeaponData) return;
    const Ref<Row> row = weaponRow(selectWeaponData->id);
    if (!row) return;
    const int64_t item = MyJson::GetLong(row, "item");
    const int64_t needed = MyJson::GetLong(row, "itemnum");
    // The stock is counted again at the press, since items may have been spent after the button
    // was drawn. If too few are left, the player is guided to the item and no request goes out.
    if (needed < 0 || int64_t{held(item)} >= needed) return logic().GodWeaponActive(selectWeaponData->id);
    GameMain::evtMgr->dispatch(CommonEvent::MSG_ITEMRESOURCE_GUIDE, static_cast<int>(item));
}

void GodWeaponTrainPanel::onEquipGodWeapon() {
    if (selectWeaponData) logic().GodWeaponEquip(selectWeaponData->id);
}

void GodWeaponTrainPanel::UpdateGodWeaponFeedPellet(bool /*b*/) {
    if (selectWeaponData) {
        viewData->txtDanNum->setText(toText(selectWeaponData->pillNum));
        // The mark depends on the stars as well as on the pills, which is why a star upgrade calls
        // this method too.
        viewData->imgDanWarningTag->setActive(logic().CheckCanFeedFelletBy(selectWeaponData->id));
        viewData->btnDan->setActive(selectWeaponData->isActive);
        // Pills change the weapon's numbers, so power and attributes are redrawn, but only while
        // the panel is open.
        if (isOpened()) UpdateGodWeaponInfo(selectWeaponData);
    }
    // Stands outside the check, so the list's red points are refreshed even with no weapon chosen.
    UpdateGodWeaponRedPointState();
}

void GodWeaponTrainPanel::onOpenDanTips() {
    if (!selectWeaponData) return;
    // Pills can be fed only at full star. Below it the button explains this with a message naming
    // the weapon and the pill.
    if (selectWeaponData->isMaxStar()) {
        return GodWeaponDemonMedicineTip::Instance()->Open({this, [] { logic().FeedPellet(); }}, false,
                                                           static_cast<int>(selectWeaponData->id), false,
                                                           GodWeaponDemonMedicineTip::GOD_WEAPON_MEDICINE_TIP);
    }
    const Ref<Row> pill = ItemUtils::GetItemData(GodWeaponConst::ITEM_GOD_PELLET);
    const auto color = static_cast<size_t>(MyJson::GetInt(pill, "color"));
    const std::string pillText =
        formatText(SystemStrings::COLOR_STRING_MODEL,
                   SystemConst::SYSTEM_COLOR_STRING[color % SystemConst::SYSTEM_COLOR_STRING.size()],
                   MyJson::GetString(pill, "name"));
    MessageLogic::ShowErrorMessage(
        formatText(NEEDS_FULL_STAR, MyJson::GetString(weaponRow(selectWeaponData->id), "name"), pillText));
}

}  // namespace jade
