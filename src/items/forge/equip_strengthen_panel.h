/*
 * Binds the strengthen page's nodes by path inside the equipStrengthenPanel layout and declares
 * the panel that works on them. The page is steered from outside by choosing a slot and by handing
 * in the result of an attempt. Between those calls the panel holds the chosen slot, the cells it
 * shows, the stone count and the protect item choice as its own state.
 */
#pragma once

#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

// The header names these types just inside Ref and Handle, so a source file that reads their
// members has to include their headers itself.
class Effect;
class ItemInfo;
class ItemRender;

struct EquipStrengthenPanelFields : Fields {
    // The places of the piece, of the stones and of the protect item
    Field<Node> item{this, "item"};
    Field<Node> costItem{this, "costPanel/costItem"};
    Field<Node> costItemLevelSave{this, "costPanel/protect/costItemLevelSave"};
    Field<Node> propertyPanel{this, "propertyPanel"};
    Field<PropertyRender> propertyRender1{this, "propertyPanel/propertyRender1"};
    Field<PropertyRender> propertyRender2{this, "propertyPanel/propertyRender2"};
    // By their paths, the stone cell, both check boxes and the protect cell all lie below this
    // node.
    Field<Node> costPanel{this, "costPanel"};
    Field<Toggle> checkBoxAutoBuyCostItem{this, "costPanel/checkBoxAutoBuyCostItem"};
    Field<Toggle> checkBoxUseItemLevelProtect{this, "costPanel/protect/checkBoxUseItemLevelProtect"};
    Field<Label> txtSuccessRate{this, "txtSuccessRate"};
    Field<Node> labelFailedTip{this, "labelFailedTip"};
    Field<Node> strengthenBtnPanel{this, "strengthenBtnPanel"};
    Field<Node> btnStrengthen{this, "strengthenBtnPanel/btnStrengthen"};
    Field<Node> btnDisabledStrengthen{this, "strengthenBtnPanel/btnDisabledStrengthen"};
    Field<Node> labelNoneEquipPrompt{this, "labelNoneEquipPrompt"};
    // Bound as a Label, not a Node, so it can carry a text of its own.
    Field<Label> upgrateFullPanel{this, "upgrateFullPanel"};
    Field<Label> txtEquipPlaceName{this, "txtEquipPlaceName"};
    Field<Node> unselectItemMark{this, "unselectItemMark"};
    Field<TextureWidget> bgUvEffect{this, "bgUvEffect"};
};
JADE_FIELDS(EquipStrengthenPanelFields, "equipStrengthenPanel");

/// The forge's strengthen page: the slot's piece, its level and the next one's gain, the chance, the stones it costs,
/// and the protect item that keeps a failure from costing levels. The server rolls the outcome.
class EquipStrengthenPanel final : public PanelOf<EquipStrengthenPanelFields> {
public:
    static constexpr int MAX_SAVE_LEVEL_ITEMS = 4;
    // With auto, both names are plain const char pointers, so comparing one with == compares
    // addresses and not text.
    static constexpr auto FAILED_EFFECT = "fx_ui_qianghuashibai";
    static constexpr auto FAILED_AND_DOWNGRADE_EFFECT = "fx_ui_qianghuashibaijiantou";

    void SetSelectEquipPosition(uint32_t slot);
    void OnStrengthnReceive(int result, uint64_t equipID, int level, int levelsLost);
    void OpenDiscriptionTips();

private:
    // Private here, yet still reachable through the base class, since access is checked on the
    // type the call is made through.
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void requestItemRenders();
    void showStrengthenable(const Ref<ItemInfo>& piece, const Ref<Row>& next);
    void setProtectItem();
    void refreshCosts();
    void onSelectLevelSave();
    void onStrengthen();
    void showFull(const std::string& text);

    Ref<ItemRender> selectEquipRender_, costItemRender_, costItemSaveLevelRender_;
    uint32_t currentPartPosition_ = 0;
    int costCount_ = 0;
    int protectedItemId_ = 0;
    std::vector<int> protectedItemList_;
    bool canSelectSaveLevel_ = false;
    Handle<Effect> effect_;
};

}  // namespace jade
