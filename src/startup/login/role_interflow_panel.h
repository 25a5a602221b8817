#pragma once

#include "startup/login/login_view.h"
#include "startup/login/role_info.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

class RoleInterflowRoleRender final : public Fields {
public:
    Field<Toggle> toggle{this, ""};

    void SetData(const RoleInterflowRoleInfo& role);

private:
    Field<Sprite> roleIcon_{this, "playerIcon"};
    Field<Label> txtVip_{this, "txtVip"};
    Field<Label> txtLevel_{this, "txtLevel"};
    Field<Label> txtPlayerName_{this, "txtPlayerName"};
};
JADE_FIELDS(RoleInterflowRoleRender, "loginDialog", "roleRender");

/// Lets an account with roles of several channels on the chosen server pick the one to play.
class RoleInterflowPanel final : public LoginView {
public:
    /// Lists LoginLogic's roles, the furthest advanced first and selected.
    void Open();

private:
    void onBound() override;
    void updateRoles();
    void onStart();

    Field<Button> btnClose_{this, "btnClose"};
    Field<Button> btnStart_{this, "btnStart"};
    Field<Grid> roleList_{this, "roleList"};
    Field<ScrollView> roleListScrollView_{this, "roleScroll"};

    LoginCells<RoleInterflowRoleRender> roleRenderList_;
    std::optional<int> selectedChannel_;
};
JADE_FIELDS(RoleInterflowPanel, "loginDialog", "roleListPanel");

}  // namespace jade
