/*
 * Moves the random properties of a bag piece onto the worn piece of the same slot, with a preview
 * of the power before the request is sent. Choosing a slot sets the body side, a sliding list of
 * bag equipment then offers the other side, and the transfer button checks money and binding
 * before ItemLogic gets both ids. The page remembers the two pieces by id and looks them up again
 * whenever it needs them. A body piece has to be chosen first, as the list and the preview do
 * nothing without one. After the answer both ids are cleared and the page returns to its default
 * look.
 */
#include "items/forge/equip_transfer_panel.h"

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/constants/system_const.h"
#include "core/constants/system_strings.h"
#include "hud/menus/module_discription_tips.h"
#include "items/equip/equip_string.h"
#include "items/forge/equip_dialog.h"
#include "items/forge/equip_player_panel.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "social/messages/message_logic.h"
#include "ui/boxes/message_box.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/tween/tweener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr Vec2 CORNER{1084, -110};
constexpr int EXCLUSION_MASK = 17;
constexpr auto LAYOUT = "equipTransferPanel";
constexpr int ROW_GAP = 5;
constexpr float LIST_TOP = -76;
constexpr int ROW_DEPTH = 15;

constexpr auto LACKS_MONEY = EquipString::EQUIP_TRANSFER_STRINGS[0];
constexpr auto BINDS = EquipString::EQUIP_TRANSFER_STRINGS[2];
constexpr auto POWER = EquipString::EQUIP_TRANSFER_STRINGS[3];
constexpr auto DESCRIPTION = EquipString::EQUIP_TRANSFER_STRINGS[4];
constexpr auto TOO_LOW = EquipString::EQUIP_PACKAGE_STRINGS[3];
constexpr auto OTHER_SLOT = EquipString::EQUIP_PACKAGE_STRINGS[2];

// The lower limit on colour, applied when a slot is chosen, when the list is filtered and again
// when a row is clicked.
bool isTransferable(const ItemInfo& piece) {
    return piece.color() >= EquipConst::EQUIP_TRANSFER_MIN_CLOLOR;
}

void playTween(const Ref<Node>& node, bool forward) {
    if (const Ref<Tweener> tween = node->get<Tweener>()) tween->play(forward);
}

void resetTween(const Ref<Node>& node) {
    if (const Ref<Tweener> tween = node->get<Tweener>()) tween->resetToBeginning();
}

/// The lines of a table of properties, each shown for a property of the piece that the table knows.
void showProperties(const Table& list, const ItemInfo& item) {
    const auto lines = list.node()->children();
    for (size_t k = 0; k < lines.size(); ++k) {
        lines[k]->setActive(false);
        // Line k stands for property k, and lines beyond the piece's properties, or without table
        // data, stay hidden.
        if (k >= item.propertyList.size() || !item.propertyList[k].propertyData) continue;
        const Ref<Row>& row = item.propertyList[k].propertyData;
        // Negative ranks become 0 before the cast, as -1 would turn into a huge size_t. The upper
        // end is clamped too: with 5 colours, rank 7 uses index 4.
        const auto rank = static_cast<size_t>(std::max(MyJson::GetInt(row, "rank"), 0));
        const char* color =
            SystemConst::PROPERTY_RANDOM_COLOR[std::min(rank, SystemConst::PROPERTY_RANDOM_COLOR.size() - 1)];
        const Ref<PropertyRender> line = bindFields<PropertyRender>(lines[k]);
        line->SetAttrName(colored(color, MyJson::GetString(row, "name")));
        line->SetAttrValue(formatText(EquipString::EQUIP_TRANSFER, color, MyJson::GetInt(row, "level")));
        line->HideAddAttr(true);
        lines[k]->setActive(true);
    }
}

// Null when no dialog exists, so callers test the result.
Ref<EquipPlayerPanel> dialogPicker() {
    const Ref<EquipDialog> dialog = EquipDialog::existing();
    return dialog ? dialog->playerEquipPanel.get() : nullptr;
}

}  // namespace

