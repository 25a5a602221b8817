/*
 * Shows the bag's equipment in paged slots and lets pieces be marked for the forge. Marks live in
 * the slots' own data, set by clicks, by a marking of colours and positions, or by item id; report
 * then collects the marked ids anew and hands the list to the callback. An extracted piece empties
 * its slot and, if on the shown page, sends a flight to the extraction page. flyEffects_ keeps the
 * flights until they are disposed, at the latest when the panel closes.
 */
#include "items/forge/equip_package_panel.h"

#include "assets/data/my_json.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_utils.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/equip_extraction_panel.h"
#include "items/forge/equip_fly_effect.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "items/slot/item_render_fields.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GameFunID;

constexpr Vec2 CORNER{190, -110};
constexpr int EXCLUSION_MASK = 2;
constexpr PagedSlots::Shape SHAPE{.columns = EquipPackagePanel::COUNT_ONE_ROW,
                                  .rows = EquipPackagePanel::COUNT_ONE_PAGE / EquipPackagePanel::COUNT_ONE_COL,
                                  .margin = {20, 14},
                                  .step = {144, 140},
                                  .padding = EquipPackagePanel::PAGE_PADDING_X,
                                  .pages = EquipPackagePanel::PAGE_COUNT};

bool contains(const auto& values, uint32_t value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

void EquipPackagePanel::init() {
    flag1 = EXCLUSION_MASK;
}

void EquipPackagePanel::onUIReady() {
    PagedSlots& pages = *fields->pages;
    // The callbacks are set before build, so that a draw from it finds them.
    pages.describe = {this, &EquipPackagePanel::describe};
    pages.onSlotClick = {this, &EquipPackagePanel::onClickSlot};
    // A new page's slots come unmarked, so the extraction hears what is marked now.
    pages.onRedrawn = {this, &EquipPackagePanel::report};
    pages.build(SHAPE);
    // One gate, that of CHALLENGE_BOSS_BASE, gives the level and the message for all three boss
    // buttons.
    const Ref<Row> gate = DistributeUtils::GetDistributeData(CHALLENGE_BOSS_BASE);
    wildbossViewLevel_ = MyJson::GetInt(gate, "viewlevel");
    error_ = MyJson::GetString(gate, "error");
    PointerListener::of(fields->btnWildBoss)->onClick.connect(this, [this] { openBoss(CHALLENGE_BOSS_BASE); });
    PointerListener::of(fields->btnSelfBoss)->onClick.connect(this, [this] { openBoss(CHALLENGE_BOSS_DREAMLAND); });
    PointerListener::of(fields->btnWorldBoss)->onClick.connect(this, [this] { openBoss(CHALLENGE_BOSS_WORLD); });
}

void EquipPackagePanel::onOpened() {
    setPosition(CORNER.x, CORNER.y);
    fields->pages->showFirstPage();
    // The slots must hold their pieces before a marking can match them. The exchange empties the
    // stored one, so it is not applied again at the next opening.
    if (selectEquipTypeDatas_) applyMarking(*std::exchange(selectEquipTypeDatas_, std::nullopt));
}

void EquipPackagePanel::onClosed() {
    fields->pages->release();
    // Dispose calls back into the erase set in playFly, so the loop runs over a list that has
    // already been taken out of flyEffects_.
    const auto flights = std::exchange(flyEffects_, {});
    for (auto flight = flights.rbegin(); flight != flights.rend(); ++flight) (*flight)->Dispose();
}

std::vector<Ref<ItemInfo>> EquipPackagePanel::equipList() {
    std::vector<Ref<ItemInfo>> list = bagEquipment(ItemInfo::ITEM_SORT_EQUIP);
    const Ref<EquipDialog> dialog = EquipDialog::existing();
    if (dialog && dialog->currentType == FORGE_TYPE::EXTRACTION) {
        std::erase_if(list,
                      [](const Ref<ItemInfo>& item) { return !contains(EquipExtractionPanel::COLORS, item->color()); });
    }
    // The limit comes after the colour filter, so pieces of other colours take up no room on the
    // extraction page.
    if (list.size() > MOST_SHOWN) {
        logWarning("the forge shows {} of the bag's {} pieces", MOST_SHOWN, list.size());
        list.resize(MOST_SHOWN);
    }
    return list;
}

// Gives count records in any case; places past the list stay empty. With 20 pieces, first 18 and
// count 4, records 18 and 19 hold pieces and 20 and 21 only an index.
std::vector<RenderData> EquipPackagePanel::describe(int first, int count) const {
    const std::vector<Ref<ItemInfo>> list = equipList();
    std::vector<RenderData> records;
    for (int n = first; n < first + count; ++n) {
        RenderData record{.index = n, .isOnlyTips = true, .isCompareEquip = true};
        if (std::cmp_less(n, list.size())) {
            record.info = list[n];
            record.id = record.info->itemTypeId();
        }
        records.push_back(std::move(record));
    }
    return records;
}

bool EquipPackagePanel::onClickSlot(const Ref<ItemRender>& slot) {
    if (!slot->data.info) return false;
    mark(*slot, !slot->data.isSelectedArrowhead);
    report();
    return false;
}

void EquipPackagePanel::mark(ItemRender& slot, bool isSelected) {
    slot.data.isSelectedArrowhead = isSelected;
    slot.Update();
}

void EquipPackagePanel::report() {
    std::vector<uint64_t> marked;
    for (const Ref<ItemRender>& slot : fields->pages->slots()) {
        if (slot->data.info && slot->data.isSelectedArrowhead) marked.push_back(slot->data.info->id);
    }
    onSelectEquipCallBack_(marked);
}

void EquipPackagePanel::SetOnSelectEquipPositionCallBack(Callback<void(const std::vector<uint64_t>&)> callback) {
    onSelectEquipCallBack_ = std::move(callback);
}

void EquipPackagePanel::UpdatePackageEquipSelectState(const Marking& marking) {
    if (!isOpened) {
        // Kept for onOpened; a later marking replaces an earlier one.
        selectEquipTypeDatas_ = marking;
        return;
    }
    applyMarking(marking);
}

// Replaces the marks on the slots, including those set by clicks. With {2: {1, 5}} a piece of
// colour 2 at position 5 is marked unless CheckBeastKunEquipExtraction is true for it, and one at
// position 3 loses its mark.
void EquipPackagePanel::applyMarking(const Marking& marking) {
    for (const Ref<ItemRender>& slot : fields->pages->slots()) {
        const Ref<ItemInfo> item = slot->data.info;
        // An empty slot gets the end iterator, which stops the test below before it reads item.
        const auto kinds = item ? marking.find(item->color()) : marking.end();
        const bool marked = kinds != marking.end() && contains(EquipExtractionPanel::COLORS, item->color()) &&
                            contains(kinds->second, item->equipposition()) &&
                            !ItemLogic::instance->CheckBeastKunEquipExtraction(item);
        if (marked != slot->data.isSelectedArrowhead) mark(*slot, marked);
    }
    report();
}

void EquipPackagePanel::OnItemSelectState(uint64_t itemID, bool isSelected) {
    for (const Ref<ItemRender>& slot : fields->pages->slots()) {
        if (slot->data.info && slot->data.info->id == itemID) mark(*slot, isSelected);
    }
    report();
}

void EquipPackagePanel::SetEquipInfo() {
    fields->pages->refresh();
}

void EquipPackagePanel::OnExtractionSuccess(uint64_t itemID) {
    const auto shown = fields->pages->shownSlots();
    for (const Ref<ItemRender>& slot : fields->pages->slots()) {
        if (!slot->data.info || slot->data.info->id != itemID) continue;
        // The flight starts where the icon is, and only for a slot on the shown page; elsewhere
        // the piece goes without one.
        if (std::ranges::count(shown, slot)) playFly(slot->fields()->icon->node()->position());
        const int index = slot->data.index;
        // Only this slot is emptied, keeping its index, so the other pieces stay in place with
        // their marks.
        slot->setData({.index = index, .isOnlyTips = true, .isCompareEquip = true});
        return;
    }
}

void EquipPackagePanel::playFly(Vec3 start) {
    // The target is looked up for the first flight and kept; while it is unknown and there is no
    // extraction page, nothing flies.
    if (!endPos_) {
        const Ref<EquipDialog> dialog = EquipDialog::existing();
        if (!dialog || !dialog->equipExtractionPanel) return;
        endPos_ = dialog->equipExtractionPanel->flyTargetPos();
    }
    const Ref<EquipFlyEffect> flight = make<EquipFlyEffect>();
    flight->onDisposeHandler = {this, [this](const Ref<EquipFlyEffect>& done) { std::erase(flyEffects_, done); }};
    flight->Play(start, *endPos_);
    flyEffects_.push_back(flight);
}

void EquipPackagePanel::openBoss(int funID) {
    if (GameMain::playerInfo->level() < wildbossViewLevel_) return MessageLogic::ShowErrorMessage(error_);
    // The forge comes back with this id when the boss dialog closes, and chooses its tab by it.
    if (const Ref<EquipDialog> dialog = EquipDialog::existing()) dialog->funID = EQUIP_EXTRACTION;
    DialogUtils::OpenDialog(funID);
}

}  // namespace jade
