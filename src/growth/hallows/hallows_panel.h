#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/time/timer_mgr.h"
#include "growth/hallows/hallows_dresser.h"
#include "hud/previews/preview_model.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class GrowthSkillCells;
class GrowthStarRow;
class HallowsLogic;
class ItemInfo;
class ItemRender;
class ProfileImageNumRender;

struct HallowsPanelFields : Fields {
    Field<Button> btnGodPill{this, "btnGodPill"};
    Field<Button> btnDemonPill{this, "btnDemonPill"};
    Field<Button> btnUp{this, "btnUp"};
    Field<Button> btnAuto{this, "btnAuto"};
    Field<Node> star10Panel{this, "star10Panel"};
    Field<Node> ItemRender{this, "costSpot/ItemRender"};
    Field<Node> skills{this, "skills"};
    Field<Node> bottomDataPart{this, "bottomDataPart"};
    Field<Node> fullLevelpart{this, "fullLevelpart"};
    Field<Node> fightPower{this, "rightPart/fightPower"};
    Field<Node> godPillRedPoint{this, "godPillRedPoint"};
    Field<Node> demonRedPoint{this, "demonRedPoint"};
    Field<Label> txtGodPillCount{this, "txtGodPillCount"};
    Field<Label> txtDemonPillCount{this, "txtDemonPillCount"};
    Field<TextureWidget> imgLevel{this, "imgLevel"};
    Field<Label> txtClearBlessValue{this, "txtClearBlessValue"};
    Field<Label> txtSlidervalue{this, "txtSlidervalue"};
    Field<Label> txtAutoBtnName{this, "txtAutoBtnName"};
    Field<Node> lifeAttr{this, "propertyAttrs/lifeAttr"};
    Field<Node> imgNext{this, "rightPart/imgNext"};
    Field<ProgressBar> progressSlider{this, "progressSlider"};
    Field<Toggle> selectedToggle{this, "selectedToggle"};
    Field<Node> modPos{this, "modPos"};
    Field<TextureWidget> imgName{this, "leftPart/imgName"};
    Field<Node> redPoint{this, "topTabBg/togHallowUpLev/redPoint"};
};
JADE_FIELDS(HallowsPanelFields, "HallowsPanel");

/// The hallows' tab of the growth dialog: the model with its order's mask and aura, stars and bless with the bless
/// countdown, the attributes of this level and the next, the up-star cost, six skills and two pills. It up-stars once
/// or automatically through the logic, which tells it of every change while it is open.
class HallowsPanel final : public PanelOf<HallowsPanelFields> {
public:
    /// Null unless open.
    static Ref<HallowsPanel> opened();

    /// No order-up preview at the first data update after a login.
    bool isFirstOpen = true;

    void Update();
    void updateInfo();
    void UpdateAutoBtnName(bool running);
    void OnUpStar();
    void OnUpStarMulti(int multi);
    void UpdateSkillPanel();
    void UpdateFight();
    void CheckPillNotice();
    void ResetData();
    /// Starts or stops the automatic up-star.
    void OnBtnClickAutoUp();
    /// Whether leaving now would let a bless fall: levels 4..9 with more than a second of the day left.
    bool CheckShowClearWishTip() const;
    double getRefreshTime() const;
    std::string GetWishClearLeftTime() const;
    int shownLevel() const { return hallowsLevel_; }

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void delaySetPosition() override;

    void connectLogic();
    void initHallowsModel();
    void changeHallowsMaskTex();
    void changeScaleAndHeight();
    void rotateHallowModel();
    void updateTime();
    void onTimer();
    void showBlessCountdown();
    void updateData();
    void showAttributes();
    void refreshCost();
    /// Whether the bag holds the next order's stones; nothing at the top order.
    std::optional<bool> showCost();
    void refreshSkillState();
    void updateSkill(int32_t type, int level);
    void onBtnClickUp();
    void checkUseSpecial(bool isAuto);
    void onUpStar(bool isAuto);
    void onSkillClick(int32_t type);

    Ref<HallowsLogic> hallowsLogic;
    Ref<ItemRender> mCostRender;
    std::vector<Ref<AttributeCell>> attrs_;
    Ref<GrowthSkillCells> mSkillRenders;
    std::array<int, 6> skillsLevel{};
    Ref<GrowthStarRow> ListStars;
    Ref<ProfileImageNumRender> mFightPower;
    PreviewModel hallowsModel;
    Ref<HallowsDresser> dresser_ = make<HallowsDresser>();
    Timer timer;
    Timer rotateTimer;
    int64_t belssTime = 0;
    int hallowsLevel_ = -1;
    int hallowStepLevel = 1;
    int hallowsBlessValue = -1;
    bool isAuto = false;
};

}  // namespace jade
