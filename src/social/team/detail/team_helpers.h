/*
 * Short helpers that give the hero's id, float a notice and look up a member of a team.
 */
#pragma once

// What the source files of the team logic share.

#include "core/game_main.h"
#include "core/text/text.h"
#include "social/messages/message_logic.h"
#include "social/team/msg_team.h"
#include "world/hero/player_info.h"

namespace jade::team_detail {

inline uint64_t heroID() {
    return GameMain::playerInfo->id;
}

inline void tell(std::string_view text) {
    MessageLogic::ShowErrorMessage(std::string(text));
}

// Without arguments the overload above wins, being no template, so braces in a plain text are not
// read as placeholders.
template <class... Args>
void tell(std::string_view pattern, const Args&... args) {
    MessageLogic::ShowErrorMessage(formatText(pattern, args...));
}

inline Ref<TeamMemberInfo> findIn(const TeamInfoAction& team, uint64_t id) {
    // Null when nobody has the id. The entries are dereferenced unchecked, so none may be null.
    const auto found = std::find_if(team.infos.begin(), team.infos.end(),
                                    [id](const Ref<TeamMemberInfo>& member) { return member->id == id; });
    return found == team.infos.end() ? nullptr : *found;
}

}  // namespace jade::team_detail
