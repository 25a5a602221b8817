/*
 * Fills three tips that sum up the god weapons: the total of the weapons, the hero's awakening,
 * and the awakening of the hero or of another player. In each, onUIReady connects the closers and
 * makes the power number, and onOpened refills the rows from the logic singleton or from the
 * record handed to Open. The two views of the hero's awakening share fillWake and differ in how
 * they list talents. Talent labels are existing nodes that get reused: the ones left over are
 * hidden, and the lists are then arranged again.
 */
#include "growth/god_weapons/god_weapon_tips.h"

#include "assets/data/my_json.h"
#include "core/constants/property_utils.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "growth/common/talent_data.h"
#include "growth/god_weapons/god_weapon_attributes.h"
#include "growth/god_weapons/god_weapon_logic.h"
#include "growth/god_weapons/god_weapon_strings.h"
#include "growth/god_weapons/god_weapon_utils.h"
#include "ui/controls/profile_image_num_render.h"
#include "ui/controls/property_render.h"
#include "widgets/controls/arranger.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

using namespace GodWeaponString;
using namespace PropertyUtils;

/// The order of the rows of the god weapons' total.
constexpr std::array TOTAL_ROW_TYPES{PROPERTY_PHYATK, PROPERTY_CRITICAL, PROPERTY_CRITENACITY, PROPERTY_PHYDEF,
                                     PROPERTY_DODGE,  PROPERTY_HIT,      PROPERTY_LIFE};
// These colours carry their brackets because COMBIN_MODEL receives them as a piece of text. The
// talent pair below is bare hex, the form given to COLOR_STRING_MODEL as its colour argument.
constexpr auto ON_COLOR = "[01FF00]", OFF_COLOR = "[FF0000]";
constexpr auto TALENT_ON = "00FF00", TALENT_OFF = "FF0000";

// The singleton must exist before a tip opens, since the pointer is dereferenced without a test.
GodWeaponLogic& logic() {
    return *GodWeaponLogic::instance;
}

// Null closers are skipped, which lets the awakening tips pass their optional fields. The click
// handler holds the tip as a plain pointer, with the tip itself given to connect as the listener.
void closeOn(CoreUI* tip, std::initializer_list<Ref<Node>> closers) {
    for (const Ref<Node>& closer : closers) {
        if (closer) PointerListener::of(closer)->onClick.connect(tip, [tip] { tip->Close(); });
    }
}

// Called after rows have been switched on or off, so that the visible ones close up. A node
// without an Arranger is left as it is.
void relayout(const Ref<Node>& table) {
    if (const Ref<Arranger> arranger = table->get<Arranger>()) arranger->repositionNow();
}

/// Row k of the list shows type k with the layer's value.
template <size_t N>
void fillAttributes(const Ref<Node>& list, BaseAttribute& layer, const std::array<int, N>& types) {
    // Stops at the shorter of the two, so a list with fewer rows than types drops the last types,
    // and surplus rows are not touched.
    for (size_t k = 0; k < types.size() && static_cast<int>(k) < list->childCount(); ++k) {
        const Ref<PropertyRender> row = bindFields<PropertyRender>(list->child(static_cast<int>(k)));
        row->SetAttrName(property(types[k]));
        row->SetAttrValue(toText(layer.GetAttribute(types[k])));
        row->HideAddAttr(true);
    }
}

/// The pill rows and count, and the hero's awakening attributes.
void fillWake(GodWeaponWakeAllFightPowerTipsField& fields, ProfileImageNumRender& power) {
    GodWeaponWakeProperty& layer = *logic().godWeaponWakeProperty;
    power.Update(layer.fightPower());
    fillAttributes(fields.propertyList, layer, PROPERTY_BASE_TYPES);
    fields.txtUsedDanCount->setText(formatText(WAKE_PILLS_USED, logic().pellet));
    for (const Ref<Node>& row : fields.danPropertyList->children()) {
        const Ref<PropertyRender> cell = bindFields<PropertyRender>(row);
        // Each pill counts for one percent, so the pill count is also the percentage: 12 pills
        // read "+ 12%".
        cell->SetAttrValue(formatText(PILL_BONUS, logic().pellet));
        cell->HideAddAttr(true);
    }
}

}  // namespace

// All the weapons

