/*
 * Drives the forge window, turning a function id or a tap on the bar into an open page and passing
 * slots and server replies on to it. A choice runs from chooseTabByFunID through onSelectTab,
 * which checks the gate and records the type, to openWornTab or openExtractionTab, which open the
 * panels and connect them. Slot picks come back through onSelectEquip, which uses currentType to
 * find the page. Replies refresh shared state such as the red points and the picker, then reach
 * the page. A page's handle stays empty until its tab has been opened, so the replies test it
 * first.
 */
#include "items/forge/equip_dialog.h"

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/notice_support.h"
#include "items/forge/equip_bless_panel.h"
#include "items/forge/equip_extraction_panel.h"
#include "items/forge/equip_god_stone_tips.h"
#include "items/forge/equip_package_panel.h"
#include "items/forge/equip_player_panel.h"
#include "items/forge/equip_strengthen_panel.h"
#include "items/forge/equip_suit_tips.h"
#include "items/forge/equip_super_addition_panel.h"
#include "items/forge/equip_transfer_panel.h"
#include "items/forge/forge_support.h"
#include "items/logic/item_logic.h"
#include "quests/guides/guide_logic.h"
#include "quests/guides/hotspot_mgr.h"
#include "scene/effects/effect.h"
#include "ui/controls/flowing_texture.h"
#include "ui/controls/tabbar.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

using namespace GameFunID;

/// The guide that leads through the forge.
constexpr int FORGE_GUIDE = 3;
// Counted from the first reply of a burst. Replies at 0, 30 and 60 ms still give one refresh,
// about 600 ms after the first, because later ones do not restart the timer.
constexpr int BLESS_MERGE_MS = 600;
constexpr auto SUCCESS_EFFECT = "fx_ui_chengong";

// With no current guide the answer is false and the row is not read.
bool isForgeGuideRunning() {
    const Ref<Row> guide = GuideLogic::curGuide();
    return guide && MyJson::GetInt(guide, "type") == FORGE_GUIDE;
}

}  // namespace

Ref<EquipDialog> EquipDialog::opened() {
    return UIMgr::GetOpenedDialog<EquipDialog>(EQUIP_BASE);
}

Ref<EquipDialog> EquipDialog::existing() {
    return UIMgr::GetDialogByType<EquipDialog>(EQUIP_BASE);
}

// The ids registered here are the ones that the tabs later hand to OpenPanel, so a new page needs
// an entry here as well as a case in onSelectTab.
void EquipDialog::init() {
    DialogBase::init();
    originalFunID = EQUIP_BASE;
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    DialogUtils::RegisterPanel<EquipBlessPanel>(EQUIP_BLESS);
    DialogUtils::RegisterPanel<EquipPackagePanel>(EQUIP_PACKAGE);
    DialogUtils::RegisterPanel<EquipExtractionPanel>(EQUIP_EXTRACTION);
    DialogUtils::RegisterPanel<EquipSuperAdditionPanel>(EQUIP_SUPER_ADDITION);
    DialogUtils::RegisterPanel<EquipStrengthenPanel>(EQUIP_STRENGTHEN);
    DialogUtils::RegisterPanel<EquipTransferPanel>(EQUIP_TRANSFER);
}

void EquipDialog::onUIReady() {
    showForgeTextures(*displayObject);
    useHeader(fields->dialogHeader);
    // The order of the bar, which the column of the layout need not follow.
    tabLeft_ = make<Tabbar>(std::vector<Ref<Toggle>>{fields->tabBless, fields->tabExtraction, fields->tabStrengthen,
                                                     fields->tabSuperAddition, fields->tabTransfer});
    // chooseTabByFunID leaves the opening of the page to this handler when the wanted toggle is
    // not yet on, so it has to be set before the first opening.
    tabLeft_->selectHandler = {this, &EquipDialog::onSelectTab};
}

// The tabs are shown or hidden before one is chosen, and the choice comes last because it opens
// panels.
void EquipDialog::onOpened() {
    ItemLogic::instance->bag.redPointChecked.connect(whileOpen(&EquipDialog::UpdateTabRedPoint));
    showViewableTabs();
    updateEquipSpriteCount();
    chooseTabByFunID();
}

