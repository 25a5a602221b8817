/*
 * Shows one team member and opens the player menu on a tap. SetData keeps the id and the name
 * because the tap that needs them comes later.
 */
#include "hud/quick/main_team_member_render.h"

#include "assets/data/my_json.h"
#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/menus/menu_list.h"
#include "hud/panels/hud_panel.h"

namespace jade {

void MainTeamMemberRender::onBound() {
    onTap(node(), {this, &MainTeamMemberRender::onClick});
}

void MainTeamMemberRender::SetData(const Member& member, bool isLeader) {
    id_ = member.id;
    playName_ = member.name;
    txtName_->setText(member.name);
    txtLevel_->setText(toText(member.level));
    txtProfessionName_->setText(MyJson::GetString(Profession::GetProfData(member.profession), "name"));
    // The cell may still hold the head of the member it showed before, so that is let go first.
    releaseHead();
    Profession::showHeadIcon(*iconHead_, member.profession);
    // Cast before dividing, as whole numbers would give 0 below full life; 50 of 200 gives 0.25.
    lifeBar_->setValue(static_cast<float>(member.life) / static_cast<float>(member.maxLife));
    leaderTag_->setActive(isLeader);
}

void MainTeamMemberRender::releaseHead() {
    clearTexture(*iconHead_);
}

void MainTeamMemberRender::onClick() const {
    MenuList::Show(MENULIST_MODE_TEAM_IN, id_, playName_);
}

}  // namespace jade
