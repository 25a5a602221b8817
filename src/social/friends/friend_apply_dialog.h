#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct FriendApplyDialogFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtContent{this, "txtContent"};
    Field<Button> btnAddFriend{this, "btnAddFriend"};
};
JADE_FIELDS(FriendApplyDialogFields, "FriendApplyDialog");

/// Tells that a player has added the hero. Its parameter lists whether to offer adding them back, their id and name.
class FriendApplyDialog final : public DialogOf<FriendApplyDialogFields> {
    void init() override;
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void onAddFriend();

    uint64_t friendID_ = 0;
    std::string friendName_;
};

}  // namespace jade