EquipTransferItemInfoRender::EquipTransferItemInfoRender(const Ref<Node>& rowRoot) : root(rowRoot) {}

void EquipTransferItemInfoRender::SetEquipInfo(const Ref<ItemInfo>& item, bool isLocked) {
    const Ref<Node> place = root->at("ItemRender");
    // Rows are used again for other pieces, so the cell is requested and its layers raised just
    // once, until releaseCell gives it back.
    if (!itemRender) {
        itemRender = requestCellAt(place);
        itemRender->SetScale(1);
        itemRender->AddBaseLayers(ROW_DEPTH);
    }
    place->setActive(false);
    itemRender->setData({.id = item->itemTypeId(), .info = item, .isOnlyTips = true});
    itemRender->displayObject()->setActive(true);
    showProperties(*root->at<Table>("property"), *item);
    root->at("lockObject")->setActive(isLocked);
}

void EquipTransferItemInfoRender::releaseCell() {
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // argument.
    jade::releaseCell(itemRender);
}

void EquipTransferPanel::init() {
    flag1 = EXCLUSION_MASK;
}

// Prefers the layout equipTransferPanel_new when the resources have it, and falls back to the
// plain one.
std::string EquipTransferPanel::getUIResource() {
    const std::string renewed = std::string(LAYOUT) + "_new";
    return DBUtils::HasUIRes(renewed) ? renewed : LAYOUT;
}

void EquipTransferPanel::onUIReady() {
    // Rows kept from an earlier build of the UI would point at its old nodes, so the list starts
    // empty.
    transferItemRenders_.clear();
    // The first child is the template from which rows are cloned; it stays hidden and never shows
    // a piece.
    fields->tableEquipList->child(0)->setActive(false);
    requestItemRenders();
    PointerListener::of(fields->btnTransfer)->onClick.connect(this, &EquipTransferPanel::onTansfer);
    for (Node* opener : {fields->btnPutPackageEquip.get(), fields->btnOpenEquipListPanel.get()}) {
        PointerListener::of(opener)->onClick.connect(this, &EquipTransferPanel::onOpenEquipListPanel);
    }
    for (Node* closer : {fields->btnCloseEquipListPanel.get(), fields->rightEquipListPanelLockScene.get()}) {
        PointerListener::of(closer)->onClick.connect(this, &EquipTransferPanel::onCloseEquipListPanel);
    }
}

void EquipTransferPanel::requestItemRenders() {
    if (!bodyItemRender_) bodyItemRender_ = requestCellAt(fields->bodyItem);
    if (!packageItemRender_) packageItemRender_ = requestCellAt(fields->packageItem);
    packageItemRender_->displayObject()->setActive(false);
}

void EquipTransferPanel::onOpened() {
    // The cells come first, because showDefaultUI writes to both of them.
    requestItemRenders();
    showDefaultUI();
    updateCostMoney();
    const auto slot = slotIn(data);
    const Ref<EquipPlayerPanel> picker = dialogPicker();
    if (!slot) return;
    // Marks the slot after showDefaultUI, which clears the picker's selection.
    if (picker) picker->SetSelectState(*slot);
    SetSelectEquipPosition(*slot);
}

void EquipTransferPanel::delaySetPosition() {
    setPosition(CORNER.x, CORNER.y);
}

void EquipTransferPanel::onClosed() {
    // Stops a pending slide-out callback from touching the buttons after the page is closed.
    listCloseTimer_.clear();
    releaseCell(bodyItemRender_);
    releaseCell(packageItemRender_);
    // The rows stay for the next opening and give back just their cells, which SetEquipInfo
    // requests again.
    for (const Ref<EquipTransferItemInfoRender>& row : transferItemRenders_) row->releaseCell();
    bodyEquipID_ = packageEquipID_ = 0;
}