// An opening of the window while it is already up may carry another function id, so just the tab
// is chosen again.
void EquipDialog::reopen() {
    chooseTabByFunID();
}

void EquipDialog::showViewableTabs() {
    // The addition tab follows the extraction's gate, which feeds it.
    fields->tabSuperAddition->node()->setActive(DistributeLogic::IsView(EQUIP_EXTRACTION));
    fields->tabBless->node()->setActive(DistributeLogic::IsView(EQUIP_BLESS));
    fields->tabTransfer->node()->setActive(DistributeLogic::IsView(EQUIP_TRANSFER));
    fields->tabStrengthen->node()->setActive(DistributeLogic::IsView(EQUIP_STRENGTHEN));
}

/// Every opening chooses its tab by the function id, so that a boss dialog that closes brings the player back to the
/// extraction.
void EquipDialog::chooseTabByFunID() {
    // Makes the addition tab the fallback for this opening. Otherwise a tab refused by its gate
    // would fall back to whatever was chosen last time.
    prevSelectTab_ = fields->tabSuperAddition;
    Ref<Toggle> target = fields->tabSuperAddition;
    switch (funID) {
        case EQUIP_BLESS: target = fields->tabBless; break;
        case EQUIP_EXTRACTION: target = fields->tabExtraction; break;
        case EQUIP_STRENGTHEN: target = fields->tabStrengthen; break;
        case EQUIP_TRANSFER: target = fields->tabTransfer; break;
        default: break;
    }
    // A toggle that is already on would not change, so its selection is run directly. Otherwise
    // the bar turns it on and the handler does the rest.
    target->value() ? onSelectTab(target) : tabLeft_->SetSelectedItem(target);
    if (target == fields->tabSuperAddition && isForgeGuideRunning() &&
        HotspotMgr::Instance().IsHotspotCompleted("equip_trans_to_main_icon_part")) {
        GuideLogic::FinishStep("equip_main_icon", true, true);
    }
    UpdateTabRedPoint();
}

// The value is set silently so that the selection runs once, through the direct call, and not a
// second time through the toggle.
void EquipDialog::SelectFirstTab() {
    fields->tabSuperAddition->setValueSilently(true);
    onSelectTab(fields->tabSuperAddition);
}

// The gate is tested before anything is written. If bless is still closed while addition is
// showing, the bar goes back to addition, and currentType, funID and the open page keep their
// values until that selection runs.
void EquipDialog::onSelectTab(const Ref<Toggle>& tab) {
    // A tab that matches none of the comparisons counts as addition, the same default as in
    // chooseTabByFunID.
    const auto entry = [&]() -> std::pair<FORGE_TYPE, int> {
        if (tab == fields->tabExtraction) return {FORGE_TYPE::EXTRACTION, EQUIP_EXTRACTION};
        if (tab == fields->tabTransfer) return {FORGE_TYPE::TRANSFER, EQUIP_TRANSFER};
        if (tab == fields->tabStrengthen) return {FORGE_TYPE::STRENGTHEN, EQUIP_STRENGTHEN};
        if (tab == fields->tabBless) return {FORGE_TYPE::BLESS, EQUIP_BLESS};
        return {FORGE_TYPE::SUPER_ADDITION, EQUIP_SUPER_ADDITION};
    }();
    if (!DistributeLogic::IsOpen(entry.second, true)) {
        // The comparison with the tab itself stops a loop: if the fallback is the very tab that
        // was refused, selecting it again would be refused again.
        if (prevSelectTab_ && prevSelectTab_ != tab) tabLeft_->SetSelectedItem(prevSelectTab_);
        return;
    }
    currentType = entry.first;
    // A window opened over this one, a stone's source say, comes back to this tab when it closes.
    funID = entry.second;
    entry.first == FORGE_TYPE::EXTRACTION ? openExtractionTab() : openWornTab(entry.first, entry.second);
    // Written after the gate has let the tab through, so a refused tab does not become the
    // fallback.
    prevSelectTab_ = tab;
    // The finger stands where the addition button is, and would point at another tab's button.
    const HotspotMgr& steps = HotspotMgr::Instance();
    if (tab != fields->tabSuperAddition && isForgeGuideRunning() && steps.IsHotspotCompleted("equip_main_icon") &&
        !steps.IsHotspotCompleted("equip_btn_addition")) {
        GuideLogic::CloseGuideHotspotPanel();
    }
}

