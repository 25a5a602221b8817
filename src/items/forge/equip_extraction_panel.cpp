/*
 * Turns marked pieces of the bag into essence, sending them to the server one at a time. The tick
 * boxes become lists of kinds for each colour, the picker marks the matching pieces, and its
 * report of ids sets the button and the expected gain. Pressing the button sorts the ids into
 * direct ones and ones worth asking about, and the chosen queue is then emptied by a timer. While
 * isExtraction is set, the picker's reports are ignored, so each way out of an extraction has to
 * clear it. Replies arrive through the dialog in RefreshPackageItems.
 */
#include "items/forge/equip_extraction_panel.h"

#include "assets/data/profession.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "hud/menus/module_discription_tips.h"
#include "items/equip/equip_string.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/equip_package_panel.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 6;
constexpr int LEVELS_A_STEP = 20;
constexpr auto DESCRIPTION = EquipString::DLG_EQUIP_FORGE_STRINGS_NEW[45];

// The jewellery box covers two lists, the item positions and the ride positions. With neither box
// ticked the result is empty.
std::vector<uint32_t> kindsOf(bool equipment, bool jewellery) {
    std::vector<uint32_t> kinds;
    if (equipment)
        kinds.insert(kinds.end(), ItemLogic::EXTRACTION_POSITION_EQUIP.begin(),
                     ItemLogic::EXTRACTION_POSITION_EQUIP.end());
    if (jewellery) {
        kinds.insert(kinds.end(), ItemLogic::EXTRACTION_POSITION_ITEM.begin(),
                     ItemLogic::EXTRACTION_POSITION_ITEM.end());
        kinds.insert(kinds.end(), ItemLogic::EXTRACTION_POSITION_RIDE.begin(),
                     ItemLogic::EXTRACTION_POSITION_RIDE.end());
    }
    return kinds;
}

}  // namespace

// The table is read by colour and by steps of twenty levels: a piece of level 45 uses column 2,
// since 45 / 20 rounds down. A colour or level beyond the table yields 0.
int EquipExtractionPanel::essenceOf(const ItemInfo& piece) {
    const size_t step = piece.reqLevel() / LEVELS_A_STEP;
    if (piece.color() >= EXTRACTIONS.size() || step >= EXTRACTIONS[0].size()) return 0;
    return EXTRACTIONS[piece.color()][step];
}

// Tells whether a piece would improve on the worn one: better in colour or level and worse in
// neither. Against a worn piece of colour 3 and level 40, colour 4 at level 40 or colour 3 at
// level 60 counts, while colour 4 at level 20 or an equal piece does not. An empty slot makes any
// piece of a fitting profession count, and a mask of 0 skips the profession test.
bool EquipExtractionPanel::checkMeetBatterEquip(const ItemInfo& piece) {
    if (piece.profmask() != 0 && !Profession::matchProfession(piece.profmask(), GameMain::playerInfo->profession))
        return false;
    const Ref<ItemInfo> worn = ItemLogic::instance->wornAt(piece.equipposition());
    if (!worn) return true;
    const uint32_t c = piece.color(), l = piece.reqLevel(), wc = worn->color(), wl = worn->reqLevel();
    return (c > wc && l >= wl) || (c >= wc && l > wl);
}

void EquipExtractionPanel::init() {
    flag1 = EXCLUSION_MASK;
}

void EquipExtractionPanel::beforeUIReady() {
    isNeedDelayOpen = false;
}

void EquipExtractionPanel::onUIReady() {
    showForgeTextures(*displayObject);
    PointerListener::of(fields->btnExtranction)->onClick.connect(this, &EquipExtractionPanel::onExtranction);
    PointerListener::of(fields->btnExtranctionSet)->onClick.connect(this, [] {
        DialogUtils::OpenDialog(GameFunID::SYSTEMSET_BASE);
    });
    for (Toggle* box : {fields->checkBoxEquipGreen.get(), fields->checkBoxEquipBlue.get(),
                        fields->checkBoxEquipPurple.get(), fields->checkBoxRideEquipGreen.get(),
                        fields->checkBoxRideEquipBlue.get(), fields->checkBoxRideEquipPurple.get()}) {
        box->onChange.connect(this, [this] { updateEquipPackageSelectState(); });
    }
}