void EquipTransferPanel::OpenDiscriptionTips() {
    ModuleDiscriptionTips::Show(DESCRIPTION, SystemStrings::TITLE_TIPS);
}

// Gives the worn piece only while the slot still holds the one that was chosen. If another piece
// has been put on since, the ids differ and the result is null.
Ref<ItemInfo> EquipTransferPanel::bodyEquipItemInfo() const {
    const Ref<ItemInfo> worn = ItemLogic::instance->wornAt(currentPlacePosition_);
    return worn && worn->id == bodyEquipID_ ? worn : nullptr;
}

// Searches the bag by id on every call, so no reference to a piece that has left the bag is kept.
// Id 0 means none chosen.
Ref<ItemInfo> EquipTransferPanel::packageEquipItemInfo() const {
    return packageEquipID_ ? ItemLogic::find(ItemLogic::instance->itemPack, packageEquipID_) : nullptr;
}

std::vector<Ref<ItemInfo>> EquipTransferPanel::getEquipList(int kind) {
    return bagEquipment(kind);
}

// Resets the display and the picker's mark but not the two ids, so a caller that drops a piece has
// to clear its id as well.
void EquipTransferPanel::showDefaultUI() {
    if (const Ref<EquipPlayerPanel> picker = dialogPicker()) picker->UnselectEquip();
    bodyItemRender_->setData({.isOnlyTips = true});
    setActive({packageItemRender_->displayObject(), fields->btnPutPackageEquip, fields->labelPutPackageEquipTip,
               fields->txtBodyItemPower->node(), fields->txtPackageItemPower->node(),
               fields->bodyItemPropertyList->node(), fields->packageItemPropertyList->node(), fields->btnTransfer,
               fields->txtChangeValue->node(), fields->imgValueUp, fields->imgValueDown, fields->btnOpenEquipListPanel,
               fields->rightEquipListPanel, fields->yellowAdd},
              false);
    setActive({fields->iconLock, fields->labelPutBodyEquipTip, fields->btnDisabledTransfer}, true);
    resetTween(fields->rightEquipListPanelTween);
}

void EquipTransferPanel::updateCostMoney() {
    fields->txtCostNum->setText(moneyCost(EquipConst::NEED_MONEY_OF_TRANSFER));
}

void EquipTransferPanel::SetSelectEquipPosition(uint32_t slot) {
    // The cells are given back at closing, so a choice made while the page is closed is ignored.
    if (!isOpened) return;
    currentPlacePosition_ = slot;
    const Ref<ItemInfo> worn = ItemLogic::instance->wornAt(slot);
    if (!worn) return;
    if (!isTransferable(*worn)) {
        if (const Ref<EquipPlayerPanel> picker = dialogPicker()) picker->UnselectEquip();
        return MessageLogic::ShowErrorMessage(TOO_LOW);
    }
    const Ref<ItemInfo> packed = packageEquipItemInfo();
    // Both pieces must belong to the same slot type, so a bag piece picked for another one is
    // dropped before the new body piece is drawn.
    if (packed && packed->equipposition() != worn->equipposition()) {
        showDefaultUI();
        packageEquipID_ = 0;
    }
    // Has to be set before setEquipInfo, which looks the worn piece up by this id and returns at
    // once if it finds none.
    bodyEquipID_ = worn->id;
    setEquipInfo(worn, true);
    setActive({fields->labelPutBodyEquipTip, fields->iconLock}, false);
    setActive(
        {fields->labelPutPackageEquipTip, fields->btnPutPackageEquip, fields->btnOpenEquipListPanel, fields->yellowAdd},
        true);
}