// Opens the picker of worn pieces and then the page, stores the page's handle for the later
// routing, and ends by choosing the weapon slot.
void EquipDialog::openWornTab(FORGE_TYPE type, int panelID) {
    DialogUtils::OpenPanel(EQUIP_PLAYER, fields->panelContainer, this, static_cast<int>(type));
    if (const Ref<EquipPlayerPanel> picker = UIMgr::GetPanelByType<EquipPlayerPanel>(EQUIP_PLAYER)) {
        // Fetched and connected again at each opening of a tab, since a picker from before a close
        // has disposed itself and its callback went with it.
        playerEquipPanel = picker;
        picker->onSelectEquipPositionCallBack = {this, &EquipDialog::onSelectEquip};
        picker->SetType(type);
    }
    // The weapon slot goes along as the page's opening argument, matching the slot that the picker
    // is told to select below.
    DialogUtils::OpenPanel(panelID, fields->panelContainer, this, ItemLogic::ITEMPOSITION_WEAPON);
    switch (type) {
        case FORGE_TYPE::SUPER_ADDITION:
            equipSuperAdditionPanel = UIMgr::GetPanelByType<EquipSuperAdditionPanel>(panelID);
            break;
        case FORGE_TYPE::TRANSFER: equipTransferPanel = UIMgr::GetPanelByType<EquipTransferPanel>(panelID); break;
        case FORGE_TYPE::STRENGTHEN: equipStrengthenPanel = UIMgr::GetPanelByType<EquipStrengthenPanel>(panelID); break;
        case FORGE_TYPE::BLESS: equipBlessPanle = UIMgr::GetPanelByType<EquipBlessPanel>(panelID); break;
        default: break;
    }
    // Transfer starts without a chosen slot: the picker is not told to select one, and
    // selectEquipPosition keeps its former value.
    if (type == FORGE_TYPE::TRANSFER) return;
    // Comes after the page's handle is stored, so that a report from the picker finds the page in
    // onSelectEquip.
    if (playerEquipPanel) playerEquipPanel->SelectEquipByPosition(ItemLogic::ITEMPOSITION_WEAPON);
    // Set here too, so that updateEquipData has the right slot even when there is no picker to
    // report it.
    selectEquipPosition = ItemLogic::ITEMPOSITION_WEAPON;
}

// Both panels are opened before either is connected, because each callback points at the other
// one. If one is missing, nothing is connected.
void EquipDialog::openExtractionTab() {
    DialogUtils::OpenPanel(EQUIP_EXTRACTION, fields->panelContainer, this);
    DialogUtils::OpenPanel(EQUIP_PACKAGE, fields->panelContainer, this);
    equipExtractionPanel = UIMgr::GetPanelByType<EquipExtractionPanel>(EQUIP_EXTRACTION);
    equipPackagePanel = UIMgr::GetPanelByType<EquipPackagePanel>(EQUIP_PACKAGE);
    if (!equipExtractionPanel || !equipPackagePanel) return;
    // The page sends the wanted kinds by colour to the picker, and the picker answers with the ids
    // of the marked pieces.
    equipExtractionPanel->updatePackageEquipSelectStateCallback = {equipPackagePanel.get(),
                                                                   &EquipPackagePanel::UpdatePackageEquipSelectState};
    equipPackagePanel->SetOnSelectEquipPositionCallBack(
        {equipExtractionPanel.get(), &EquipExtractionPanel::OnEquipSelectStateChanged});
    // On a later opening the page has opened before these were connected.
    equipExtractionPanel->applyMarks();
}

