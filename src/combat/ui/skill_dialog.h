#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

struct SkillDialogFields : Fields {
    Field<Node> dialogHeader{this, "header"};
    Field<Toggle> togPersonSkill{this, "togPersonSkill"};
    Field<Node> skillNotice{this, "togPersonSkill/redPoint"};
    Field<Node> frontPanel{this, "frontPanel"};
};
JADE_FIELDS(SkillDialogFields, "skillDialog");

/// The skill book's window. Its one tab is the `SkillPanel`.
class SkillDialog final : public DialogOf<SkillDialogFields> {
public:
    /// Marks the tab while one of its skills can be raised.
    void CheckSkillNotice();

private:
    void init() override;
    void onUIReady() override { useHeader(fields->dialogHeader); }
    void onOpened() override;
    void onClosed() override;
};

}  // namespace jade