void EquipTransferPanel::onOpenEquipListPanel() {
    const Ref<ItemInfo> worn = bodyEquipItemInfo();
    if (!worn) return;
    // Cancels a close still under way, whose callback would otherwise hide the list just opened.
    listCloseTimer_.clear();
    fields->btnOpenEquipListPanel->setActive(false);
    fields->rightEquipListPanel->setActive(true);
    std::vector<Ref<ItemInfo>> candidates = getEquipList(ItemInfo::ITEM_SORT_EQUIP);
    std::erase_if(candidates, [](const Ref<ItemInfo>& item) { return !isTransferable(*item); });
    // Fitting pieces move to the front and both groups keep their order: for a worn piece of
    // position 1, positions 3, 1, 2, 1 become 1, 1, 3, 2.
    std::stable_partition(candidates.begin(), candidates.end(),
                          [&](const Ref<ItemInfo>& item) { return item->equipposition() == worn->equipposition(); });
    // Hides all rows first, because a shorter list than last time would leave old rows showing
    // below it.
    for (const Ref<EquipTransferItemInfoRender>& row : transferItemRenders_) row->root->setActive(false);
    const Ref<Node> list = fields->tableEquipList;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // The pool grows on demand: with 3 rows and 5 candidates, two clones are added, at i = 3
        // and i = 4. Growing one at a time keeps index i valid just below.
        if (i == transferItemRenders_.size()) {
            const Ref<Node> copy = list->child(0)->clone(list);
            copy->setLocalScale(Vec3(1));
            transferItemRenders_.push_back(make<EquipTransferItemInfoRender>(copy));
        }
        const Ref<EquipTransferItemInfoRender>& row = transferItemRenders_[i];
        row->root->setLocalPosition({0, -static_cast<float>((TRANSFER_EQUIP_HEIGHT + ROW_GAP) * i), 1});
        row->root->setActive(true);
        // Pieces for another slot stay in the list but are marked as locked.
        row->SetEquipInfo(candidates[i], candidates[i]->equipposition() != worn->equipposition());
        const Ref<ItemInfo> item = candidates[i];
        // A row used again still carries the handler of its former piece, and without this a click
        // would choose both.
        PointerListener::of(row->root)->onClick.disconnectAll(this);
        PointerListener::of(row->root)->onClick.connect(this, [this, item] { onChooseRow(item); });
    }
    const Vec3 at = list->localPosition();
    // Puts the list back at its top and keeps its x, whatever position it was left in.
    list->setLocalPosition({at.x, LIST_TOP, 0});
    resetTween(fields->rightEquipListPanelTween);
    playTween(fields->rightEquipListPanelTween, true);
}

/// The list slides away; a list opened again meanwhile keeps showing.
void EquipTransferPanel::onCloseEquipListPanel() {
    fields->labelPutPackageEquipTip->setActive(false);
    playTween(fields->rightEquipListPanelTween, false);
    // The list stays active while it slides out and is hidden after LIST_CLOSE_MS. Opening the
    // list or closing the page clears this timer.
    listCloseTimer_.setTimeout({this,
                                [this] {
                                    fields->btnOpenEquipListPanel->setActive(true);
                                    fields->rightEquipListPanel->setActive(false);
                                }},
                               LIST_CLOSE_MS);
}

void EquipTransferPanel::onChooseRow(const Ref<ItemInfo>& item) {
    const Ref<ItemInfo> worn = bodyEquipItemInfo();
    if (!isTransferable(*item)) return MessageLogic::ShowErrorMessage(TOO_LOW);
    // Locked rows can still be clicked, and are turned down here with the message about the slot.
    if (!worn || item->equipposition() != worn->equipposition()) return MessageLogic::ShowErrorMessage(OTHER_SLOT);
    onCloseEquipListPanel();
    packageEquipID_ = item->id;
    setEquipInfo(item, false);
    // Follows the close call, which leaves the opener hidden until its timer ends; here it shows
    // at once.
    setActive({fields->btnTransfer, fields->btnOpenEquipListPanel}, true);
    setActive({fields->btnDisabledTransfer, fields->yellowAdd}, false);
}

