#pragma once

#include <array>
#include <vector>

#include "assets/textures/texture_slot.h"
#include "core/lua/lua_hook.h"
#include "core/time/timer_mgr.h"
#include "growth/common/growth_up_run.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class GrowthSkillCells;
class GrowthStarRow;
class ItemInfo;
class ItemRender;
class MagicInfo;
class ProfileImageNumRender;
class RidePanel;
class SigleUIAnimation;
class TweenLine;

struct RideUpLevelLeftFields : Fields {
    Field<TextureWidget> imgLevel{this, "LeftModelPanel/imgLevel"};
    Field<TextureWidget> imgRideName{this, "LeftModelPanel/imgName"};
    Field<Node> objPreview{this, "LeftModelPanel/objPreview"};
    Field<Label> txtPreview{this, "objPreview/txtPreview"};
    Field<Node> leftRideSkillPanel{this, "LeftRideSkillPanel"};
    Field<Node> rideSkillPanel{this, "LeftRideSkillPanel/RideSkillPanel"};
    Field<Node> rideEquipPanel{this, "LeftRideSkillPanel/RideEquipPanel"};
    Field<Node> btnGodPill{this, "LeftModelPanel/btnGodPill"};
    Field<Node> btnDemonPill{this, "LeftModelPanel/btnDemonPill"};
    Field<Label> txtGodPillUse{this, "btnGodPill/txtUseCount"};
    Field<Label> txtDemonPillUse{this, "btnDemonPill/txtUseCount"};
    Field<Node> goGodRedPoint{this, "btnGodPill/imgRedPoint"};
    Field<Node> goDemonRedPoint{this, "btnDemonPill/imgRedPoint"};
    Field<Node> btnPreModel{this, "LeftModelPanel/BtnPreModel"};
    Field<Node> btnNextModel{this, "LeftModelPanel/BtnNextModel"};
};
JADE_FIELDS(RideUpLevelLeftFields, "RidePanel", "objLeftUpLevelPart");

struct RideUpLevelRightFields : Fields {
    Field<Node> fightPower{this, "fightPower"};
    Field<Node> goImgNext{this, "imgNext"};
    Field<Node> lifeAttr{this, "UpLevelAttrBg/lifeAttr"};
    /// A hidden row stands for the one of the other length, or for none at the top.
    Field<Node> goStar5{this, "StarPanel5"};
    Field<Node> goStar10{this, "StarPanel10"};
    Field<Toggle> cbRideAutoBuy{this, "CheckBoxAutoBuy"};
    Field<Node> goAutoBuyDesc{this, "TxtAutoBuy"};
    Field<ProgressBar> sliderUpLevel{this, "ProgressSlider"};
    Field<Label> txtUpLevelSlider{this, "ProgressSlider/Label"};
    Field<Node> goCostDesc{this, "TxtCost"};
    Field<Node> goFullLevelPart{this, "fullLevelPart"};
    Field<Button> btnUpLevel{this, "BtnUpLevel"};
    Field<Button> btnAutoUpLevel{this, "BtnAutoUpLevel"};
    Field<Label> txtBtnUpLevel{this, "BtnUpLevel/Label"};
    Field<Label> txtBtnAutoUpLevel{this, "BtnAutoUpLevel/Label"};
};
JADE_FIELDS(RideUpLevelRightFields, "RidePanel", "objRightUpLevelPart");

/// The mount tab's up-level half over two groups of the tab's layout: the mount's level, stars, growth and cost, its
/// pills, skills and riding gear, and the up-star button with its automatic repeat.
class RideUpLevelPanel final : public Object {
public:
    RideUpLevelPanel(RidePanel& host, const Ref<Node>& leftPart, const Ref<Node>& rightPart);
    ~RideUpLevelPanel() override;

    bool isOpened() const;
    void Open();
    void Close();
    void DelaySetPosition();
    void ResetData();

    void OnUpStar(bool isLevelUp, bool isStarUp, int star, int progress, bool isDirect);
    void OnUpStarMulti(int multi);
    void onPellet();
    void OnRideMagicInfo(const Ref<MagicInfo>& info);
    void RefreshSkill(int32_t magictype, const Ref<MagicInfo>& info);
    void RefreshCost();

    bool isUpgrading() const { return run_ && run_->upgrading(); }
    bool isAutoUpLevel() const { return run_ && run_->running(); }

private:
    void refreshAll();
    void showModelPart(int level);
    void refreshPills();
    void refreshSkills();
    void refreshGear();
    void refreshAttributes();
    void refreshIncrements();
    void showStars(bool isSuccess);
    bool checkFullLevel();
    void setProgress(double value);
    double shownProgress() const;
    bool upLevel(bool isAutoBuy);
    void onProgressEnd(int progress, bool isLevelUp, bool isStarUp);
    void onItemUnEquip(const Ref<ItemInfo>& item);
    void onRightPartMoved();

    RidePanel& host_;
    Ref<Node> objLeftPart_;
    Ref<Node> objRightPart_;
    Ref<RideUpLevelLeftFields> left_;
    Ref<RideUpLevelRightFields> right_;
    Ref<ProfileImageNumRender> mFightPower_;
    Ref<GrowthSkillCells> rideSkillRenders_;
    std::array<Ref<ItemRender>, 4> rideEquipRenders_;
    Ref<ItemRender> upLevelCostRender_;
    std::vector<Ref<AttributeCell>> attrs_;
    Ref<GrowthStarRow> listStar5_;
    Ref<GrowthStarRow> listStar10_;
    Ref<SigleUIAnimation> skillpartAnim_;
    Ref<SigleUIAnimation> rightPartAnim_;
    Handle<TweenLine> tweenLine_;
    Timer delayShowTimer_;
    TextureSlot levelTexture_;
    TextureSlot nameTexture_;
    LuaHook luaCalcRideSoulFightPower_{"rideSoulLogic.calcFightPowerCS"};
    int32_t maxProgressRideUpLevel_ = 0;
    int32_t curProgressRideUpLevel_ = 0;
    Ref<GrowthUpRun> run_;
    bool isReleaseListStarEffect_ = false;
    bool isOpened_ = false;
};

}  // namespace jade
