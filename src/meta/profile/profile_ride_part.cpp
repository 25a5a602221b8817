/*
 * Draws the mount panel of the profile for the hero or another player, and supplies the mount
 * drawing that takes its widgets as arguments. The hero's data comes from RideLogic, the worn
 * items and a script call for the mount souls; another player's comes from a record in
 * ProfileLogic, which is requested when there is none. Both paths meet in the same helpers for
 * model, names, stars and equipment. The item slots are borrowed in onUIReady and given back in
 * onClosed, so those two must stay in step.
 */
#include "meta/profile/profile_parts.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_logic.h"
#include "combat/ui/skill_render.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/mounts/ride_attributes.h"
#include "growth/mounts/ride_logic.h"
#include "growth/mounts/ride_utils.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "hud/gate/distribute_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/profile/detail/part_helpers.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_panel.h"
#include "meta/profile/profile_pellet_tips.h"
#include "meta/profile/profile_strings.h"
#include "social/messages/message_logic.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/star_cell.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/widget.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"

namespace jade {

using namespace profile_part;

namespace {

using namespace ProfileStrings;

/// Up to this many stars the mount shows the row of five, above it the row of ten.
constexpr int FIVE_STAR_ROWS_UP_TO = 50;

/// Mount skins of the overview: from this id on, but one.
constexpr int FIRST_LISTED_SKIN = 100, UNLISTED_SKIN = 106;

// Script results may be shorter than expected or hold something other than a number; both cases
// read as 0, so callers need no checks of their own.
int64_t valueAt(const ValueList& values, size_t index) {
    return index < values.size() && values[index].isNumber() ? values[index].asInteger() : 0;
}

}  // namespace

void showRideNames(TextureWidget& name, TextureWidget& level, int nameType, int order, bool hideName) {
    // A type without an image name leaves the name widget untouched, while the order image below
    // is set regardless.
    if (const std::string image = MyJson::GetString(RideUtils::GetRideTypeData(nameType), "imgname"); !image.empty()) {
        hideName ? showWhenLoaded(name, "rideName/" + image, TEXTURE_TYPE::RIDE)
                 : showTexture(name, "rideName/" + image, TEXTURE_TYPE::RIDE);
    }
    showTexture(level, "rideLevel/" + toText(order), TEXTURE_TYPE::RIDE);
}

void showRideModel(PreviewModel& model, int mountType, const Ref<Node>& anchor) {
    // Released first, so a type without a row shows no mount instead of the previous one.
    model.release();
    const Ref<Row> row = RideUtils::GetRideTypeData(mountType);
    if (!row) return;
    model.showMount(mountType, anchor, poseOf(row, MyJson::GetFloat(row, "scaleui")));
}

void refreshRideStars(Node& five, Node& ten, std::span<const Ref<StarCell>> cells5,
                      std::span<const Ref<StarCell>> cells10, int allStar, int star) {
    // A total of 50 still shows the row of five; 51 switches to the row of ten.
    const bool isFive = allStar <= FIVE_STAR_ROWS_UP_TO;
    five.setActive(isFive);
    ten.setActive(!isFive);
    const std::span<const Ref<StarCell>> cells = isFive ? cells5 : cells10;
    // Here `star` counts within the visible row, not in total: with 3, the cells 0 to 2 are lit.
    // The hidden row is not touched.
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->SetActive(i < star);
}

// The hero's skin table supplies the ids and names for either player; only the lit state differs.
// It comes from the record's list when there is one, and from the skin's own flag when `other` is
// null.
ActivationMap rideSkins(const OtherRides* other) {
    ActivationMap skins;
    const RideLogic& ride = *RideLogic::instance;
    if (!ride.mountSkins) return skins;
    for (const auto& [id, skin] : *ride.mountSkins) {
        // Ids 99 and 106 are left out, for example, while 100 and 107 are listed.
        if (id < FIRST_LISTED_SKIN || id == UNLISTED_SKIN) continue;
        addOnce(skins, skin->name, other ? std::ranges::count(other->rides, id) > 0 : skin->isActive);
    }
    return skins;
}

void openRideOverview(const OtherRides& other) {
    if (!RideLogic::instance->mountSkins) return;
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[RIDE_TITLE]), other.attribute,
                                               rideSkins(&other));
}

// The mount

