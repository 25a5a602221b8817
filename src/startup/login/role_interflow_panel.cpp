/*
 * Shows an account's roles and enters the game with the channel of the chosen one. Opening the
 * view sorts LoginLogic's own list in place, fills the cells from it and selects the first; clicks
 * then change selectedChannel_, which the start button reads.
 */
#include "startup/login/role_interflow_panel.h"

#include <algorithm>
#include <tuple>

#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/login/login_logic.h"
#include "widgets/input/pointer_listener.h"

namespace jade {

void RoleInterflowRoleRender::SetData(const RoleInterflowRoleInfo& role) {
    roleIcon_->setSpriteName(formatText("dl_tx{0}", role.prof));
    txtLevel_->setText(formatText(SystemStrings::LEVEL_TEXT3, role.level));
    txtVip_->setText(formatText(SystemStrings::VIP_TEXT, role.vip));
    txtPlayerName_->setText(role.roleName);
}

void RoleInterflowPanel::onBound() {
    btnClose_->onClick.connect(this, &RoleInterflowPanel::Close);
    btnStart_->onClick.connect(this, &RoleInterflowPanel::onStart);
}

void RoleInterflowPanel::Open() {
    node()->setActive(true);
    updateRoles();
    roleListScrollView_->ResetPosition();
}

void RoleInterflowPanel::updateRoles() {
    std::vector<RoleInterflowRoleInfo>& roles = LoginLogic::instance->roleInfoList;
    // Level decides first, then vip, then channel, each descending: level 50 with vip 0 stands
    // before level 49 with vip 9.
    std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) {
        return std::tie(a.level, a.vip, a.channelID) > std::tie(b.level, b.vip, b.channelID);
    });
    const auto cells = roleRenderList_.show(*roleList_, roles.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetData(roles[i]);
        PointerListener::of(cells[i]->node())->onClick.set(this, [this, channel = roles[i].channelID] {
            selectedChannel_ = channel;
        });
    }
    // Cleared first, so that an empty list leaves no channel from an earlier opening and the start
    // button does nothing.
    selectedChannel_.reset();
    if (roles.empty()) return;
    cells.front()->toggle->setValue(true);
    // Set here as well, because the cells' handlers answer to clicks and not to the toggle.
    selectedChannel_ = roles.front().channelID;
}

void RoleInterflowPanel::onStart() {
    if (selectedChannel_) GameMain::gamePreLoader->EnterGameBy(*selectedChannel_);
}

}  // namespace jade
