#pragma once

#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ItemRender;

struct EquipBlessPanelFields : Fields {
    Field<Node> item{this, "item"};
    Field<Node> propertyPanel{this, "propertyPanel"};
    Field<PropertyRender> propertyRender1{this, "propertyPanel/propertyRender1"};
    Field<PropertyRender> propertyRender2{this, "propertyPanel/propertyRender2"};
    Field<Node> costPanel{this, "costPanel"};
    Field<Label> txtCostNum{this, "costPanel/txtCostNum"};
    Field<Node> blessBtnPanel{this, "blessBtnPanel"};
    Field<Node> btnBless{this, "blessBtnPanel/btnBless"};
    Field<Node> btnDisabledBless{this, "blessBtnPanel/btnDisabledBless"};
    Field<Node> btnBlessAll{this, "blessBtnPanel/btnBlessAll"};
    Field<Node> btnDisabledBlessAll{this, "blessBtnPanel/btnDisabledBlessAll"};
    Field<Node> labelNoneEquipPrompt{this, "labelNoneEquipPrompt"};
    Field<Node> upgrateFullPanel{this, "upgrateFullPanel"};
    Field<Node> labelLevelLimite{this, "labelLevelLimite"};
    Field<Label> txtEquipPlaceName{this, "txtEquipPlaceName"};
    Field<TextureWidget> bgUvEffect{this, "bgUvEffect"};
    Field<Node> unselectItemMark{this, "unselectItemMark"};
};
JADE_FIELDS(EquipBlessPanelFields, "equipBlessPanel");

/// The forge's bless page: raises a slot's bless with copper. Bless belongs to the slot, so the page shows the
/// slot's place rather than the piece. Blessing all sends a burst, whose replies the dialog merges.
class EquipBlessPanel final : public PanelOf<EquipBlessPanelFields> {
public:
    static constexpr int BLESS_ALL_STEP_MS = 30;

    /// A burst of blessings is on its way; the dialog clears it.
    bool isBlessAllAtPrev = false;

    void SetSelectEquipPosition(uint32_t slot);
    void OnPlayBlessSuccessEffect();
    void OnBlessnReceive() { OnPlayBlessSuccessEffect(); }
    void OpenDiscriptionTips();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void requestItemRender();
    void onBless();
    void onBlessAll();

    Ref<ItemRender> itemRender_;
    uint32_t currentPlacePosition_ = 0;
};

}  // namespace jade
