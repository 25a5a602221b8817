#pragma once

#include "items/tips/equip_tips.h"
#include "items/tips/tip_card.h"
#include "ui/controls/property_render.h"
#include "widgets/controls/table.h"
#include "widgets/texture_widget.h"

namespace jade {

class RollNumberPanel;

/// One gem hole of a card.
class EquipTipsGemRender final : public Fields {
public:
    enum class State { LOCKED = 1, NONE, HAS_GEM };

    State state() const { return state_; }
    /// Also gives the icon back.
    void setState(State state);
    /// `gem` is its row.
    void SetGemInfo(const Ref<Row>& gem);

private:
    Field<Node> imgLockTag{this, "iconLock"};
    Field<Label> txtCount{this, "txtCount"};
    Field<TextureWidget> texIcon{this, "icon"};
    State state_ = State::NONE;
};

/// Describes one piece, section by section: the theme's component "equip-card".
class EquipTipsCard final : public TipCard {
public:
    static constexpr int MAX_CONTENT_HEIGHT = 635;

    Field<Button> btnUseEquip{this, "btnUseEquip"};
    Field<Button> btnUnEquip{this, "btnUnEquip"};
    Field<Button> btnBuy{this, "btnBuy"};
    Field<Button> btnSell{this, "btnSell"};
    /// A gem was tapped; with its hole.
    Signal<int> onGem;
    /// How near the end a drag must stop for the hint that there is more to go.
    float endMargin = 0;

    /// The card stays out of sight until `fitContent`. `type` decides which price it names.
    void Update(const RenderData& renderData, OPERATION_TYPE type);
    /// A card on which this is never called has none.
    void showButtons(OPERATION_TYPE type, bool isOnlyTips) const;
    /// The arrow that says that its random properties beat those of the worn piece.
    void showBetter(bool isBetter) const { addIcon->setActive(isBetter); }
    void fitContent();
    void setRandomEffect() const;
    /// Gives back all that came from pools.
    void release();

private:
    void onBound() override;
    void onDragScrollFinished() const;

    void showPrice(const ItemInfo& item, OPERATION_TYPE type, bool worn) const;
    void setBaseStrengthInfo(const ItemInfo& item) const;
    void setGodStoneStrengthInfo(const ItemInfo& item) const;
    void setAddtionInfo(const ItemInfo& item) const;
    void setRandomInfo(const ItemInfo& item) const;
    void setBlessInfo(const ItemInfo& item) const;
    void setGemInfo(const ItemInfo& item) const;
    void setSuitInfo(const ItemInfo& item) const;
    void setSuitSkill(const ItemInfo& item) const;

    Field<Node> imgEquipedTag{this, "imgEquipedTag"};
    Field<Node> fightPower{this, "fightPower/rollNums"};
    Field<Node> objHotsPot{this, "objHotsPot"};
    Field<Table> contentTable{this, "contentTable"};

    Field<PropertyRender> strengthenPropertyRender{this, "strengthenPropertyRender"};
    Field<PropertyRender> strengthenGodStoneProperty{this, "strengthenGodStoneProperty"};
    Field<Node> addtionPanel{this, "addtionPanel"};
    Field<PropertyRender> addtionProperty{this, "addtionProperty"};
    Field<PropertyRender> addtionGodStoneProperty{this, "addtionGodStoneProperty"};
    Field<Node> randomPanel{this, "randomPanel"};
    FieldList<PropertyRender> randomPropertyRenderList{this, "randomPropertyRenderList"};
    Field<Node> labelFight{this, "labelFight"};
    Field<Label> txtFight{this, "txtFight"};
    Field<Node> addIcon{this, "addIcon"};
    Field<Node> blessPanel{this, "blessPanel"};
    Field<PropertyRender> blessProperty{this, "blessProperty"};
    FieldList<EquipTipsGemRender> gemList{this, "gemList"};
    Field<Node> suitPanel{this, "suitPanel"};
    Field<Label> txtSuitName{this, "txtSuitName"};
    FieldList<PropertyRender> suitPropertyList{this, "suitProperty{}", 1, 3};
    Field<Node> suitSkillPanel{this, "suitSkillPanel"};
    Field<Label> txtSuitCount{this, "txtSuitCount"};
    Field<Label> txtSuitSkillDiscription{this, "txtSuitSkillDiscription"};

    Ref<RollNumberPanel> fightPowerRender_;
    /// The gems shown are another player's, whose holes the hero's gem tips do not know.
    mutable bool othersGems_ = false;
};

}  // namespace jade
