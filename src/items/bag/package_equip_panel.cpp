/*
 * Fills the places around the hero's model with the worn pieces and shows the fight power in
 * rolling digits. Opening creates one render for each slot in the order of EQUIPPART_INDEX and
 * requests the digits. After that the bag's signals lead to showPiece() and attribute changes to
 * onUpdateFight(). Both leave part of their work to a timer, whose callback reads the values
 * afresh when it fires. Closing gives back the renders and the digits.
 */
#include "items/bag/package_equip_panel.h"

#include "core/text/text.h"
#include "items/logic/item_logic.h"
#include "items/model/item_events.h"
#include "meta/rankings/rank_equip_tips.h"
#include "meta/shops/consumer_guide_logic.h"
#include "meta/shops/consumer_guide_utils.h"
#include "ui/controls/roll_number_panel.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{180, -90};
constexpr int EXCLUSION_MASK = 3;
constexpr int PLUS_ICON_DELAY_MS = 50;
constexpr int FIGHT_POWER_DELAY_MS = 500;
constexpr float FIRST_ROLL_SECONDS = 0.3f;
/// The fight power stands this far right of the middle, its caption clear of the head of a staff that the hero holds
/// up beside the crest.
constexpr int STAFF_ROOM = 24;

/// The slots that have a plus icon, and the code under which the source table lists their equipment.
constexpr std::pair<uint32_t, int> EQUIPMENT_CODES[]{{7, 1001},  {8, 1002},  {10, 1003}, {11, 1004},
                                                     {16, 1005}, {17, 1006}, {18, 1007}, {19, 1008}};
constexpr auto PLUS_ICON = "Jiahao";

}  // namespace

void PackageEquipPanel::init() {
    flag1 = EXCLUSION_MASK;
    isNeedDelayOpen = false;
}

void PackageEquipPanel::onUIReady() {
    for (const auto& entry : EQUIPMENT_CODES) {
        PointerListener::of(placeOf(entry.first)->at(PLUS_ICON))->onClick.connect(this, [code = entry.second] {
            ConsumerGuideLogic::showSources(ConsumerGuideUtils::GetItemResourceDataByEquipement(code));
        });
    }
    fields->btnEquipProperty->node()->setActive(true);
    fields->btnEquipProperty->onClick.connect(
        this, [] { RankEnhanceAttrTips::Instance()->Open(Value(int32_t(ItemLogic::instance->equipPropertyCount()))); });
}

void PackageEquipPanel::onOpened() {
    setPosition(CORNER.x, CORNER.y);
    for (const uint32_t slot : ItemLogic::EQUIPPART_INDEX) {
        // The render must be added before showPiece() runs, which looks it up in equips_ by the
        // slot's place in EQUIPPART_INDEX.
        equips_.add(placeOf(slot));
        showPiece(slot, ItemLogic::instance->wornAt(slot));
    }
    InitPlusIcon();
    fightPowerRender_ = RollNumberPanel::Request(fields->fightPower, "fp_");
    // The first opening of this panel object rolls the number over 0.3 seconds; later ones pass 0.
    showFightPower(std::exchange(isFirstOpening_, false) ? FIRST_ROLL_SECONDS : 0);

    ItemLogic::Bag& bag = ItemLogic::instance->bag;
    bag.equipped.connect(whileOpen([this](const Ref<ItemInfo>& piece) { showPiece(piece->position, piece); }));
    bag.unequipped.connect(whileOpen([this](const Ref<ItemInfo>& piece) { showPiece(piece->position, nullptr); }));
    // Wearing binds a piece, and the server tells of that after the piece is on.
    listenWhileOpen(ItemEvents::EQUIP_UPDATE,
                    [this](uint32_t slot) { showPiece(slot, ItemLogic::instance->wornAt(slot)); });
    GameMain::playerInfo->AddListener(AttribEvent::ATTRIB_CHANGED, whileOpen(&PackageEquipPanel::onUpdateFight));
}

void PackageEquipPanel::onClosed() {
    equips_.clear();
    // The callback uses fightPowerRender_, which is null once the next line has run, so it must
    // not fire after closing.
    updateTimer_.clear();
    if (fightPowerRender_) RollNumberPanel::Release(std::exchange(fightPowerRender_, nullptr));
}

Ref<Node> PackageEquipPanel::placeOf(uint32_t slot) const {
    return fields->places->at(fmt::format("ItemRender{}", slot));
}

// A position outside EQUIPPART_INDEX is ignored, so the signals may hand over a piece from
// elsewhere.
void PackageEquipPanel::showPiece(uint32_t slot, const Ref<ItemInfo>& piece) {
    const auto& slots = ItemLogic::EQUIPPART_INDEX;
    const auto found = std::ranges::find(slots, slot);
    if (found == slots.end()) return;
    equips_.at(found - slots.begin())
        ->setData(
            {.id = piece ? piece->itemTypeId() : RenderData::STATE_NONE_DATA, .info = piece, .equipPlaceIndex = slot});
    UpdatePlusIcon();
}

void PackageEquipPanel::UpdatePlusIcon() {
    // The icons follow wornAt() as it stands 50 ms later, not the piece just shown, so a swap
    // completed by then shows no plus in between.
    plusIconTimer_.setTimeout(whileOpen(&PackageEquipPanel::InitPlusIcon), PLUS_ICON_DELAY_MS);
}

void PackageEquipPanel::InitPlusIcon() {
    for (const auto& [slot, code] : EQUIPMENT_CODES) {
        placeOf(slot)->at(PLUS_ICON)->setActive(!ItemLogic::instance->wornAt(slot));
    }
    fields->txtEquipPropertyLevel->setText(toText(ItemLogic::instance->equipPropertyCount()));
}

void PackageEquipPanel::onUpdateFight() {
    // The first change starts the wait and later ones join it: changes at 0, 100 and 400 ms give
    // one check at about 500 ms, which reads the newest value.
    if (updateTimer_.pending()) return;
    const auto onUpdateTimer = [this] {
        if (GameMain::playerInfo->fightPower() != fightPowerRender_->currentNumber()) showFightPower(0);
    };
    updateTimer_.setTimeout({this, onUpdateTimer}, FIGHT_POWER_DELAY_MS);
}

void PackageEquipPanel::showFightPower(float duration) {
    fightPowerRender_->Update(GameMain::playerInfo->fightPower(), duration);
    Widget& group = *fields->fightPowerGroup;
    // The digits must be updated first, since their width sets the group's. With digits 150 wide
    // starting at x 100 the group is 250 wide; in a panel 600 wide it goes to (600 - 250) / 2 + 24
    // = 199.
    group.setWidth(static_cast<int>(fields->fightPower->localPosition().x) + fightPowerRender_->panelWidth());
    const Vec3 place = group.node()->localPosition();
    group.node()->setLocalPosition({(width - group.width()) / 2 + STAFF_ROOM, place.y, place.z});
}

}  // namespace jade
