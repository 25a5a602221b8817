#include "social/team/room_password_panel.h"

#include "core/constants/system_const.h"
#include "core/text/text.h"
#include "core/text/utf8.h"
#include "modes/dungeons/duplicate_data.h"
#include "modes/dungeons/duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "social/messages/message_logic.h"
#include "social/team/room_logic.h"
#include "social/team/team_strings.h"

namespace jade {
namespace {

/// The hall dungeon's name and the difficulty, in the difficulty's colour.
std::string titleOf(int32_t duplicateType) {
    std::string name;
    if (DuplicateLogic::instance) {
        const auto& dungeons = DuplicateLogic::instance->duplicateDatas();
        if (const auto found = dungeons.find(DuplicateUtils::duplicateOf(duplicateType)); found != dungeons.end())
            name = found->second->duplicateName();
    }
    const int difficulty = DuplicateUtils::difficultyOf(duplicateType);
    if (difficulty < 1 || difficulty > static_cast<int>(SystemConst::DUPLICATE_DIFFICULT_COLOR.size())) return name;
    return formatText(DuplicateStrings::TEAM_DUPLICATE_NAME_MODEL, name,
                      SystemConst::DUPLICATE_DIFFICULT_COLOR[static_cast<size_t>(difficulty - 1)],
                      DuplicateStrings::DAILY_DUPLICATE_STRINGS[static_cast<size_t>(difficulty)]);
}

}  // namespace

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
    fields->txtJoinDuplicateName->setText(titleOf(duplicateInfoID_));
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
