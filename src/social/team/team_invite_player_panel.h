/*
 * Binds the invite dialog and its rows to their nodes by path and declares the panel that fills
 * them. The panel holds the row pool, the ids invited since it opened and the kind that decides
 * whether the team or the room logic sends the invitation. Two named script hooks serve the
 * one-click invite's cool-down.
 */
#pragma once

#include <vector>

#include "core/lua/lua_hook.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/controls/table.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class Tabbar;

/// A friend or guild member who may be invited.
struct TeamInvitePlayerRender : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtLevel{this, "txtLevel"};
    // The string must match the node's own spelling, which differs from the member's name.
    Field<Label> txtProfession{this, "txtPrefession"};
    Field<Button> btnInvite{this, "btnInvite"};
    Field<Node> btnInvited{this, "btnInvited"};
    Field<Node> bg{this, "bg"};
    // 0 while the row shows nobody.
    int64_t id = 0;

    void SetData(int64_t playerID, const std::string& name, uint32_t level, uint32_t profession, bool invited);
    void SetInviteState(bool invited);
    void clearData();
};

struct TeamInvitePlayerPanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Toggle> tabFriendList{this, "tabFriendList"};
    Field<Toggle> tabGangMemberList{this, "tabGangMemberList"};
    Field<ScrollView> listScrollView{this, "listScrollView"};
    Field<Table> playerList{this, "listScrollView/playerList"};
    Field<Button> btnAutoInvite{this, "btnAutoInvite"};
};
JADE_FIELDS(TeamInvitePlayerPanelFields, "teamInviteFriendDialog");
JADE_FIELDS(TeamInvitePlayerRender, "teamInviteFriendDialog", "listScrollView/playerList/row");

/// Online friends or guild members, to invite into the hero's team (kind 1) or room (kind 2), one by one or all at
/// once.
class TeamInvitePlayerPanel final : public PanelOf<TeamInvitePlayerPanelFields> {
public:
    static constexpr int KIND_TEAM = 1, KIND_ROOM = 2;

    void UpdateFriendList();
    void UpdateGangMemberList();
    int getNeedLevel() const;

private:
    // It opens over the team's members, whose figures would stand over it.
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onSelectList();
    void onInvitePlayer(int64_t id);
    void onAutoInvite();
    // The common form of a friend and a guild member, so that one fill serves both tabs.
    struct Player {
        int64_t id;
        std::string name;
        uint32_t level;
        uint32_t profession;
        bool invited;
    };
    void fill(const std::vector<Player>& players);
    Ref<TeamInvitePlayerRender> rowAt(size_t index);

    Ref<Tabbar> topTabbar_;
    // In display order; it only grows, and rows past the current list are hidden.
    std::vector<Ref<TeamInvitePlayerRender>> memberRenderList_;
    // Each id once; emptied when the panel closes.
    std::vector<int64_t> invitedPlayerList_;
    int type_ = KIND_TEAM;
    LuaHook luaIsAutoInviteTime_{"teamlogic.AutoInviteTimes"};
    LuaHook luaUpdateAutoTeamInviteProgress_{"teamlogic.AutoTeamInviteTime"};
};

}  // namespace jade
