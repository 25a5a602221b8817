/*
 * Declares the tab half in which a wing is raised. Two field structs name the nodes of the left
 * and right layout groups by path, and the panel receives those groups in its constructor and
 * keeps one bound struct for each. The public calls bring in openings, answers and refreshes from
 * outside, while the private ones each deal with one part of the display. The upgrade run decides
 * what the two inline state queries report.
 */
#pragma once

#include <vector>

#include "growth/common/growth_up_run.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

// A declaration is enough for these because the header holds them only by Ref, Handle or
// reference. GrowthUpRun is included in full instead, since the inline queries below call its
// methods.
class AttributeCell;
class GrowthSkillCells;
class GrowthStarRow;
class ItemRender;
class MagicInfo;
class ProfileImageNumRender;
class TweenLine;
class WingDialog;

// The strings are node paths with a slash for each step down, so a node renamed or moved in the
// layout needs its string changed here as well.
struct WingUpStageLeftFields : Fields {
    Field<Node> panelModel{this, "modelPanel"};
    Field<Node> panelSkill{this, "skillPanel"};
    Field<TextureWidget> imgName{this, "modelPanel/imgNameBg/imgName"};
    Field<Sprite> imgStepName{this, "modelPanel/levelBg/imgLevel"};
    Field<Node> btnGodPill{this, "modelPanel/btnGodPill"};
    Field<Node> btnDemonPill{this, "modelPanel/btnDemonPill"};
    Field<Label> txtGodPillUse{this, "btnGodPill/txtUseCount"};
    Field<Label> txtDemonPillUse{this, "btnDemonPill/txtUseCount"};
    Field<Node> goGodRedPoint{this, "btnGodPill/imgRedPoint"};
    Field<Node> goDemonRedPoint{this, "btnDemonPill/imgRedPoint"};
    Field<Node> btnPreModel{this, "modelPanel/btnPreModel"};
    Field<Node> btnNextModel{this, "modelPanel/btnNextModel"};
    Field<Node> skills{this, "skillPanel/skills"};
};
JADE_FIELDS(WingUpStageLeftFields, "WingPanel", "objLeftUpLevelPart");

struct WingUpStageRightFields : Fields {
    Field<Node> fightPower{this, "fightPower"};
    Field<Node> lifeAttr{this, "upLevelAttrs/lifeAttr"};
    Field<Node> goImgNext{this, "imgNext"};
    Field<Node> goClearBless{this, "clearBless"};
    // Sits below goClearBless, so hiding that node hides this value with it.
    Field<Label> txtClearBlessValue{this, "clearBless/txtClearBlessValue"};
    Field<Node> goStar10{this, "starPanel10"};
    Field<ProgressBar> sliderBlessValue{this, "progressSlider"};
    Field<Label> txtBlessValue{this, "progressSlider/txtValue"};
    Field<Node> goCostDesc{this, "txtCost"};
    Field<Toggle> togAutoBuy{this, "cbAutoBuy"};
    Field<Node> goAutoBuyDesc{this, "txtAutoBuy"};
    Field<Button> btnUpLevel{this, "btnUpLevel"};
    Field<Label> txtUpLevel{this, "btnUpLevel/Label"};
    Field<Button> btnAutoUpLevel{this, "btnAutoUpLevel"};
    Field<Label> txtAutoUpLevel{this, "btnAutoUpLevel/Label"};
    Field<Node> goFullLevelPart{this, "fullLevelPart"};
};
JADE_FIELDS(WingUpStageRightFields, "WingPanel", "objRightUpLevelPart");

/// The wing tab's up-stage half over two groups of the tab's layout: the wing's order, stars and wish, its cost, pills
/// and skills, and the up-stage button with its automatic repeat.
class WingUpStagePanel final : public Object {
public:
    WingUpStagePanel(WingDialog& wingDialog, const Ref<Node>& leftPart, const Ref<Node>& rightPart);
    // Defined out of line, where the types that are only declared above can be complete when the
    // members are released.
    ~WingUpStagePanel() override;

    bool isOpened() const;
    void Open();
    void Close();
    void UpdateUpStagePanel();
    void OnUpStar();
    /// On every wish or level answer: the bar runs to `progress`, past a full bar first when a level was gained.
    void tweenProgress(bool isLevelUp, int progress);
    void OnWingMagicInfo(const Ref<MagicInfo>& skill);
    void OnUpStarMulti(int multi);
    void OnRefreshPellets();
    void RefreshCost();
    /// Redraws the skill cells, whose raise marks follow the bag.
    void refreshSkills();
    void ResetData();
    void DelaySetPosition();
    /// The wing's wish does not fade, so leaving never warns.
    static bool CheckShowClearWishTip() { return false; }

    // Both queries answer false while there is no run, so callers need not check for one first.
    bool isUpgrading() const { return run_ && run_->upgrading(); }
    bool isAutoUpLevel() const { return run_ && run_->running(); }

private:
    void showModelPart(int order);
    void refreshPills();
    void refreshAttributes();
    void refreshRightPart(bool isShowEffect);
    bool checkFullLevel();
    void showStars(bool isShowEffect);
    // Takes a double although tweenProgress receives a whole number, which lets the bar stand
    // between two whole values during a tween.
    void setBless(double value);
    double shownBless() const;
    bool upLevel(bool isAutoBuy);
    void onTweenEnd(bool isLevelUp);

    // A reference, not an owning Ref: the dialog must outlive this panel.
    WingDialog& _wingDialog;
    Ref<Node> objLeftPart;
    Ref<Node> objRightPart;
    Ref<WingUpStageLeftFields> left_;
    Ref<WingUpStageRightFields> right_;
    Ref<ProfileImageNumRender> mFightPower;
    Ref<GrowthSkillCells> mSkillRenders;
    std::vector<Ref<AttributeCell>> attrs_;
    Ref<GrowthStarRow> _ListStars;
    Ref<ItemRender> mCostRender;
    Handle<TweenLine> tweenLine;
    int32_t mMaxBlessValue = 0;
    Ref<GrowthUpRun> run_;
    bool isOpened_ = false;
};

}  // namespace jade
