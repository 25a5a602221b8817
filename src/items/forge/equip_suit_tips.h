#pragma once

#include "items/equip/forge_type.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/table.h"
#include "widgets/label.h"

namespace jade {

struct EquipSuitTipsFields : Fields {
    Field<Label> txtTitleName{this, "txtTitleName"};
    Field<Table> contentList{this, "contentList"};
    Field<Label> txtCurrentLevel{this, "contentList/current/txtCurrentLevel"};
    Field<Label> txtCurrentCondition{this, "contentList/current/txtCurrentCondition"};
    Field<Table> currentAttrList{this, "contentList/current/currentAttrList"};
    Field<Label> txtNextLevel{this, "contentList/next/txtNextLevel"};
    Field<Label> txtNextCondition{this, "contentList/next/txtNextCondition"};
    Field<Table> nextAttrList{this, "contentList/next/nextAttrList"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> lockScene{this, "lockScene"};
};
JADE_FIELDS(EquipSuitTipsFields, "equipSuitTips");

/// The whole-body suits of strengthen, addition or bless: the one reached, or the first, and the next, each with the
/// slots that meet it and its bonus.
class EquipSuitTips final : public PanelOf<EquipSuitTipsFields>, public SingleUI<EquipSuitTips> {
public:
    FORGE_TYPE type() const { return type_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;

    void SetInfo(int level, bool isNext, int count, const Ref<Row>& row, const std::string& color);

    FORGE_TYPE type_ = FORGE_TYPE::SUPER_ADDITION;
};

}  // namespace jade