// The slot is stored whatever the tab, then handed to the page of currentType. Extraction has no
// case, since it works on pieces of the bag and not on a worn slot.
void EquipDialog::onSelectEquip(uint32_t slot, bool /*isShowError*/) {
    selectEquipPosition = slot;
    switch (currentType) {
        case FORGE_TYPE::SUPER_ADDITION:
            if (equipSuperAdditionPanel && equipSuperAdditionPanel->isOpened) {
                equipSuperAdditionPanel->SetSelectEquipPosition(slot);
            }
            break;
        case FORGE_TYPE::TRANSFER:
            if (equipTransferPanel) equipTransferPanel->SetSelectEquipPosition(slot);
            break;
        case FORGE_TYPE::STRENGTHEN:
            if (equipStrengthenPanel) equipStrengthenPanel->SetSelectEquipPosition(slot);
            break;
        case FORGE_TYPE::BLESS:
            if (equipBlessPanle) equipBlessPanle->SetSelectEquipPosition(slot);
            break;
        default: break;
    }
}

// Replaying the stored slot makes the current page read it again after a reply has changed the
// piece or the slot.
void EquipDialog::updateEquipData() {
    if (playerEquipPanel) playerEquipPanel->Refresh();
    onSelectEquip(selectEquipPosition, false);
}

void EquipDialog::updateEquipSpriteCount() {
    if (header) header->SetModuleIdealItemCount(ItemLogic::instance->spirit);
}

// Transfer has no check of its own, so its mark stays off. The other four ask the item logic
// afresh at each call.
void EquipDialog::UpdateTabRedPoint() {
    const ItemLogic& items = *ItemLogic::instance;
    fields->transferRedPoint->setActive(false);
    fields->blessRedPoint->setActive(items.CheckCanUpgradeEquipByForgeType(FORGE_TYPE::BLESS));
    fields->extractionRedPoint->setActive(items.CheckCanUpgradeEquipByForgeType(FORGE_TYPE::EXTRACTION));
    fields->strengthenRedPoint->setActive(items.CheckCanUpgradeEquipByForgeType(FORGE_TYPE::STRENGTHEN));
    fields->superAdditionRedPoint->setActive(items.CheckCanUpgradeEquipByForgeType(FORGE_TYPE::SUPER_ADDITION));
}

// The slot is replayed before the result is handed over, so the page shows the new state first and
// then reacts to the outcome.
void EquipDialog::OnStrengthnReceive(int result, uint64_t equipID, int level, int levelsLost) {
    UpdateTabRedPoint();
    updateEquipData();
    if (equipStrengthenPanel) equipStrengthenPanel->OnStrengthnReceive(result, equipID, level, levelsLost);
}

void EquipDialog::OnAddReceive(int result) {
    // If the addition tab was never opened, the whole reply is dropped here, the red points and
    // the spirit count included.
    if (!equipSuperAdditionPanel) return;
    UpdateTabRedPoint();
    updateEquipData();
    updateEquipSpriteCount();
    if (equipSuperAdditionPanel->isOpened) equipSuperAdditionPanel->OnAddReceive(result);
}

/// A bless of every slot sends a burst of requests: their replies make one refresh.
void EquipDialog::OnBlessnReceive() {
    // A single bless, or a reply with no bless page, refreshes at once.
    if (!equipBlessPanle || !equipBlessPanle->isBlessAllAtPrev) return onBlessDelay();
    // A timer that is already running is left alone, which is what merges the rest of the burst
    // into one refresh.
    if (!blessDelay_.pending()) blessDelay_.setTimeout({this, &EquipDialog::onBlessDelay}, BLESS_MERGE_MS);
}

void EquipDialog::onBlessDelay() {
    // Also reached straight from OnBlessnReceive, where it drops a merge that may still be waiting
    // and would refresh a second time.
    blessDelay_.clear();
    // Ends the burst, so the reply to the next single bless is not held back.
    if (equipBlessPanle) equipBlessPanle->isBlessAllAtPrev = false;
    UpdateTabRedPoint();
    updateEquipData();
    if (equipBlessPanle && equipBlessPanle->isOpened) equipBlessPanle->OnPlayBlessSuccessEffect();
}