void GodWeaponAllFightPowerTips::onUIReady() {
    closeOn(this, {fields->btnClose, fields->lockScene});
    mFightPowerRender_ =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
}

void GodWeaponAllFightPowerTips::delaySetPosition() {
    setPosition(-238, 393);
}

void GodWeaponAllFightPowerTips::onOpened() {
    const std::vector<uint32_t> ids = GodWeaponUtils::GetCachedGodWeaponIds();
    GodWeaponProperty& layer = *logic().godWeaponProperty;
    mFightPowerRender_->Update(layer.fightPower());
    fillAttributes(fields->propertyList, layer, TOTAL_ROW_TYPES);
    // Zero ids are not counted, so the total can be smaller than ids.size(): for ids 5, 0 and 7
    // with one weapon active the label shows 1 / 2.
    int rows = 0;
    for (const uint32_t id : ids) rows += id != 0 ? 1 : 0;
    fields->txtActiveGodWeaponCount->setText(formatText(ACTIVE_COUNT, logic().GetActiveCount(), rows));
    // The first child serves as the pattern for the clones and stays hidden; each state row shown
    // is a copy held in stateRenders_.
    const Ref<Node> model = fields->godWeaponSateList->child(0);
    model->setActive(false);
    size_t index = 0;
    for (const uint32_t id : ids) {
        const Ref<Row> row = GodWeaponUtils::GetGodWeaponData(int64_t{id});
        // A skipped id does not advance index, so the rows shown stay without gaps.
        if (!row) continue;
        // A copy is made only when the earlier openings left too few, so reopening the tip reuses
        // the same nodes.
        if (index == stateRenders_.size()) {
            const Ref<Node> copy = model->clone(fields->godWeaponSateList);
            copy->setLocalScale(Vec3(1));
            stateRenders_.push_back(copy);
        }
        // The reference is taken after the push_back above, which may move the vector's elements.
        const Ref<Node>& state = stateRenders_[index++];
        const bool active = logic().weapon(id) != nullptr;
        const Ref<PropertyRender> cell = bindFields<PropertyRender>(state);
        const char* color = active ? ON_COLOR : OFF_COLOR;
        cell->SetAttrName(formatText(SystemStrings::COMBIN_MODEL, color, MyJson::GetString(row, "name")));
        cell->SetAttrValue(formatText(SystemStrings::COMBIN_MODEL, color, active ? ACTIVATED : NOT_ACTIVATED));
        cell->HideAddAttr(true);
        state->setActive(true);
    }
    relayout(fields->godWeaponSateList);
}

// The awakening

void GodWeaponWakeAllFightPowerTips::onUIReady() {
    closeOn(this, {fields->btnClose, fields->lockScene});
    mFightPowerRender_ =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
}

void GodWeaponWakeAllFightPowerTips::delaySetPosition() {
    setPosition(-240, 404);
}

void GodWeaponWakeAllFightPowerTips::onOpened() {
    fillWake(*fields, *mFightPowerRender_);
    size_t k = 0;
    const std::vector<Ref<Node>>& labels = fields->skillList->children();
    // Goes through every talent type, learned or not, until the labels run out; refreshSelfData
    // lists only the learned ones.
    for (const auto& [type, rows] : logic().godWeaponTalentByType) {
        if (k >= labels.size()) break;
        const bool learned = logic().talent(type) != nullptr;
        // An unlearned talent has no level to look up, so the name comes from the first row of its
        // type. A type without rows gets an empty name.
        const std::string name = rows.empty() ? "" : MyJson::GetString(rows.front(), "name");
        labels[k]->at<Label>("")->setText(
            formatText(SystemStrings::COLOR_STRING_MODEL, learned ? TALENT_ON : TALENT_OFF,
                       formatText(SystemStrings::COMBIN_MODEL, name, learned ? ACTIVATED : NOT_ACTIVATED)));
        labels[k++]->setActive(true);
    }
    for (; k < labels.size(); ++k) labels[k]->setActive(false);
    relayout(fields->skillList);
    // Arranged after skillList, so that it works with the list's final rows.
    relayout(fields->alignContent);
}