void EquipExtractionPanel::onOpened() {
    isExtraction = false;
    showPageFire(fields->bgUvEffect);
    const auto& settings = ItemLogic::instance->extractionData;
    const std::array<std::pair<Ref<Toggle>, Ref<Toggle>>, 3> boxes{{
        {fields->checkBoxEquipGreen, fields->checkBoxRideEquipGreen},
        {fields->checkBoxEquipBlue, fields->checkBoxRideEquipBlue},
        {fields->checkBoxEquipPurple, fields->checkBoxRideEquipPurple},
    }};
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Must be silent. The change handler writes all the boxes back into extractionData, which
        // this loop is still reading, so the first change would overwrite settings not yet shown.
        boxes[i].first->setValueSilently(settings[i] & ItemLogic::EXTRACTION_TYPE_EQUIP);
        boxes[i].second->setValueSilently(settings[i] & ItemLogic::EXTRACTION_TYPE_RIDE);
    }
    showButton(false);
    fields->gainPanel->setActive(false);
    updateEquipPackageSelectState();
}

void EquipExtractionPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

// Stops the queue, so pieces not yet sent stay in the bag. Replies still under way find the
// counter at 0, where it stays.
void EquipExtractionPanel::onClosed() {
    timer_.clear();
    unanswered_ = 0;
    extractionArr_.clear();
    directExtractionArr_.clear();
    confirmExtractionArr_.clear();
}

// Falls back to the origin while the page has no fields yet.
Vec3 EquipExtractionPanel::flyTargetPos() const {
    return fields ? fields->bgUvEffect->node()->position() : Vec3(0);
}

void EquipExtractionPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(DESCRIPTION, SystemStrings::TITLE_TIPS);
}

/// The boxes are the settings of the automatic extraction as well, so every change is saved.
void EquipExtractionPanel::updateEquipPackageSelectState() {
    const std::array<std::pair<bool, bool>, 3> ticked{{
        {fields->checkBoxEquipGreen->value(), fields->checkBoxRideEquipGreen->value()},
        {fields->checkBoxEquipBlue->value(), fields->checkBoxRideEquipBlue->value()},
        {fields->checkBoxEquipPurple->value(), fields->checkBoxRideEquipPurple->value()},
    }};
    ItemLogic& items = *ItemLogic::instance;
    for (size_t i = 0; i < ticked.size(); ++i) {
        const auto [equipment, jewellery] = ticked[i];
        selectEquipTypeDatas_[COLORS[i]] = kindsOf(equipment, jewellery);
        // The two flags are added into one number per colour, and onOpened takes them apart again
        // with a bit test.
        items.extractionData[i] =
            (equipment ? ItemLogic::EXTRACTION_TYPE_EQUIP : 0) + (jewellery ? ItemLogic::EXTRACTION_TYPE_RIDE : 0);
    }
    applyMarks();
    items.SaveExtractionData();
    items.CheckEquipNotify();
}

// Also called by the dialog once it has connected the callback.
void EquipExtractionPanel::applyMarks() {
    if (isOpened) updatePackageEquipSelectStateCallback(selectEquipTypeDatas_);
}

void EquipExtractionPanel::OnEquipSelectStateChanged(const std::vector<uint64_t>& ids) {
    // During an extraction the pieces leave the bag and the marks may change, so reports are
    // ignored and the selection stays as it was when the button was pressed.
    if (!isOpened || isExtraction) return;
    selectEquips_ = ids;
    showButton(!ids.empty());
    if (ids.empty()) return fields->gainPanel->setActive(false);
    updateGainNum();
}

void EquipExtractionPanel::showButton(bool enabled) {
    fields->btnExtranction->setActive(enabled);
    fields->btnDisabledExtranction->setActive(!enabled);
}

// Ids no longer in the bag add nothing. A total of 0, as from pieces outside the table, hides the
// panel.
void EquipExtractionPanel::updateGainNum() {
    int total = 0;
    for (const uint64_t id : selectEquips_) {
        if (const Ref<ItemInfo> piece = ItemLogic::find(ItemLogic::instance->itemPack, id)) total += essenceOf(*piece);
    }
    fields->gainPanel->setActive(total >= 1);
    if (total >= 1) luaUpdateGainNum_(total);
}

