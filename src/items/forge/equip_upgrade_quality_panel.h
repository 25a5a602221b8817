#pragma once

#include "items/equip/forge_type.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

class Effect;
class ItemInfo;
class Texture;
class ItemRender;

struct EquipUpgradeQualityPanelFields : Fields {
    Field<Node> btnUpgradeQuality{this, "btnUpgradeQuality"};
    Field<Node> btnDisabledUpgradeQuality{this, "btnDisabledUpgradeQuality"};
    Field<Node> btnOrangeToGolden{this, "btnOrangeToGolden"};
    Field<Node> btnDisabledOrangeToGolden{this, "btnDisabledOrangeToGolden"};
    Field<Node> btnGoldenToRedGolden{this, "btnGoldenToRedGolden"};
    Field<Node> btnDisabledGoldenToRedGolden{this, "btnDisabledGoldenToRedGolden"};
    Field<Node> btnRealGoldenToRed{this, "btnRealGoldenToRed"};
    Field<Node> btnDisabledRealGoldenToRed{this, "btnDisabledRealGoldenToRed"};
    Field<Node> backgroundPart{this, "backgroundPart"};
    Field<Node> effectPos{this, "effectPos"};
    Field<Label> txtEquipHint{this, "backgroundPart/bgPanel/txtEquipHint"};
    Field<Label> txtHelpHint{this, "backgroundPart/bgPanel/txtHelpHint"};
    Field<Node> upgradeQualityPart{this, "backgroundPart/bgPanel/upgradeQualityPart"};
    Field<Node> addAttrPart{this, "backgroundPart/bgPanel/upgradeQualityPart/addAttrPart"};
    Field<Label> txtBaseAttr{this, "backgroundPart/bgPanel/upgradeQualityPart/addAttrPart/txtBaseAttr"};
    Field<Label> txtAddAttr{this, "backgroundPart/bgPanel/upgradeQualityPart/addAttrPart/txtAddAttr"};
    Field<Node> orangeToGoldPart{this, "backgroundPart/bgPanel/orangeToGoldPart"};
    Field<Node> suitInfoPart{this, "backgroundPart/bgPanel/orangeToGoldPart/suitInfoPart"};
    Field<Node> realGoldenToRedPart{this, "backgroundPart/bgPanel/realGoldenToRedPart"};
    Field<Node> goldToRedSuitInfoPart{this, "backgroundPart/bgPanel/realGoldenToRedPart/suitInfoPart"};
    Field<Node> goldToRedSkillInfoPart{this, "backgroundPart/bgPanel/realGoldenToRedPart/skillInfoPart"};
    Field<Label> txtSkillTitle{this, "backgroundPart/bgPanel/realGoldenToRedPart/txtSkillTitle"};
};
JADE_FIELDS(EquipUpgradeQualityPanelFields, "equipUpgradeQualityPanel");

/// Raises a worn piece to the next quality, in four kinds: gilding orange, refining golden, demon refining refined
/// and god refining demon pieces. The opening names the kind by its function id, and perhaps a slot: "6930200|12".
class EquipUpgradeQualityPanel final : public PanelOf<EquipUpgradeQualityPanelFields> {
public:
    static constexpr int EQUIP_UPGRADE_QUALITY = 6930100;
    static constexpr int EQUIP_ORANGE_TO_GOLDEN = 6930200;
    static constexpr int EQUIP_GOLDEN_TO_RED_GOLDEN = 6930300;
    static constexpr int EQUIP_REAL_GOLDEN_TO_RED = 6930400;
    static constexpr auto SUCCESS_EFFECT = "fx_ui_chenggong";

    int selectedFunID() const { return selectedFunID_; }
    /// Null without a choice.
    Ref<ItemInfo> chosen() const;
    /// The upgraded piece as it would be; null without a choice.
    Ref<ItemInfo> preview() const;

    void SetSelectEquipPosition(uint32_t slot, bool isShowError);
    void OnReceive();
    void OnPlaySuccessEffect();
    void UpdatePanel();
    void UpdateRedPoint() {}
    void OpenDiscriptionTips();
    void SetPanelTexture(const std::string& name, const Ref<Texture>& texture);

private:
    struct Kind {
        int funID;
        FORGE_TYPE type;
        uint32_t color, level;
        /// Its part of the layout. The second material that it shows at rest, its slot hint, and the random property
        /// that the upgrade brings with its place in the preview's list (0 for none).
        Field<Node> EquipUpgradeQualityPanelFields::*part;
        int secondMaterial;
        size_t slotHint;
        int extraProperty;
        size_t extraIndex;
        Field<Node> EquipUpgradeQualityPanelFields::*enabled;
        Field<Node> EquipUpgradeQualityPanelFields::*disabled;
    };

    void init() override;
    std::string getUIResource() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    const Kind* kind() const;
    void onSelectType(int funID);
    void requestItemRender();
    void clearSelectEquip();
    void showUnselectedView();
    void updateCostMoneyCount();
    void refreshCosts();
    void setSuitInfo(const Ref<Node>& target, const ItemInfo& preview);
    void setSuitSkill(const Ref<Node>& target, const ItemInfo& preview);
    void onUpgrade();
    Ref<Node> button(const Kind& kind, bool enabled) const;

    Ref<ItemRender> selectItemRender_, showItemRender_, costItem1_, costItem2_, moneyItem_;
    uint32_t currentPlacePosition_ = 0;
    Ref<Row> changeInfo_;
    int selectedFunID_ = 0;
    /// Set while the opening chooses the slot that its data names.
    bool opening_ = false;
    Handle<Effect> effect_;
};

}  // namespace jade
