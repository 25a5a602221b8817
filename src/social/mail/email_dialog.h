#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Tabbar;

struct EmailDialogField : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Node> frontPanel{this, "frontPanel"};
    FieldList<Toggle> tabs{this, {"togEmail", "togFriends"}};
};
JADE_FIELDS(EmailDialogField, "emaildialog");

/// The social dialog: one tab for mail and one for friends. Its parameter goes to the friends' page.
class EmailDialog final : public DialogOf<EmailDialogField> {
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override;
    void onClosed() override;
    void onSelectTabLeft();

    Ref<Tabbar> tabLeft_;
};

}  // namespace jade
