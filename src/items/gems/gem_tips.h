#pragma once

#include <array>

#include "items/gems/gem_renders.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"

namespace jade {

class ProfileImageNumRender;
class PropertyRender;

struct GemTipFields : Fields {
    Field<Node> lockScene{this, "lockScene"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> gemCell{this, "gemCell"};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    Field<Label> txtPositions{this, "txtPositions"};
    Field<Node> attr1{this, "attr1"};
    Field<Label> attrName1{this, "attr1/txtName"};
    Field<Label> attrValue1{this, "attr1/txtValue"};
    Field<Node> attr2{this, "attr2"};
    Field<Label> attrName2{this, "attr2/txtName"};
    Field<Label> attrValue2{this, "attr2/txtValue"};
    Field<Button> btnInlay{this, "btnInlay"};
    Field<Button> btnUnInlay{this, "btnUnInlay"};
};
JADE_FIELDS(GemTipFields, "GemTip");

/// One gem: its name, level, where it can go and what it grants, with inlay for a bag gem or removal for an inlaid
/// one.
class GemTip final : public PanelOf<GemTipFields>, public SingleUI<GemTip> {
public:
    /// `isInlay`: the gem sits in a hole, and the tip offers to take it out.
    static void Open(const Ref<GemInfo>& gem, bool isInlay);

    bool isInlay = false;
    Ref<GemInfo> gem() const;

private:
    /// The equipment tip opens it over the bag's hero, who would stand over its texts.
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void onClickInlay();
    void onClickUnInlay();

    Ref<GemItemRender> cell_;
};

struct GemAllLevelTipFields : Fields {
    Field<Node> lockScene{this, "lockScene"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Widget> background{this, "background"};
    Field<Node> fightPower{this, "fightPower"};
    Field<Table> content{this, "content"};
    Field<Table> overall{this, "content/overall"};
    Field<Widget> current{this, "content/current"};
    Field<Label> txtCurrent{this, "content/current/txtCurrent"};
    Field<Table> currentRows{this, "content/current/rows"};
    Field<Widget> next{this, "content/next"};
    Field<Label> txtNext{this, "content/next/txtNext"};
    Field<Table> nextRows{this, "content/next/rows"};
};
JADE_FIELDS(GemAllLevelTipFields, "GemAllLevelTip");

/// What the gems grant in all, the suit step that the total gem level has reached and the next one: the hero's, or
/// another player's.
class GemAllLevelTip final : public PanelOf<GemAllLevelTipFields>, public SingleUI<GemAllLevelTip> {
public:
    /// Attack, defence, life, crit, crit resistance, hit and dodge.
    static constexpr int VALUE_COUNT = 7;
    using Values = std::array<int64_t, VALUE_COUNT>;

    /// Another player's gems: fight power, the seven values and the total gem level.
    void ShowData(int64_t fightPower, const Values& values, int level);

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    /// The rows of a step; the height that the hidden rows free.
    int showStep(const std::vector<Ref<PropertyRender>>& rows, const Ref<Row>& step);

    Ref<ProfileImageNumRender> fightPower_;
    std::vector<Ref<PropertyRender>> overallRows_, currentRows_, nextRows_;
    int tipHeight_ = 0, currentHeight_ = 0, nextHeight_ = 0;
    bool isOther_ = false;
    int64_t otherFightPower_ = 0;
    int otherLevel_ = 0;
    Values otherValues_{};
};

struct GemUpgradeConfirmDialogFields : Fields {
    Field<Node> lockScene{this, "lockScene"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtDesc{this, "txtDesc"};
    Field<Label> txtCost{this, "txtCost"};
    Field<Button> btnConfirm{this, "btnConfirm"};
    Field<Button> btnCancel{this, "btnCancel"};
    Field<Toggle> cbNoNotice{this, "cbNoNotice"};
};
JADE_FIELDS(GemUpgradeConfirmDialogFields, "GemUpgradeConfirmDialog");

/// Asks before an upgrade: what the gem becomes, and which bag gems it eats.
class GemUpgradeConfirmDialog final : public PanelOf<GemUpgradeConfirmDialogFields>,
                                      public SingleUI<GemUpgradeConfirmDialog> {
private:
    void onUIReady() override;
    void onOpened() override;
    void onConfirm();
};

}  // namespace jade
