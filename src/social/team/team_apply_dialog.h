#pragma once

#include <vector>

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/label.h"

namespace jade {

/// One application or invitation, with its accept button.
struct TeamApplyRender : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtTip{this, "labelTip"};
    Field<Button> btnApply{this, "btnApply"};
    uint64_t id = 0;

    void SetData(uint64_t entryID, const std::string& name, int level, const std::string& tip);
    void clearData();
};

struct TeamApplyDialogFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtName{this, "txtName"};
    Field<ScrollView> listScrollView{this, "listScrollView"};
    Field<Table> applyList{this, "listScrollView/applyList"};
    Field<Button> btnIgnoreAll{this, "btnIgnoreAll"};
};
JADE_FIELDS(TeamApplyDialogFields, "TeamApplyDialog");
JADE_FIELDS(TeamApplyRender, "TeamApplyDialog", "listScrollView/applyList/row");

struct TeamInviteListPanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtName{this, "txtName"};
    Field<ScrollView> listScrollView{this, "listScrollView"};
    Field<Table> teamList{this, "listScrollView/teamList"};
    Field<Button> btnIgnoreAll{this, "btnIgnoreAll"};
};
JADE_FIELDS(TeamInviteListPanelFields, "TeamInviteListDialog");

/// The rows of one of the two lists, cloned from the table's first child as they are needed and kept.
class TeamApplyRows {
protected:
    void clearRows(Table& table);
    Ref<TeamApplyRender> rowAt(CoreUI& owner, Table& table, size_t index);
    virtual void onRow(uint64_t id) = 0;

    std::vector<Ref<TeamApplyRender>> renderList_;

public:
    virtual ~TeamApplyRows() = default;
};

/// The players who asked to join the hero's team: accept one, or refuse them all.
class TeamApplyDialog final : public DialogOf<TeamApplyDialogFields>, TeamApplyRows {
public:
    void UpdateList();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onRow(uint64_t id) override;
    void onIgnoreAll();
    void onClose();
};

/// The invitations that reached the hero: to found a team, to join one, or to join a room.
class TeamInviteListDialog final : public DialogOf<TeamInviteListPanelFields>, TeamApplyRows {
public:
    void UpdateList();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onRow(uint64_t id) override;
    void onIgnoreAll();
    void onClose();
};

}  // namespace jade
