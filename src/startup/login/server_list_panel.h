#pragma once

#include "startup/login/login_view.h"
#include "startup/login/server_lists.h"
#include "startup/login/server_render.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"

namespace jade {

/// A tab of the server list.
class ServerGroupRender final : public Fields {
public:
    Field<Toggle> toggle{this, ""};

    void SetData(const ServerGroupInfo& group);

private:
    void onBound() override;
    void showName();

    Field<Label> txtName_{this, "TxtName"};
    std::string txtNameString_;
};
JADE_FIELDS(ServerGroupRender, "loginDialog", "groupRender");

/// The groups of servers, and the servers of one of them.
class ServerListPanel final : public LoginView {
public:
    /// Shows what LoginLogic holds, and selects the first group.
    void Open();
    void UpdateServerList();

private:
    void onBound() override;
    void onSelectGroup(const ServerGroupInfo& group);
    void onSelectServer(const ServerInfo& server);

    Field<Button> btnClose_{this, "btnClose"};
    Field<Table> serverGroupList_{this, "serverGroupList"};
    Field<Table> serverList_{this, "serverList"};
    Field<ScrollView> serverListScrollView_{this, "serverScroll"};

    LoginCells<ServerGroupRender> groupRenderList_;
    LoginCells<ServerRender> serverRenderList_;
    Ref<Toggle> firstTab_;
    std::optional<int> currentSelectedGroup_;
};
JADE_FIELDS(ServerListPanel, "loginDialog", "serverListPanel");

}  // namespace jade
