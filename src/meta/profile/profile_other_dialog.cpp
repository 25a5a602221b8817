/*
 * Shows another player's profile by hosting a ProfilePanel and passing on the answers that
 * ProfileLogic receives. Opening reads the player from the dialog's data, clears the parts kept
 * from before and then opens the panel. Each answer is checked by shows against the player on
 * display before it reaches the panel, and closing disposes of the panel and clears the parts
 * again.
 */
#include "meta/profile/profile_other_dialog.h"

#include "assets/textures/texture_slot.h"
#include "core/constants/game_fun_id.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_panel.h"
#include "ui/framework/dialog_header.h"
#include "ui/framework/dialog_utils.h"

namespace jade {

void ProfileOtherDialog::init() {
    DialogBase::init();
    dialogType = DIALOG_TYPE::FULL_SCREEN;
    isNeedAtlas = true;
    disposesOnClose = true;
}

void ProfileOtherDialog::onUIReady() {
    useHeader(fields->dialogHeader)->SetBtnQuestionActive(false);
}

void ProfileOtherDialog::onOpened() {
    // The data is a list of the player's id and the cross-server flag, in that order. Without both
    // no panel is opened, and shows then turns every answer away.
    if (!data.isList() || data.asList().size() < 2) return;
    otherPlayerID = data.at(0).as<uint64_t>();
    isCrossServer = data.at(1).asBool();
    // The rank lists leave the parts of the players they showed as those stood then; the parts of this profile
    // are asked for as they stand now, or a dress worn since would show under the old one's name.
    if (ProfileLogic::instance) ProfileLogic::instance->ClearOtherPlayerData();
    // Opened after the clearing, so nothing stored while the panel opens is wiped. The panel takes
    // the flag before the id, the reverse of this dialog's own list.
    mProfilePanel = UIMgr::OpenPanel<ProfilePanel>(GameFunID::PROFILE, fields->frontPanel, this,
                                                   Value::list(nullptr, isCrossServer, otherPlayerID));
}

void ProfileOtherDialog::onClosed() {
    // The member is emptied before the panel is closed, so an update arriving during the closing
    // finds shows false.
    if (mProfilePanel) std::exchange(mProfilePanel, nullptr)->CloseAndDispose();
    clearTexture(*fields->texBg);
    if (ProfileLogic::instance) ProfileLogic::instance->ClearOtherPlayerData();
}

bool ProfileOtherDialog::shows(uint64_t playerID) const {
    return mProfilePanel && mProfilePanel->isOpened && playerID == otherPlayerID;
}

void ProfileOtherDialog::UpdateOtherPlayerInfo(const OtherBaseInfoAction& info) {
    // The id 0 is refused explicitly, as otherPlayerID is itself 0 until a player is set.
    if (info.playerID != 0 && shows(info.playerID)) mProfilePanel->RefreshOtherPlayerInfo(info);
}

void ProfileOtherDialog::UpdateOtherPlayerEquips(uint64_t playerID) {
    if (shows(playerID)) mProfilePanel->RefreshOtherPlayerEquipsInfo(playerID);
}

void ProfileOtherDialog::UpdateOtherPlayerGodWeapon(uint64_t owner, const OtherGodWeapons& info) {
    if (shows(owner)) mProfilePanel->RefreshOtherPlayerGodWeaponsInfo(info);
}

void ProfileOtherDialog::UpdateOtherPlayerHallow(uint64_t owner, const OtherHallows& info) {
    if (shows(owner)) mProfilePanel->RefreshOtherPlayerHallows(info);
}

void ProfileOtherDialog::UpdateOtherPlayerWings(uint64_t owner, const OtherWing& info) {
    if (shows(owner)) mProfilePanel->RefreshOtherPlayerWings(info);
}

void ProfileOtherDialog::UpdateOtherPlayerRides(uint64_t owner, const OtherRides& info) {
    if (shows(owner)) mProfilePanel->RefreshOtherPlayerRides(info);
}

void ProfileOtherDialog::UpdateOtherPlayerFashionDress(uint64_t owner, const OtherFashionDress& info) {
    if (shows(owner)) mProfilePanel->RefreshOtherPlayerFashionDress(info);
}

void ProfileOtherDialog::UpdateOtherPlayerPet(uint64_t owner, const OtherPet& info) {
    if (shows(owner)) mProfilePanel->RefreshOtherPlayerPet(info);
}

}  // namespace jade
