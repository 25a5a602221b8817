/*
 * Opens the one shared panel for a given room, checks the length of the typed password and passes
 * room and password to the room logic as a join request. The ids are stored before the panel
 * opens, because opening reads the dungeon type for its title.
 */
#include "social/team/room_password_panel.h"

#include "core/text/utf8.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_duplicate_utils.h"
#include "social/team/team_strings.h"

namespace jade {

void TeamDuplicatePasswordPanel::show(uint64_t roomID, int32_t duplicateType) {
    const Ref<TeamDuplicatePasswordPanel> panel = instance();
    panel->roomId_ = roomID;
    panel->duplicateInfoID_ = duplicateType;
    panel->Open();
}

void TeamDuplicatePasswordPanel::onUIReady() {
    fields->btnClose->onClick.connect(this, [this] { Close(); });
    fields->btnConfirmJoin->onClick.connect(this, [this] { onConfirmPassWord(); });
}

void TeamDuplicatePasswordPanel::onOpened() {
    fields->txtJoinDuplicateName->setText(TeamDuplicateUtils::hallTitle(duplicateInfoID_));
    // The panel is reused, so text typed for an earlier room would otherwise still stand here.
    fields->txtJoinInputPassWord->setValue("");
}

void TeamDuplicatePasswordPanel::onConfirmPassWord() {
    const std::string password = fields->txtJoinInputPassWord->value();
    // Characters, not bytes.
    if (Utf8::length(password) != PASSWORD_LENGTH)
        return MessageLogic::ShowErrorMessage(TeamString::TEAM_DUPLICATE_PASSWORD_TEXT);
    if (RoomLogic::instance) RoomLogic::instance->JoinRoom(roomId_, password);
    Close();
}

}  // namespace jade