// Both values are stored before CoreUI::Open because onOpened reads them to choose whose awakening
// to show. The record is kept by value, so the tip does not depend on the caller's copy.
void GodWeaponWakeTotalTips::Open(bool isOther, std::optional<OtherGodWeapons> other) {
    isOtherPlayer = isOther;
    other_ = std::move(other);
    CoreUI::Open();
}

void GodWeaponWakeTotalTips::onUIReady() {
    closeOn(this, {fields->btnClose, fields->closeHandler});
    mFightPowerRender_ =
        make<ProfileImageNumRender>(fields->objFightPower, ProfileImageNumRender::FIGHT_POWER_PREFIX, nullptr);
}

void GodWeaponWakeTotalTips::onOpened() {
    if (!isOtherPlayer) return refreshSelfData();
    // Without a record nothing is written, and the labels keep their earlier content.
    if (other_) refreshData(*other_);
}

void GodWeaponWakeTotalTips::refreshData(const OtherGodWeapons& other) {
    const OtherGodWeaponsWake& wake = other.awakeInfo;
    const OtherAttributeInfo& a = wake.attribute;
    mFightPowerRender_->Update(a.fightPower);
    // The order must match PROPERTY_BASE_TYPES entry by entry, since the loop below pairs name k
    // with value k. The array takes its size from that list: a type added there without a value
    // here would show 0.
    const std::array<int64_t, PROPERTY_BASE_TYPES.size()> values{a.atk,   a.def,  a.life,       a.hit,
                                                                 a.dodge, a.crit, a.critenacity};
    const Ref<Node>& list = fields->propertyList;
    for (size_t k = 0; k < values.size() && static_cast<int>(k) < list->childCount(); ++k) {
        const Ref<PropertyRender> row = bindFields<PropertyRender>(list->child(static_cast<int>(k)));
        row->SetAttrName(property(PROPERTY_BASE_TYPES[k]));
        row->SetAttrValue(toText(values[k]));
        row->HideAddAttr(true);
    }
    fields->txtUsedDanCount->setText(formatText(WAKE_PILLS_USED, wake.pellet));
    for (const Ref<Node>& row : fields->danPropertyList->children()) {
        const Ref<PropertyRender> cell = bindFields<PropertyRender>(row);
        cell->SetAttrValue(formatText(PILL_BONUS, wake.pellet));
        cell->HideAddAttr(true);
    }
    const std::vector<Ref<Node>>& labels = fields->skillList->children();
    size_t k = 0;
    for (const int32_t talent : wake.skills) {
        // An entry of zero or less stands for no talent and is not looked up.
        const Ref<Row> row = talent > 0 ? GodWeaponUtils::GetGodWeaponTalent(int64_t{talent}) : nullptr;
        // k moves on only when a label is written, so skipped talents leave no hole, and talents
        // beyond the last label are dropped.
        if (!row || k >= labels.size()) continue;
        labels[k]->at<Label>("")->setText(
            formatText(TALENT_LEVEL, "bdd6ea", MyJson::GetString(row, "name"), MyJson::GetInt(row, "level")));
        labels[k++]->setActive(true);
    }
    for (; k < labels.size(); ++k) labels[k]->setActive(false);
    relayout(fields->skillList);
    relayout(fields->alignContent);
}

void GodWeaponWakeTotalTips::refreshSelfData() {
    fillWake(*fields, *mFightPowerRender_);
    const std::vector<Ref<Node>>& labels = fields->skillList->children();
    size_t k = 0;
    for (const auto& [type, rows] : logic().godWeaponTalentByType) {
        const Ref<TalentData> talent = logic().talent(type);
        if (!talent || k >= labels.size()) continue;
        // The row id joins type and level: type 3 at level 2 gives 3002. Widening type first makes
        // the multiplication run in 64 bits.
        const Ref<Row> row = GodWeaponUtils::GetGodWeaponTalent(int64_t{type} * 1000 + talent->level);
        if (!row) continue;
        labels[k]->at<Label>("")->setText(
            formatText(TALENT_LEVEL, "bdd6ea", MyJson::GetString(row, "name"), MyJson::GetInt(row, "level")));
        labels[k++]->setActive(true);
    }
    // Hides labels that an earlier opening may have filled, for instance for a player with more
    // talents.
    for (; k < labels.size(); ++k) labels[k]->setActive(false);
    relayout(fields->skillList);
    relayout(fields->alignContent);
}

}  // namespace jade
