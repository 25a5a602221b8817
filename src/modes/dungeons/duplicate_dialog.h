#pragma once

#include <utility>

#include "core/lua/lua_hook.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

struct DuplicateDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Node> frontPanel{this, "frontPanel"};
    Field<Toggle> togSelf{this, "leftTab/togSelf"};
    Field<Toggle> togTeam{this, "leftTab/togTeam"};
    Field<Node> selfDupRedPoint{this, "leftTab/togSelf/redPoint"};
    Field<Node> teamDupRedPoint{this, "leftTab/togTeam/redPoint"};
};
JADE_FIELDS(DuplicateDialogFields, "duplicatedialog");

/// The dungeon hall: the self-challenge tab and the tab of team dungeons, each with a red point. Opened by the
/// function id of a team dungeon's hall row, it starts on the team tab with that dungeon chosen.
class DuplicateDialog final : public DialogOf<DuplicateDialogFields> {
public:
    /// Called by the list of team dungeons.
    void OnSelectDuplicate(int duplicateID);
    /// Recomputes both red points; the scripts call it when a feature's notices change.
    void updateNotify();
    /// What the self-challenge and team tabs' red points stand for; the hall's main-screen icon shows them too.
    static std::pair<bool, bool> Notifies();

    bool selfChallengeNotify() const { return selfChallengeNotify_; }
    bool teamChallengeNotify() const { return teamChallengeNotify_; }

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void onClosed() override;
    void onSelectTabLeft(const Ref<Toggle>& tab);
    void closeFrontPanel(int funID);

    Ref<Tabbar> tabbar_;
    int needOpenTeamDuplicateID_ = 0;
    bool selfChallengeNotify_ = false;
    bool teamChallengeNotify_ = false;
    LuaHook closeAllTeamDuplicateListLuaPanel_;
    LuaHook onSelectTeamDupByDupID_;
};

}  // namespace jade
