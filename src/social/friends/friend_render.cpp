/*
 * Shows one player as a row with name, level, state, intimacy and portrait. SetData may be called
 * again for the same or another player; texts are rewritten each time, while the portrait is
 * loaded only when it differs from the last. Taps use whatever player the row holds at that
 * moment.
 */
#include "social/friends/friend_render.h"

#include "assets/data/profession.h"
#include "assets/textures/texture_slot.h"
#include "core/text/text.h"
#include "hud/menus/menu_list.h"
#include "social/friends/friend_info.h"
#include "social/friends/friend_strings.h"

namespace jade {
namespace {

constexpr auto NAME_COLOR = "BDD6EA", ONLINE_COLOR = "6BFF1B", OFFLINE_COLOR = "8F8F8F";

}  // namespace

void FriendRender::onBound() {
    // A copy goes out, since the handler may lead to a SetData that changes roleName_ while the
    // name is still in use.
    cell->onClick.connect(this, [this] { clickHandler(std::string(roleName_)); });
    btnOpenMenuList->onClick.connect(this, [this] { MenuList::Show(MENULIST_MODE_FRIEND, id_, roleName_); });
}

void FriendRender::SetData(const FriendInfo& info) {
    id_ = info.id;
    // Set before updateInfoShow, which reads the name from here.
    roleName_ = info.name;
    updateInfoShow(info.isOnline, info.level, info.intimacy);
    showHead(info.profession);
    node()->setActive(true);
}

void FriendRender::Reset() {
    // Forgotten together with the texture; otherwise showHead would take the portrait as still
    // loaded and skip it.
    headRid_.clear();
    clearTexture(*iconHead);
}

void FriendRender::updateInfoShow(bool isOnline, uint32_t level, int32_t intimacy) {
    using namespace FriendString;
    const char* nameColor = isOnline ? NAME_COLOR : OFFLINE_COLOR;
    const char* stateColor = isOnline ? ONLINE_COLOR : OFFLINE_COLOR;
    txtName->setText(formatText(FRIENDS_NAME_MODEL, nameColor, roleName_));
    txtLevel->setText(formatText(FRIENDS_LEVEL_MODEL, stateColor, level));
    txtState->setText(formatText(isOnline ? FRIENDS_ONLINE_STATE_MODEL : FRIENDS_OFFLINE_STATE_MODEL, stateColor));
    txtIntimacy->setText(formatText(FRIENDS_INTIMACY_MODEL, nameColor, intimacy));
}

void FriendRender::showHead(uint32_t profession) {
    const std::string wanted = Profession::headIconOf(profession);
    if (wanted == headRid_) return;
    Reset();
    // A stranger has no profession until the server has described them.
    if (!Profession::GetProfData(static_cast<int>(profession))) return;
    // Must follow Reset, which empties it.
    headRid_ = wanted;
    showTexture(*iconHead, headRid_, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
}

}  // namespace jade
