#pragma once

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

class RollNumberPanel;

struct PackageEquipPanelFields : Fields {
    /// Holds the places of the slots, each "ItemRender" and its number; some have a plus icon "Jiahao".
    Field<Node> places{this, "places"};
    /// The caption and the digits, which are centred together.
    Field<Widget> fightPowerGroup{this, "fightPowerGroup"};
    Field<Node> fightPower{this, "fightPowerGroup/rollNums"};
    Field<Button> btnEquipProperty{this, "btnEquipProperty"};
    Field<Label> txtEquipPropertyLevel{this, "txtEquipPropertyLevel"};
};
JADE_FIELDS(PackageEquipPanelFields, "PackageEquipPanel");

/// What the hero wears, around the model, and the fight power.
class PackageEquipPanel final : public PanelOf<PackageEquipPanelFields> {
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    Ref<Node> placeOf(uint32_t slot) const;
    /// Null empties the slot.
    void showPiece(uint32_t slot, const Ref<ItemInfo>& piece);
    void UpdatePlusIcon();
    void InitPlusIcon();

    void onUpdateFight();
    void showFightPower(float duration);

    /// In the order of EQUIPPART_INDEX.
    ItemSlots equips_;
    Ref<RollNumberPanel> fightPowerRender_;
    Timer updateTimer_;
    Timer plusIconTimer_;
    bool isFirstOpening_ = true;
};

}  // namespace jade