void EquipExtractionPanel::onExtranction() {
    if (selectEquips_.empty()) return;
    isExtraction = true;
    directExtractionArr_.clear();
    confirmExtractionArr_.clear();
    const ItemLogic& items = *ItemLogic::instance;
    for (const uint64_t id : selectEquips_) {
        const Ref<ItemInfo> piece = ItemLogic::find(items.itemPack, id);
        if (!piece) {
            // A piece that has left the bag keeps an empty entry, which later uses up one timer
            // step without a request.
            directExtractionArr_.push_back(nullptr);
        } else if (items.CheckEquip(piece) || checkMeetBatterEquip(*piece) ||
                   items.CheckBeastKunEquipExtraction(piece)) {
            confirmExtractionArr_.push_back(piece);
        } else {
            directExtractionArr_.push_back(piece);
        }
    }
    timer_.clear();
    // Held-back pieces bring up the question if it is still wanted. Without it, an earlier answer
    // to keep them sends just the direct ones, and in the remaining case everything goes.
    if (!confirmExtractionArr_.empty() && isNeedShowConfirmOfExtraction) {
        const auto& tips = EquipString::EXTRACTION_TIPS;
        MessageBox5::instance()->ShowExtractionTips(SystemStrings::TITLE_TIPS, {tips[0], tips[1], tips[2]},
                                                    {this, &EquipExtractionPanel::onConfirm}, false,
                                                    {this, &EquipExtractionPanel::onClosePanel});
    } else if (!confirmExtractionArr_.empty() && isExtractionButHoldBetterEquip) {
        extract(directExtractionArr_);
    } else {
        onConfirm(false);
    }
    // Stays off while the extraction runs, or until onClosePanel brings the selection back.
    showButton(false);
}

/// "Keep" extracts only the pieces that were not held back.
void EquipExtractionPanel::onConfirm(bool keep) {
    isExtractionButHoldBetterEquip = keep;
    std::vector<Ref<ItemInfo>> queue = directExtractionArr_;
    // Held-back pieces go to the end of the queue, after the direct ones.
    if (!keep) queue.insert(queue.end(), confirmExtractionArr_.begin(), confirmExtractionArr_.end());
    extract(std::move(queue));
}

/// Nothing is sent. The held-back pieces are unmarked by their ids, since every piece of the bag shares its position,
/// and the picker's report then reaches the page again.
void EquipExtractionPanel::onClosePanel() {
    // The list is moved out first, so the loop runs over its own copy while the picker's reports
    // come in. isExtraction is cleared before the unmarking, or those reports would be ignored.
    const std::vector<Ref<ItemInfo>> held = std::exchange(confirmExtractionArr_, {});
    isExtraction = false;
    const Ref<EquipDialog> dialog = EquipDialog::existing();
    const Ref<EquipPackagePanel> picker = dialog ? dialog->equipPackagePanel.get() : nullptr;
    for (const Ref<ItemInfo>& piece : held) {
        if (picker) picker->OnItemSelectState(piece->id, false);
    }
    // With nothing unmarked no report will come, so the old selection is passed in by hand to
    // bring the button back.
    if (held.empty() || !picker) OnEquipSelectStateChanged(selectEquips_);
}

void EquipExtractionPanel::extract(std::vector<Ref<ItemInfo>> queue) {
    extractionArr_ = std::move(queue);
    // Happens when all the pieces were held back and the player keeps them. No timer starts, so
    // the page must be released here.
    if (extractionArr_.empty()) {
        isExtraction = false;
        return;
    }
    timer_.setInterval({this, &EquipExtractionPanel::onTimer}, EXTRACT_STEP_MS);
}

// Sends one piece per step and uses one more step to finish: three pieces go out on steps 1 to 3,
// and step 4 finds the queue empty, clears the selection and stops the timer.
void EquipExtractionPanel::onTimer() {
    if (extractionArr_.empty()) {
        selectEquips_.clear();
        timer_.clear();
        updateGainNum();
        // The last entries may have been pieces that left the bag, whose steps bring no reply.
        if (unanswered_ == 0) isExtraction = false;
        return;
    }
    const Ref<ItemInfo> piece = extractionArr_.front();
    extractionArr_.erase(extractionArr_.begin());
    if (!piece) return;
    // Counts requests without a reply, and RefreshPackageItems takes one off for each reply.
    ++unanswered_;
    ItemLogic::ExtractionItem(piece->id, 1);
}

// Replies that come while pieces are still queued are just counted, which spares the picker a
// refill at every step. Once the queue is empty, a reply releases the page and fills the picker
// anew.
void EquipExtractionPanel::RefreshPackageItems() {
    unanswered_ = std::max(unanswered_ - 1, 0);
    if (!extractionArr_.empty()) return;
    isExtraction = false;
    const Ref<EquipDialog> dialog = EquipDialog::existing();
    if (dialog && dialog->equipPackagePanel) dialog->equipPackagePanel->SetEquipInfo();
}

}  // namespace jade
