#pragma once

#include "ui/framework/core_ui.h"

namespace jade {

class Effect;
class ItemInfo;
class Texture;
class ItemRender;

struct EquipUpgradeLevelPanelFields : Fields {
    Field<Node> btnUpgradeLevel{this, "btnUpgradeLevel"};
    Field<Node> btnDisabledUpgradeLevel{this, "btnDisabledUpgradeLevel"};
    Field<Node> upgradeLevelPart{this, "backgroundPart/bgPanel/upgradeLevelPart"};
    Field<Node> effectPos{this, "effectPos"};
};
JADE_FIELDS(EquipUpgradeLevelPanelFields, "equipUpgradeLevelPanel");

/// Raises a worn golden or better piece to the next equipment level, the type one higher, for a material and copper.
/// It stands beside the worn picker, which it sets up itself.
class EquipUpgradeLevelPanel final : public PanelOf<EquipUpgradeLevelPanelFields> {
public:
    static constexpr auto SUCCESS_EFFECT = "fx_ui_chenggong";

    void SetSelectEquipPosition(uint32_t slot, bool isShowError);
    void OnUpgradeLevelSuccess();
    void OpenDiscriptionTips();
    void SetPanelTexture(const std::string& name, const Ref<Texture>& texture);

    /// Null without a choice.
    Ref<ItemInfo> chosen() const;

private:
    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void requestItemRenders();
    void clearSelectEquip();
    void showUnselectedView();
    void refreshCost();
    void onUpgrade();
    void onPlaySuccessEffect();

    Ref<ItemRender> selectItemRender_, showItemRender_, costItem1_, moneyItem_;
    uint32_t currentPlacePosition_ = 0;
    Ref<Row> changeInfo_;
    Handle<Effect> effect_;
};

}  // namespace jade
