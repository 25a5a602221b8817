/*
 * Fills the dialog from its opening parameter and sends the friend request with the id and name
 * kept from it. `reopen` runs the same filling as the first opening, so each opening replaces the
 * text, the button's state and the kept player together.
 */
#include "social/friends/friend_apply_dialog.h"

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "social/friends/friend_logic.h"
#include "social/friends/friend_strings.h"

namespace jade {

void FriendApplyDialog::init() {
    DialogBase::init();
    originalFunID = GameFunID::SOCIALITY_FRIEND_APPLY;
}

void FriendApplyDialog::onUIReady() {
    fields->btnClose->onClick.connect(this, &FriendApplyDialog::back);
    fields->btnAddFriend->onClick.connect(this, &FriendApplyDialog::onAddFriend);
}

void FriendApplyDialog::delaySetPosition() {
    displayObject->setLocalPosition({1, 1, 1});
}

void FriendApplyDialog::onOpened() {
    // Opened by its function id alone, as from the feature's icon, there is no request to tell of.
    if (!data.isList()) {
        friendID_ = 0;
        friendName_.clear();
        fields->btnAddFriend->node()->setActive(false);
        return fields->txtContent->setText("");
    }
    const ValueList& request = data.asList();
    // The list is read by position: flag, id, name. A false flag hides the button but still shows
    // the text.
    fields->btnAddFriend->node()->setActive(request.at(0).asBool());
    friendID_ = fromValue<uint64_t>(request.at(1));
    friendName_ = request.at(2).asText();
    fields->txtContent->setText(formatText(FriendString::FRIENDSADD, friendName_));
}

void FriendApplyDialog::onAddFriend() {
    FriendLogic::instance->AddFriend(friendID_, friendName_);
    // The dialog closes right after the request, without waiting for an outcome.
    back();
}

}  // namespace jade
