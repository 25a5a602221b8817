#pragma once

#include "assets/textures/texture_slot.h"
#include "items/equip/forge_type.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;
class EquipBlessPanel;
class EquipExtractionPanel;
class EquipGodStoneTips;
class EquipPackagePanel;
class EquipPlayerPanel;
class EquipStrengthenPanel;
class EquipSuitTips;
class EquipSuperAdditionPanel;
class EquipTransferPanel;
class Tabbar;

struct EquipDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Toggle> tabSuperAddition{this, "tabs/tabSuperAddition"};
    Field<Toggle> tabExtraction{this, "tabs/tabExtraction"};
    Field<Toggle> tabTransfer{this, "tabs/tabTransfer"};
    Field<Toggle> tabStrengthen{this, "tabs/tabStrengthen"};
    Field<Toggle> tabBless{this, "tabs/tabBless"};
    Field<Node> superAdditionRedPoint{this, "tabs/tabSuperAddition/redPoint"};
    Field<Node> extractionRedPoint{this, "tabs/tabExtraction/redPoint"};
    Field<Node> transferRedPoint{this, "tabs/tabTransfer/redPoint"};
    Field<Node> strengthenRedPoint{this, "tabs/tabStrengthen/redPoint"};
    Field<Node> blessRedPoint{this, "tabs/tabBless/redPoint"};
    /// The tab's page and its picker stand side by side in it, each placing itself.
    Field<Node> panelContainer{this, "panelContainer"};
};
JADE_FIELDS(EquipDialogFields, "equipDialog");

/// The forge: a column of tabs, each of which opens its page beside the picker that it works with. The dialog routes
/// the player's choice of slot to the page, and the server's forge replies to the page and the pickers.
class EquipDialog final : public DialogOf<EquipDialogFields> {
public:
    /// Null unless it is open.
    static Ref<EquipDialog> opened();
    /// Null when it was never made.
    static Ref<EquipDialog> existing();

    FORGE_TYPE currentType = FORGE_TYPE::NONE;
    uint32_t selectEquipPosition = 0;

    // Each is set when its tab first opens it. The worn picker disposes itself at every close.
    Handle<EquipPlayerPanel> playerEquipPanel;
    Handle<EquipPackagePanel> equipPackagePanel;
    Handle<EquipBlessPanel> equipBlessPanle;
    Handle<EquipExtractionPanel> equipExtractionPanel;
    Handle<EquipSuperAdditionPanel> equipSuperAdditionPanel;
    Handle<EquipStrengthenPanel> equipStrengthenPanel;
    Handle<EquipTransferPanel> equipTransferPanel;

    /// The addition tab, and runs its selection.
    void SelectFirstTab();
    /// Hands the slot to the page of the current tab. The flag lets the page show why it refuses the slot.
    void onSelectEquip(uint32_t slot, bool isShowError);
    void updateEquipData();
    void updateEquipSpriteCount();
    void UpdateTabRedPoint();

    // The forge replies, from the item logic
    void OnStrengthnReceive(int result, uint64_t equipID, int level, int levelsLost);
    void OnAddReceive(int result);
    void OnBlessnReceive();
    void OnExtractionReceive(uint64_t itemID);
    void OnTransferReceive();
    void UpdateGodStone();

    /// For the addition, strengthen and bless types.
    void OpenSuitTips(FORGE_TYPE type);
    /// For the addition and strengthen types; the hero's own stones.
    void OpenGodStoneTips(FORGE_TYPE type);

    /// Over all widgets, where the node shows; the last one stays until the next or the close.
    void PlaySuccessEffect(const Ref<Node>& at);
    /// Streams the texture through the mask over the widget.
    void CreateMoveUVEffect(const Ref<TextureWidget>& widget, const std::string& maskName,
                            const std::string& textureName);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override;
    void onClosed() override;

    void chooseTabByFunID();
    void showViewableTabs();
    void onSelectTab(const Ref<Toggle>& tab);
    void openWornTab(FORGE_TYPE type, int funID);
    void openExtractionTab();
    void onBlessDelay();
    void showFlowingTexture();

    Ref<Tabbar> tabLeft_;
    Ref<Toggle> prevSelectTab_;
    Handle<Effect> successEffect_;
    Handle<EquipSuitTips> suitTips_;
    Handle<EquipGodStoneTips> godStoneTips_;
    Timer blessDelay_;

    // The flowing texture: the wanted names, where it goes, and the two pictures as they arrive
    std::string flowTextureName_, flowMaskName_;
    Handle<TextureWidget> flowTarget_;
    TextureSlot flowTexture_, flowMask_;
};

}  // namespace jade