void ProfileRidePanel::onUIReady() {
    bindFrame(*fields);
    PointerListener::of(fields->btnRideSoul)->onClick.connect(this, [this] {
        // The argument tells the soul panel whose mount it is opened for: 1 for another player, an
        // empty value for the hero.
        DialogUtils::OpenPanel(RIDE_SOUL_PANEL, displayObject->parent(), nullptr, isOtherPlayer ? Value(1) : Value());
    });
    _ListStar5 = starsOf(fields->traStarPart5);
    _ListStar10 = starsOf(fields->traStarPart10);
    bindSkills(rideSkillRenders, fields->traSkillPart, FIRST_SKILL);
    // Bounded by the slots and by the layout's children. If the layout has fewer places, the
    // remaining slots stay null, which the later loops over them check for.
    for (int i = 0; i < std::ssize(rideEquipRenders) && i < fields->traEquipPart->childCount(); ++i) {
        const Ref<Node> place = fields->traEquipPart->child(i);
        const Ref<ItemRender> slot = rideEquipRenders[i] = ItemRender::Request();
        // The layout's child only marks a place: the slot becomes its sibling, takes its position
        // and scale, and the marker is then hidden.
        slot->SetParent(place->parent());
        slot->SetPosition(place->localPosition().x, place->localPosition().y);
        slot->SetScale(place->localScale().z);
        // The four slots stand for the equipment places 16 to 19; refreshItemPart looks items up
        // by the same sum, so the two must agree.
        slot->data.equipPlaceIndex = FIRST_EQUIP_PLACE + i;
        slot->data.id = RenderData::STATE_NONE_DATA;
        slot->Update();
        place->setActive(false);
    }
    fields->btnGodPill->onClick.connect(
        this, [this] { GodMedicineTip::Instance()->Open(GodMedicineTip::TYPE_RIDE_GOD, true, isOtherPlayer); });
    fields->btnDemonPill->onClick.connect(this, [this] {
        DemonMedicineTip::Instance()->Open(DemonMedicineTip::TYPE_RIDE_DEMON, nullptr, true, isOtherPlayer);
    });
}

void ProfileRidePanel::onClosed() {
    ProfilePartBase::onClosed();
    clearTexture(*fields->imgRideName);
    clearTexture(*fields->imgRideLevel);
    _ListStar5.clear();
    _ListStar10.clear();
    resetSkills(rideSkillRenders);
    for (Ref<ItemRender>& slot : rideEquipRenders) {
        // The member is emptied as the slot is handed back, so no reference to a released slot
        // remains in the array.
        if (slot) ItemRender::Release(std::exchange(slot, nullptr));
    }
}

void ProfileRidePanel::drawHero() {
    const RideLogic& ride = *RideLogic::instance;
    const int level = ride.mountLevel();
    // Level 0 means that the hero has no mount yet, and the rest of the panel is not drawn.
    if (level < 1) return refuse(NO_RIDE);
    // The model follows `unrealType`, the skin shown, whereas the name and order images both
    // follow the level.
    refreshModel(ride.unrealType);
    showNames(level, level);
    refreshPellets(*fields, level, entryOf(ride.pellets, PELLET_GOD), entryOf(ride.pellets, PELLET_DEMON));
    refreshRideStar(ride.mountAllStar(), ride.mountStar());
    refreshItemPart(&ItemLogic::instance->wornBy());
    for (int i = 0; i < std::ssize(rideSkillRenders); ++i) refreshSkill(FIRST_SKILL + i, heroSkill(FIRST_SKILL + i));
    rideSoulValues(false);
    // Called with true, the script puts the souls' fight power first, so index 0 is added to the
    // mount's own.
    showFightPower(ride.rideAttribute->fightPower() + valueAt(luaCalcRideSoulFightPower.results(true), 0));
    showSoulButton(fields->btnRideSoul, RideSoulFunID);
}

void ProfileRidePanel::drawOther() {
    if (const OtherRides* record = ProfileLogic::instance->GetOtherRides(otherPlayerID)) {
        UpdateOtherRidePart(record);
    } else {
        // This call draws nothing of the mount when it has to ask for the record; the soul button
        // is set in both cases.
        ProfileLogic::instance->RequestOtherRideInfo(otherPlayerID, isCrossServer);
    }
    showSoulButton(fields->btnRideSoul, RideSoulFunID);
}

