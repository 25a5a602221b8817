#pragma once

#include "items/equip/forge_type.h"
#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class ItemRender;

struct EquipGodStoneTipsFields : Fields {
    Field<Label> txtTitleName{this, "txtTitleName"};
    Field<Node> item{this, "item"};
    Field<Sprite> itemBg{this, "itemBg"};
    Field<Label> txtUseCount{this, "txtUseCount"};
    Field<Table> addAttrs{this, "addAttrs"};
    Field<Node> maxConditions{this, "maxConditions"};
    Field<Label> labelPillInPackCount{this, "labelPillInPackCount"};
    Field<Label> txtInPackCount{this, "txtInPackCount"};
    Field<Node> btnItemUse{this, "btnItemUse"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> lockScene{this, "lockScene"};
};
JADE_FIELDS(EquipGodStoneTipsFields, "equipGodStoneAddTips");

/// A god stone of strengthen or addition: how many were eaten of the allowance, what each slot gains from them, how
/// the allowance grows with the lowest slot level, and a button that eats one from the bag.
class EquipGodStoneTips final : public PanelOf<EquipGodStoneTipsFields>, public SingleUI<EquipGodStoneTips> {
public:
    /// Addition for type 0, strengthen for any other. A count of 0 takes the hero's own.
    void Show(FORGE_TYPE type, int itemusedNum, bool isPlayerSelf, uint64_t playerID);
    /// Draws again with the hero's own counts.
    void UpdateCurrentData();

    int itemTypeId() const { return itemTypeId_; }
    int usedNum() const { return usedNum_; }
    int maxUsedNum() const { return maxUsedNum_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void updateData();
    void setActiveSelf(bool isPlayerSelf);
    void onUseItem();
    std::string coloredName() const;

    FORGE_TYPE type_ = FORGE_TYPE::STRENGTHEN;
    int itemusedNum_ = 0;
    bool isPlayerSelf_ = true;
    uint64_t playerID_ = 0;
    int itemTypeId_ = 0, usedNum_ = 0, maxUsedNum_ = 0;
    Ref<ItemRender> itemRender_;
};

}  // namespace jade
