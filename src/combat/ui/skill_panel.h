#pragma once

#include "combat/ui/skill_icon_render.h"
#include "combat/ui/skill_tips.h"
#include "hud/previews/preview_model.h"
#include "widgets/controls/button.h"

namespace jade {

class Effect;

struct SkillPanelFields : Fields {
    FieldList<SkillIconRender> leftTabSkills{this, "leftTabSkills"};
    Field<Node> modPos{this, "modPos"};
    Field<SkillClickIconRender> skillClickIcon{this, "skillClickIcon"};
    Field<SkillDetail> detail{this, "detail"};
    Field<Label> txtNeedLevel{this, "txtNeedLevel"};
    Field<Label> txtNeedMoney{this, "txtNeedMoney"};
    Field<Button> btnUpgrade{this, "btnUpgrade"};
    Field<Button> btnAutoUpgrade{this, "btnAutoUpgrade"};
};
JADE_FIELDS(SkillPanelFields, "SkillPanel");

/// The hero's five skills: the selected one in words and performed by a model, and its upgrade.
class SkillPanel final : public PanelOf<SkillPanelFields> {
public:
    /// A skill of this type has been raised.
    void Update(int32_t skillType);

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    void initRenders();
    void refreshSkillList();
    void select(int32_t skillType);
    void showSelected();
    void refreshReqData();
    void onSkillUpGrade();
    static void onSkillAutoUpGrade();

    void ChangeModel();
    void onPlayEffect(int32_t skillType);
    void playEffect(int32_t skillType);

    /// 0 until the model is ready.
    int32_t selectedType_ = 0;
    PreviewModel playerModel_;
    Handle<Effect> effect_;
    /// The model is going through the phases of the normal attack.
    bool isPlayQTE_ = false;
};

}  // namespace jade