void ProfileRidePanel::UpdateOtherRidePart(const OtherRides* info) {
    // A null record is ignored here and does not lead to a refusal, so what the panel shows stays
    // as it is.
    if (!info || !fields) return;
    refreshModel(info->unrealType);
    // The record holds only the total of stars; the level and the stars within it are both worked
    // out from that total.
    const int level = RideLogic::GetTargetMountLevel(info->allStar);
    showNames(info->unrealType, level);
    refreshPellets(*fields, level, info->gods, info->evil);
    refreshRideStar(info->allStar, RideLogic::GetTargetStar(info->allStar));
    const auto& worn = ItemLogic::instance->equipedItem;
    // Equipment is not read from the record but from the worn sets that the item logic keeps by
    // player id. A player without a set there gives null.
    const auto found = worn.find(otherPlayerID);
    refreshItemPart(found != worn.end() ? &found->second : nullptr);
    showOtherSkills(rideSkillRenders, info->skillLevels);
    showFightPower(info->attribute.fightPower);
}

void ProfileRidePanel::showNames(int nameType, int level) {
    showRideNames(*fields->imgRideName, *fields->imgRideLevel, nameType, level);
}

void ProfileRidePanel::refreshModel(int mountType) {
    showRideModel(model_, mountType, fields->traModelPos);
}

void ProfileRidePanel::refreshRideStar(int allStar, int star) {
    refreshRideStars(*fields->traStarPart5, *fields->traStarPart10, _ListStar5, _ListStar10, allStar, star);
}

void ProfileRidePanel::refreshItemPart(const WornSet* worn) {
    for (int i = 0; i < std::ssize(rideEquipRenders); ++i) {
        const Ref<ItemRender>& slot = rideEquipRenders[i];
        if (!slot) continue;
        // Without a worn set the slots keep their data and are only redrawn, so slots just bound
        // remain in the empty state given in onUIReady.
        if (worn) {
            const auto found = worn->find(static_cast<uint32_t>(FIRST_EQUIP_PLACE + i));
            const Ref<ItemInfo> item = found != worn->end() ? found->second : nullptr;
            // A place that is absent from the set, or present without an item, is put back to the
            // empty state, which removes an item shown there before.
            slot->data.id = item ? item->itemTypeId() : RenderData::STATE_NONE_DATA;
            slot->data.info = item;
            slot->data.isOnlyTips = item != nullptr;
        }
        slot->Update();
    }
}

void ProfileRidePanel::refreshSkill(int type, const Ref<MagicInfo>& info) {
    // Types are numbered on from FIRST_SKILL: 2003 is cell 3. Anything outside the six cells is
    // dropped.
    const int index = type - FIRST_SKILL;
    if (index < 0 || index >= std::ssize(rideSkillRenders)) return;
    showSkill(rideSkillRenders[index], info);
}

std::vector<int64_t> ProfileRidePanel::rideSoulValues(bool fightPower) {
    const ValueList values = luaCalcRideSoulFightPower.results(fightPower);
    std::vector<int64_t> numbers;
    // The list has exactly one entry with true and seven with false, padded with 0, so callers may
    // index it without asking for its size.
    for (size_t i = 0; i < (fightPower ? 1u : 7u); ++i) numbers.push_back(valueAt(values, i));
    return numbers;
}

void ProfileRidePanel::onBtnOverviewClick() {
    const RideLogic& ride = *RideLogic::instance;
    if (!ride.mountSkins) return;
    if (isOtherPlayer) {
        // Without a record nothing opens; falling through would show the hero's skins and
        // attributes instead.
        if (const OtherRides* other = ProfileLogic::instance->GetOtherRides(otherPlayerID)) openRideOverview(*other);
        return;
    }
    ActivationMap skins = rideSkins(nullptr);
    // Life, attack, defence, hit, dodge, crit and crit resistance, then the fight power.
    const std::vector<int64_t> soul = rideSoulValues(false);
    BaseAttribute& node = *ride.rideAttribute;
    // The soul values are added to this local set, which goes to the tip only.
    OtherAttributeInfo info = attributesOf(node);
    info.life += static_cast<int32_t>(soul[0]);
    info.atk += static_cast<int32_t>(soul[1]);
    info.def += static_cast<int32_t>(soul[2]);
    info.hit += static_cast<int32_t>(soul[3]);
    info.dodge += static_cast<int32_t>(soul[4]);
    info.crit += static_cast<int32_t>(soul[5]);
    info.critenacity += static_cast<int32_t>(soul[6]);
    // The fight power is not among the seven values above and takes a second script call, whose
    // list has a single entry.
    info.fightPower += rideSoulValues(true)[0];
    ProfileCommonOverviewTip::Instance()->Open(std::string(PROFILE_PANEL_STRINGS[RIDE_TITLE]), info, std::move(skins));
}

}  // namespace jade
