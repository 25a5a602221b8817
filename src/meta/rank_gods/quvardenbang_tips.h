#pragma once

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/table.h"
#include "widgets/label.h"

namespace jade {

class QuvardenexpDailyData;

struct QuvardenAwardPreviewTipsFields : Fields {
    Field<Label> txtActivityName{this, "txtActivityName"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Label> txtActivityCount{this, "txtActivityCount"};
    Field<Label> txtCondition{this, "txtCondition"};
    Field<Label> txtRuleContent{this, "txtRuleContent"};
    Field<Label> txtLabelDesc{this, "txtLabelDesc"};
    /// Its children hold the places of the reward slots.
    Field<Node> itemRenders{this, "itemRenders"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Table> contents{this, "contents"};
    Field<Node> maskBg{this, "maskBg"};
};
JADE_FIELDS(QuvardenAwardPreviewTipsFields, "QuvardenAwardPreviewTips");

/// What an experience source gives: its times, today's count, the level it needs, up to three rewards and its rules.
/// Opened with the source's record; closing disposes it.
class QuvardenAwardPreviewTips final : public PanelOf<QuvardenAwardPreviewTipsFields>,
                                       public SingleUI<QuvardenAwardPreviewTips> {
public:
    static constexpr int MAX_REWARDS = 3;

    void RefreshData(const Ref<QuvardenexpDailyData>& record);

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override { itemRenders_.clear(); }

    void showRewards(const std::string& rewards);

    ItemSlots itemRenders_;
};

struct QuvardenbangAttributeTipFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> line{this, "line"};
    Field<Node> nextAttribute{this, "nextAttribute"};
    Field<Node> closeHandler{this, "closeHandler"};
    Field<Table> content{this, "content"};
    Field<Label> txtLife{this, "txtLife"};
    Field<Label> txtAtk{this, "txtAtk"};
    Field<Label> txtDef{this, "txtDef"};
    Field<Label> txtHit{this, "txtHit"};
    Field<Label> txtDodge{this, "txtDodge"};
    Field<Label> txtNextLife{this, "txtNextLife"};
    Field<Label> txtNextAtk{this, "txtNextAtk"};
    Field<Label> txtNextDef{this, "txtNextDef"};
    Field<Label> txtNextHit{this, "txtNextHit"};
    Field<Label> txtNextDodge{this, "txtNextDodge"};
};
JADE_FIELDS(QuvardenbangAttributeTipFields, "QuvardenbangAttributeTip");

/// The attributes of the hero's rank level, and of the next when there is one.
class QuvardenbangAttributeTip final : public PanelOf<QuvardenbangAttributeTipFields>,
                                       public SingleUI<QuvardenbangAttributeTip> {
public:
    void RefreshData();
    void showNextAttribute(bool shown);

private:
    void onUIReady() override;
    void onOpened() override { RefreshData(); }
    /// Where the player touched, so that it opens by the button.
    void delaySetPosition() override;
};

}  // namespace jade
