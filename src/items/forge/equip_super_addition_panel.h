#pragma once

#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class ItemRender;

struct EquipSuperAdditionPanelFields : Fields {
    Field<PropertyRender> propertyRender1{this, "propertyRender1"};
    Field<PropertyRender> propertyRender2{this, "propertyRender2"};
    Field<Node> costPanel{this, "costPanel"};
    Field<Label> txtCostNum{this, "costPanel/txtCostNum"};
    Field<Node> addBtnPanel{this, "addBtnPanel"};
    Field<Node> btnAdd{this, "addBtnPanel/btnAdd"};
    Field<Node> btnDisabledAdd{this, "addBtnPanel/btnDisabledAdd"};
    Field<Node> btnAddAll{this, "addBtnPanel/btnAddAll"};
    Field<Node> btnDisabledAddAll{this, "addBtnPanel/btnDisabledAddAll"};
    Field<Node> labelNoneEquipPrompt{this, "labelNoneEquipPrompt"};
    Field<Node> upgrateFullPanel{this, "upgrateFullPanel"};
    Field<Label> txtEquipPlaceName{this, "txtEquipPlaceName"};
    /// Plays its tween at a failure.
    Field<Sprite> failedEffect{this, "failedEffect"};
    Field<TextureWidget> bgUvEffect{this, "bgUvEffect"};
    Field<Node> unselectItemMark{this, "unselectItemMark"};
};
JADE_FIELDS(EquipSuperAdditionPanelFields, "equipSuperAdditionPanel");

/// The forge's addition page: raises a slot's addition with essence, one slot or every slot at the lowest level.
class EquipSuperAdditionPanel final : public PanelOf<EquipSuperAdditionPanelFields> {
public:
    void SetSelectEquipPosition(uint32_t slot);
    void OnAddReceive(int result);
    void OpenDiscriptionTips();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void requestItemRender();
    void onClickAdd();
    void onClickAddAll();
    void onClickDisabledAddAll();
    /// 一键追加 beside an addition that may be made, grey below its level.
    void showAddAll();

    Ref<ItemRender> itemRender_;
    uint32_t currentPlacePosition_ = 0;
    int costCount_ = 0;
};

}  // namespace jade
