#pragma once

#include <array>

#include "items/equip/forge_type.h"
#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"

namespace jade {

class RolePlayer;
class RollNumberPanel;
class Tabbar;
class Toggle;

struct EquipPlayerPanelFields : Fields {
    /// Holds a place "ItemRender" and its number for each of the sixteen slots.
    Field<Node> equipListContainer{this, "equipListContainer"};
    /// The model stands on its origin.
    Field<Node> roleRoot{this, "roleRoot"};
    /// The caption and the digits, which are centred together.
    Field<Widget> fightPowerGroup{this, "fightPowerGroup"};
    Field<Node> fightPower{this, "fightPowerGroup/rollNums"};
    Field<Node> btnAddSuit{this, "btnAddSuit"};
    Field<Label> txtAddSuitLevel{this, "btnAddSuit/txtAddSuitLevel"};
    Field<Node> btnGodStoneAdd{this, "btnGodStoneAdd"};
    Field<Label> txtGodStoneAddLevel{this, "btnGodStoneAdd/txtGodStoneAddLevel"};
    Field<Node> imgGodStoneAddRedPoint{this, "btnGodStoneAdd/imgGodStoneAddRedPoint"};
    Field<Node> btnBlessSuit{this, "btnBlessSuit"};
    Field<Label> txtBlessSuit{this, "btnBlessSuit/txtBlessSuit"};
    Field<Node> btnStrengthSuit{this, "btnStrengthSuit"};
    Field<Label> txtStrengthSuit{this, "btnStrengthSuit/txtStrengthSuit"};
    Field<Node> btnStrengthGodStone{this, "btnStrengthGodStone"};
    Field<Label> txtStrengthGodStone{this, "btnStrengthGodStone/txtStrengthGodStone"};
    Field<Node> imgStrengthGodStoneRedPoint{this, "btnStrengthGodStone/imgStrengthGodStoneRedPoint"};
    Field<Node> btnEnchant{this, "btnEnchant"};
    Field<Label> txtEnchantLevel{this, "btnEnchant/txtEnchantLevel"};
};
JADE_FIELDS(EquipPlayerPanelFields, "equipPlayerPanel");

/// The left half of every forge page that works on worn equipment: the hero, the fight power and the sixteen slots,
/// each labelled with its level of the current forge type, grey where that type cannot work on it, and tagged where it
/// could be improved now. A tap chooses a slot. The quality and level pages find it by its id and set it up
/// themselves. It disposes itself at every close.
class EquipPlayerPanel final : public PanelOf<EquipPlayerPanelFields> {
public:
    /// Null unless it is open.
    static Ref<EquipPlayerPanel> opened();

    /// Called with the slot and true.
    Callback<void(uint32_t slot, bool isShowError)> onSelectEquipPositionCallBack;

    FORGE_TYPE type() const { return type_; }

    void SetType(FORGE_TYPE type);
    void Refresh();
    void SetCurrentForgeType(FORGE_TYPE type, bool isUpdate);
    /// Selects the slot and calls back.
    void SelectEquipByPosition(uint32_t slot);
    /// Selects the slot without calling back.
    void SetSelectState(uint32_t slot);
    /// Leaves no slot selected.
    void UnselectEquip();
    /// The slot's up tag.
    bool CanUpgradeOfEquip(uint32_t slot) const;
    /// Null for a number that is no slot.
    Ref<ItemRender> cellAt(uint32_t slot) const;
    void SetEquipSuitAndGodStoneNum();
    void onCheckGodStoneRedPoint();

    // Filling the slots: the places of the slots, or the pieces
    void showEquipPlaceStyle();
    void initEquipDatas();
    void checkPartsBlessTag();
    void setEquipsAdditionLevelInfo();

private:
    static constexpr size_t CELL_COUNT = 20;

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void buildCells();
    void releaseCells();
    bool onClickCell(uint32_t slot);
    Ref<Toggle> toggleAt(uint32_t slot) const;
    void fillCells(bool placeStyle);
    void setLevelInfo(FORGE_TYPE type);
    /// The label, whether the type can work on the piece, and its up tag.
    void showLevelInfo(ItemRender& cell, FORGE_TYPE type, const Ref<ItemInfo>& piece);

    void showModel();
    void releaseModel();
    void onAttribChanged();
    void showFightPower(float duration);
    void centreFightPower();

    FORGE_TYPE type_ = FORGE_TYPE::NONE;
    FORGE_TYPE willOpenType_ = FORGE_TYPE::SUPER_ADDITION;
    std::array<Ref<ItemRender>, CELL_COUNT> equips_;
    std::array<Ref<Toggle>, CELL_COUNT> toggles_;
    Ref<Tabbar> tabbar_;
    Ref<RolePlayer> playerModel_;
    Ref<RollNumberPanel> fightPowerRender_;
    std::array<std::string, CELL_COUNT> pooledNames_;
    Timer updateTimer_;
    Timer centreTimer_;
};

}  // namespace jade
