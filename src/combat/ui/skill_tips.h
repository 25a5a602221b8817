#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// A skill in words, on the skill panel and in its tip.
class SkillDetail final : public Fields {
public:
    void refreshDescData(int32_t skillType);

private:
    Field<Label> txtSkillName_{this, "txtSkillName"};
    Field<Label> txtLevel_{this, "txtLevel"};
    Field<Label> txtCurDes_{this, "txtCurDes"};
    Field<Label> txtNextDes_{this, "txtNextDes"};
    Field<Label> txtSkillType_{this, "txtSkillType"};
    Field<Label> txtCd_{this, "txtCd"};
    Field<Label> txtDistance_{this, "txtDistance"};
};

/// The theme's component "skill-tip".
struct SkillTipFrame : Fields {
    Field<Node> btnClose{this, "btnClose"};
    Field<Node> closeHandler{this, "closeHandler"};
    Field<TextureWidget> skillIcon{this, "skillIcon"};
};

/// The window of the two tips below. It is opened with a `MagicInfo`.
class SkillTipsBase : public CoreUI {
protected:
    virtual void refreshDescData(int32_t skillType) = 0;

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    Ref<SkillTipFrame> frame_;
};

struct SkillTipsFields : SkillTipFrame {
    Field<SkillDetail> detail{this, ""};
};
JADE_FIELDS(SkillTipsFields, "skillTips");

class SkillTips final : public PanelOf<SkillTipsFields, SkillTipsBase>, public SingleUI<SkillTips> {
    void refreshDescData(int32_t skillType) override { fields->detail->refreshDescData(skillType); }
};

/// Each list has one label for each phase.
struct SkillNormalTipsFields : SkillTipFrame {
    Field<Label> txtLevel{this, "txtLevel"};
    FieldList<Label> names{this, {"txtSkillName", "txtSecondSkillName", "txtThirdSkillName"}};
    FieldList<Label> descriptions{this, {"txtBaseDes", "txtSecondDes", "txtThirdDes"}};
    FieldList<Label> nextDescriptions{this, {"txtBaseNextDes", "txtSecondNextDes", "txtThirdNextDes"}};
    FieldList<Label> distances{this, {"txtDistance", "txtSecondDistance", "txtThirdDistance"}};
};
JADE_FIELDS(SkillNormalTipsFields, "skillNormalTips");

/// The normal attack, with its three phases.
class SkillNormalTips final : public PanelOf<SkillNormalTipsFields, SkillTipsBase>, public SingleUI<SkillNormalTips> {
    void refreshDescData(int32_t skillType) override;
};

}  // namespace jade
