#pragma once

#include <vector>

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/table.h"
#include "widgets/label.h"

namespace jade {

/// The tips stand in the middle of the screen, over the rank dialog.
inline void centre(CoreUI& tip) {
    tip.setPosition(-static_cast<float>(tip.width) / 2, static_cast<float>(tip.height) / 2);
}

struct RankEquipSuitTipsFields : Fields {
    Field<Table> strengthContentList{this, "strengthContentList"};
    Field<Table> additionContentList{this, "additionContentList"};
    Field<Table> blessContentList{this, "blessContentList"};
    Field<Label> txtStrengthCurrentLevel{this, "txtStrengthCurrentLevel"};
    Field<Label> txtAdditionCurrentLevel{this, "txtAdditionCurrentLevel"};
    Field<Label> txtBlessCurrentLevel{this, "txtBlessCurrentLevel"};
    Field<Label> txtStrengthCurrentCondition{this, "txtStrengthCurrentCondition"};
    Field<Label> txtAdditionCurrentCondition{this, "txtAdditionCurrentCondition"};
    Field<Label> txtBlessCurrentCondition{this, "txtBlessCurrentCondition"};
    Field<Table> currentStrengthAttrList{this, "currentStrengthAttrList"};
    Field<Table> currentAdditionAttrList{this, "currentAdditionAttrList"};
    Field<Table> currentBlessAttrList{this, "currentBlessAttrList"};
    Field<Button> btnClose1{this, "btnClose1"};
    Field<Node> closeHandler{this, "closeHandler"};
};
JADE_FIELDS(RankEquipSuitTipsFields, "RankEquipSuitTips");

/// Another player's three suit levels of the equipment, with what each grants.
class RankEquipSuitTips final : public PanelOf<RankEquipSuitTipsFields>, public SingleUI<RankEquipSuitTips> {
public:
    enum EQUIP_SUIT_TYPE { ADDITION_SUIT, STRENGTH_SUIT, BLESS_SUIT };

    uint64_t playerID = 0;
    int additionSuit = 0;
    int strengthSuit = 0;
    int blessSuit = 0;

    using CoreUI::Open;
    void Open(int addition, int strength, int bless, uint64_t id);
    void SetInfo(EQUIP_SUIT_TYPE type, int count, const Ref<Row>& row, std::span<const char* const> textList);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { centre(*this); }
};

struct RankEnhanceAttrTipsFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Table> contents{this, "contents"};
    Field<Label> txtCurrAttrName{this, "txtCurrAttrName"};
    Field<Node> txtCurrAttrs{this, "txtCurrAttrs"};
    Field<Node> nextAttrPanel{this, "nextAttrPanel"};
    Field<Label> txtNextAttrName{this, "txtNextAttrName"};
    Field<Node> txtNextAttrs{this, "txtNextAttrs"};
    Field<Node> closeHandler{this, "closeHandler"};
};
JADE_FIELDS(RankEnhanceAttrTipsFields, "RankEnhanceAttrTips");

/// The enchantment suit: the lines that the equipment has against what the step and the next one require.
class RankEnhanceAttrTips final : public PanelOf<RankEnhanceAttrTipsFields>, public SingleUI<RankEnhanceAttrTips> {
public:
    static constexpr std::array pros{"life", "atk", "def", "hit", "dodge", "crit", "critenacity"};
    static constexpr std::array proword{15, 11, 13, 21, 22, 23, 24};

    /// The enchantment lines; the open data.
    int count = 0;

    /// The even step at or below the count, and at least 2.
    static int stepOf(int lines) { return lines / 2 * 2 == 0 ? 2 : lines / 2 * 2; }
    void refreshData();

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { centre(*this); }
    /// Fills a head and its lines from a step's row; gives the lines it requires.
    int showStep(Label& head, const Ref<Node>& lines, const Ref<Row>& row);
    /// The step that the lines reach, as the equipment's attributes count it: the last at or below them, or short
    /// of every step the first.
    Ref<Row> stepReached() const;
};

struct RankGodStoneTipsFields : Fields {
    Field<Button> btnClose1{this, "btnClose1"};
    Field<Node> additionGodStoneAttrs{this, "additionGodStoneAttrs"};
    Field<Node> strengthGodStoneAttrs{this, "strengthGodStoneAttrs"};
    Field<Node> additionGodStoneMaxConditions{this, "additionGodStoneMaxConditions"};
    Field<Node> strengthGodStoneMaxConditions{this, "strengthGodStoneMaxConditions"};
    Field<Node> closeHandler{this, "closeHandler"};
};
JADE_FIELDS(RankGodStoneTipsFields, "RankGodStoneTips");

/// The god stones that another player used, as the bonus of each equipment slot, for addition and for strengthen.
class RankGodStoneTips final : public PanelOf<RankGodStoneTipsFields>, public SingleUI<RankGodStoneTips> {
public:
    int useStrengthGodStoneCount = 0;
    int useAdditionGodStoneCount = 0;
    uint64_t playerID = 0;

    using CoreUI::Open;
    void Open(int useAddition, int useStrength, uint64_t id);
    void refreshAdditionGodStoneData(int used);
    void RefreshStrengthGodStoneData(int used);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { centre(*this); }
    void refreshSection(const Ref<Node>& attrs, const Ref<Node>& conditions, int used, bool isAddition);
};

}  // namespace jade
