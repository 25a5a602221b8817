/*
 * Shows the groups of servers as tabs with the servers of one group beside them, and hands the
 * chosen server to LoginLogic. Opening sorts and draws the tabs, then draws the first group
 * through onSelectGroup, the same step that a click on a tab takes. currentSelectedGroup_
 * remembers the group on show, so that choosing it again draws nothing.
 */
#include "startup/login/server_list_panel.h"

#include <algorithm>

#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "social/messages/message_logic.h"
#include "startup/login/login_logic.h"
#include "startup/telemetry/report_player_action_point_utils.h"
#include "widgets/input/pointer_listener.h"

namespace jade {
namespace {

constexpr auto TAB_ON_COLOUR = "ffffff";
constexpr auto TAB_OFF_COLOUR = "8cacd3";

}  // namespace

void ServerGroupRender::onBound() {
    toggle->onChange.connect(this, &ServerGroupRender::showName);
}

void ServerGroupRender::SetData(const ServerGroupInfo& group) {
    txtNameString_ = group.groupName;
    showName();
}

// The colour is part of the text itself, so the plain name is kept and wrapped anew whenever the
// toggle changes.
void ServerGroupRender::showName() {
    txtName_->setText(formatText(SystemStrings::COLOR_STRING_MODEL, toggle->value() ? TAB_ON_COLOUR : TAB_OFF_COLOUR,
                                 txtNameString_));
}

void ServerListPanel::onBound() {
    btnClose_->onClick.connect(this, &ServerListPanel::Close);
}

void ServerListPanel::Open() {
    node()->setActive(true);
    UpdateServerList();
    // Without groups there is no first tab, and front() below would have no element to give.
    if (!firstTab_) return;
    firstTab_->setValue(true);
    // The groups may have been fetched anew since the first group was drawn: draw it from what is held now.
    currentSelectedGroup_.reset();
    onSelectGroup(LoginLogic::instance->serverGroupInfoList.front());
}

void ServerListPanel::UpdateServerList() {
    std::vector<ServerGroupInfo>& groups = LoginLogic::instance->serverGroupInfoList;
    // The sort works on LoginLogic's own list, so its front is also the group of the first tab, as
    // Open relies on.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ServerGroupInfo& a, const ServerGroupInfo& b) { return a.groupIndex < b.groupIndex; });
    const auto cells = groupRenderList_.show(*serverGroupList_, groups.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetData(groups[i]);
        // Each handler holds a copy of its group, which stays good when the list is replaced but
        // shows the servers as they were at this drawing.
        PointerListener::of(cells[i]->node())->onClick.set(this, [this, group = groups[i]] { onSelectGroup(group); });
    }
    firstTab_ = cells.empty() ? Ref<Toggle>() : cells.front()->toggle;
}

void ServerListPanel::onSelectGroup(const ServerGroupInfo& group) {
    // A group without a list is passed over, and the servers shown before it stay.
    if (!group.serverList || group.groupIndex == currentSelectedGroup_) return;
    currentSelectedGroup_ = group.groupIndex;

    // The filter works on a copy, so servers hidden from ordinary players remain in the group.
    std::vector<ServerInfo> servers = *group.serverList;
    std::erase_if(servers, [](const ServerInfo& server) {
        return server.status != SERVER_STATUS_PUBLIC && !WebParam::isTestUser;
    });
    const auto cells = serverRenderList_.show(*serverList_, servers.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetData(servers[i]);
        cells[i]->button->onClick.set(this, [this, server = servers[i]] { onSelectServer(server); });
    }
    serverListScrollView_->ResetPosition();
}

void ServerListPanel::onSelectServer(const ServerInfo& server) {
    // isServerOpened is also false for a server that is not running, so the first test keeps the
    // message about the opening time away from it; such a server is selected like the others.
    if (server.ServerState_isRun == 1 && !ServerRender::isServerOpened(server)) {
        MessageLogic::ShowErrorMessage(openingSoonText(server));
        return;
    }
    using namespace ReportPlayerActionPointUtils;
    ReportPlayerActionPoint(PLAYER_ACTION_POINT__SELECT_SERVER, toText(server.serverID));
    LoginLogic::instance->SetLoginServerInfo(server);
    Close();
}

}  // namespace jade