// The picker learns of the extracted piece first, because RefreshPackageItems may then have the
// picker fill itself anew.
void EquipDialog::OnExtractionReceive(uint64_t itemID) {
    if (equipPackagePanel && equipPackagePanel->isOpened) equipPackagePanel->OnExtractionSuccess(itemID);
    if (equipExtractionPanel) equipExtractionPanel->RefreshPackageItems();
    updateEquipSpriteCount();
}

void EquipDialog::OnTransferReceive() {
    if (equipTransferPanel) equipTransferPanel->OnTransferReceive();
}

void EquipDialog::UpdateGodStone() {
    if (playerEquipPanel && playerEquipPanel->isOpened) {
        playerEquipPanel->SetEquipSuitAndGodStoneNum();
        playerEquipPanel->onCheckGodStoneRedPoint();
    }
    if (godStoneTips_ && godStoneTips_->isOpened) godStoneTips_->UpdateCurrentData();
}

// The tips are fetched at first use and their handle is kept, which lets onClosed close them with
// the window.
void EquipDialog::OpenSuitTips(FORGE_TYPE type) {
    if (!suitTips_) suitTips_ = EquipSuitTips::instance();
    suitTips_->Open(static_cast<int>(type));
}

void EquipDialog::OpenGodStoneTips(FORGE_TYPE type) {
    if (!godStoneTips_) godStoneTips_ = EquipGodStoneTips::instance();
    godStoneTips_->Show(type, 0, true, GameMain::playerInfo->id);
}

void EquipDialog::PlaySuccessEffect(const Ref<Node>& at) {
    Effect::Release(successEffect_);
    successEffect_ = playEffectOver(at, SUCCESS_EFFECT);
}

// The target and names are stored before the loads start, so a picture that arrives at once finds
// them. The two may arrive in either order, and both report to showFlowingTexture.
void EquipDialog::CreateMoveUVEffect(const Ref<TextureWidget>& widget, const std::string& maskName,
                                     const std::string& textureName) {
    flowTarget_ = widget;
    flowTextureName_ = textureName;
    flowMaskName_ = maskName;
    flowTexture_.load(textureName, TEXTURE_TYPE::NORMAL, {this, [this](const Ref<Texture>&) { showFlowingTexture(); }});
    flowMask_.load(maskName, TEXTURE_TYPE::NORMAL, {this, [this](const Ref<Texture>&) { showFlowingTexture(); }});
}

void EquipDialog::showFlowingTexture() {
    const Ref<Texture> texture = flowTexture_.texture(), mask = flowMask_.texture();
    // The first picture to arrive stops here, and the second one finds both and starts the effect.
    // A cleared target also ends it, as after a close.
    if (!texture || !mask || !flowTarget_) return;
    // The qualifier is needed: inside the class the plain name means this method, which hides the
    // free function.
    jade::showFlowingTexture(*flowTarget_.lock(), texture, mask);
}

void EquipDialog::onClosed() {
    if (isForgeGuideRunning()) GuideLogic::FinishStep("equip_dlg_close_button", true, true);
    Effect::Release(successEffect_);
    // A merged bless refresh still waiting would otherwise run on a closed window.
    blessDelay_.clear();
    flowTextureName_.clear();
    flowMaskName_.clear();
    flowTarget_ = nullptr;
    flowTexture_.clear();
    flowMask_.clear();
    if (suitTips_) suitTips_->Close();
    if (godStoneTips_) godStoneTips_->Close();
    // Goes through the picker and page ids of all tabs and not just the current one, so panels
    // left from an earlier tab are closed too.
    for (const int id : {EQUIP_PLAYER, EQUIP_PACKAGE, EQUIP_BLESS, EQUIP_EXTRACTION, EQUIP_SUPER_ADDITION,
                         EQUIP_STRENGTHEN, EQUIP_TRANSFER}) {
        DialogUtils::ClosePanel(UIMgr::GetPanel(id));
    }
}

}  // namespace jade