// Fills one side of the page. The body side shows the piece's own power, while the bag side shows
// what the worn piece would reach with the other's random properties.
void EquipTransferPanel::setEquipInfo(const Ref<ItemInfo>& item, bool isBody) {
    const Ref<ItemInfo> worn = bodyEquipItemInfo();
    if (!worn) return;
    ItemRender& cell = isBody ? *bodyItemRender_ : *packageItemRender_;
    if (isBody) {
        fields->txtBodyItemPower->setText(formatText(POWER, item->randomProperty()->fightPower()));
        fields->txtBodyItemPower->node()->setActive(true);
    } else {
        // The worn piece as it would be after the transfer.
        const Ref<ItemInfo> after = ItemInfo::FromTypeID(worn->itemTypeId());
        // Works on a fresh item, so the preview leaves the worn piece unchanged. The copy comes
        // first, then the other piece's random attributes replace the copied ones, and the
        // properties are resolved from those.
        after->copy(*worn);
        after->randomAttr = item->randomAttr;
        after->resolveProperty();
        after->randomProperty()->DataChanged();
        const int64_t gain = after->randomProperty()->fightPower();
        fields->txtPackageItemPower->setText(formatText(POWER, gain));
        fields->txtPackageItemPower->node()->setActive(true);
        // Despite its name, gain holds the whole power after the transfer: with 1250 against a
        // worn 1000, the change is 250, drawn in green with the up arrow.
        const auto change = static_cast<int32_t>(gain - worn->randomProperty()->fightPower());
        fields->imgValueUp->setActive(change >= 1);
        fields->imgValueDown->setActive(change < 1);
        fields->txtChangeValue->setText(colored(change >= 1 ? "00FF00" : "FF0000", change));
        fields->txtChangeValue->node()->setActive(true);
    }
    cell.setData({.id = item->itemTypeId(), .info = item, .isOnlyTips = true});
    cell.displayObject()->setActive(true);
    item->randomProperty()->DataChanged();
    const Table& list = isBody ? *fields->bodyItemPropertyList : *fields->packageItemPropertyList;
    showProperties(list, *item);
    list.node()->setActive(true);
}

void EquipTransferPanel::onTansfer() {
    if (!GameMain::playerInfo->HasEnoughMoney(EquipConst::NEED_MONEY_OF_TRANSFER)) {
        return MessageLogic::ShowErrorMessage(LACKS_MONEY);
    }
    const Ref<ItemInfo> worn = bodyEquipItemInfo(), packed = packageEquipItemInfo();
    if (!worn || !packed) return;
    // A bound bag piece goes straight on, while an unbound one first asks the player to confirm
    // the text in BINDS.
    if (packed->isBound()) return confirmTansfer();
    MessageBox5::instance()->ShowInfoConfirm(SystemStrings::TITLE_TIPS, BINDS, {this, [this](bool confirmed) {
                                                                                    if (confirmed) confirmTansfer();
                                                                                }});
}

void EquipTransferPanel::confirmTansfer() {
    // Looks both pieces up again, since either may have changed while the message box was open; if
    // one is gone, no request is sent. The worn piece's id goes first.
    const Ref<ItemInfo> worn = bodyEquipItemInfo(), packed = packageEquipItemInfo();
    if (worn && packed) ItemLogic::TransferItem(worn->id, packed->id);
}

void EquipTransferPanel::OnTransferReceive() {
    OnPlaySuccessEffect();
    bodyEquipID_ = packageEquipID_ = 0;
    // The price label is built again after the transfer.
    updateCostMoney();
    showDefaultUI();
}

void EquipTransferPanel::OnPlaySuccessEffect() {
    if (!isOpened) return;
    Sprite& success = *fields->successEffect;
    success.node()->setActive(true);
    // The last run of the tween may have changed the alpha, so it is restored before the tween
    // starts over.
    success.setAlpha(1);
    if (const Ref<Tweener> tween = success.node()->get<Tweener>()) {
        tween->resetToBeginning();
        tween->playForward();
    }
}

}  // namespace jade
