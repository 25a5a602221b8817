#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/text_input.h"
#include "widgets/label.h"

namespace jade {

struct TeamDuplicatePasswordPanelFields : Fields {
    Field<Button> btnClose{this, "btnClose"};
    Field<Label> txtJoinDuplicateName{this, "txtJoinDuplicateName"};
    Field<TextInput> txtJoinInputPassWord{this, "txtJoinInputPassWord"};
    Field<Button> btnConfirmJoin{this, "btnConfirmJoin"};
};
JADE_FIELDS(TeamDuplicatePasswordPanelFields, "TeamDuplicatePasswordPanel");

/// Asks for a locked room's six-character password before the hero joins it.
class TeamDuplicatePasswordPanel final : public PanelOf<TeamDuplicatePasswordPanelFields>,
                                         public SingleUI<TeamDuplicatePasswordPanel> {
public:
    static constexpr size_t PASSWORD_LENGTH = 6;

    /// The room's full id, and its dungeon type.
    static void show(uint64_t roomID, int32_t duplicateType);

private:
    void onUIReady() override;
    void onOpened() override;
    void onConfirmPassWord();

    uint64_t roomId_ = 0;
    int32_t duplicateInfoID_ = 0;
};

}  // namespace jade
