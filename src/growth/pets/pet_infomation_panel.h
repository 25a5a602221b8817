#pragma once

#include <string>
#include <vector>

#include "core/time/timer_mgr.h"
#include "growth/pets/pet_dialog.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class HeadScrollView;
class ItemRender;
class PetInfo;
class PetSkillIconRender;
class ProfileImageNumRender;
class StarCell;
class Tabbar;

struct PetUpStarPanelFields : Fields {
    Field<Node> leftUpLevelPanel{this, "leftUpLevelPanel"};
    Field<TextureWidget> imgPetNameUp{this, "leftUpLevelPanel/imgPetNameUp"};
    Field<Button> btnPetAttType{this, "leftUpLevelPanel/btnPetAttType"};
    Field<Label> txtPetAttType{this, "leftUpLevelPanel/txtPetAttType"};
    Field<Button> btnGodPill{this, "leftUpLevelPanel/btnGodPill"};
    Field<Label> txtGodPillUse{this, "leftUpLevelPanel/btnGodPill/txtGodPillUse"};
    Field<Node> goPillRedPoint{this, "leftUpLevelPanel/btnGodPill/goPillRedPoint"};
    Field<Button> btnActive{this, "leftUpLevelPanel/btnActive"};
    Field<Button> btnFight{this, "leftUpLevelPanel/btnFight"};
    Field<Node> objFighting{this, "leftUpLevelPanel/objFighting"};
    Field<Node> objAwardCondition{this, "leftUpLevelPanel/objAwardCondition"};
    Field<Label> txtAwardCondition{this, "leftUpLevelPanel/objAwardCondition/txtAwardCondition"};
    Field<Toggle> togNormal{this, "leftUpLevelPanel/heads/togNormal"};
    Field<Toggle> togSpec{this, "leftUpLevelPanel/heads/togSpec"};
    Field<Node> goRedPointNormal{this, "leftUpLevelPanel/heads/togNormal/goRedPointNormal"};
    Field<Node> goRedPointSpec{this, "leftUpLevelPanel/heads/togSpec/goRedPointSpec"};
    Field<Node> normalScrollView{this, "leftUpLevelPanel/heads/normalList/normalScrollView"};
    Field<Node> specScrollView{this, "leftUpLevelPanel/heads/specList/specScrollView"};
    Field<Node> rightUpLevelPanel{this, "rightUpLevelPanel"};
    Field<Node> lifeAttr{this, "rightUpLevelPanel/attributes/lifeAttr"};
    Field<Node> skillPanel{this, "rightUpLevelPanel/skillPanel"};
    Field<Label> txtPetAtkDmg{this, "rightUpLevelPanel/txtPetAtkDmg"};
    Field<Node> petNotActive{this, "rightUpLevelPanel/petNotActive"};
    Field<Node> starPanel{this, "rightUpLevelPanel/starPanel"};
    Field<ProgressBar> sliderProgress{this, "rightUpLevelPanel/sliderProgress"};
    Field<Label> txtProgressValue{this, "rightUpLevelPanel/sliderProgress/txtProgressValue"};
    Field<Button> btnUpLevel{this, "rightUpLevelPanel/btnUpLevel"};
    Field<Button> btnAutoUpLevel{this, "rightUpLevelPanel/btnAutoUpLevel"};
    Field<Label> txtAutoUpLevel{this, "rightUpLevelPanel/btnAutoUpLevel/Label"};
    Field<Node> goFullLevelPart{this, "rightUpLevelPanel/goFullLevelPart"};
    Field<Node> fightPower{this, "rightUpLevelPanel/rightPart/fightPower"};
};
JADE_FIELDS(PetUpStarPanelFields, "PetInfomationPanel");

/// The up-star sub-panel of the pet tab: the normal and special pets as two rows of heads, the chosen pet's model,
/// name, battle role, activation or fight button and pills, and on the right its attributes with what the next
/// fragment adds, fight power, plain-attack damage, skills, stars, fragments and the up-star buttons. Every request
/// goes through `PetLogic`; the tab passes the replies on.
class PetInfomationPanel final : public PanelOf<PetUpStarPanelFields, PetSubPanel> {
public:
    static constexpr int STAR_COUNT = 7;
    static constexpr int SKILL_COUNT = 4;
    /// Type ids above this are special pets.
    static constexpr int LAST_NORMAL_TYPE = 110;

    PetInfomationPanel();
    ~PetInfomationPanel() override;

    /// Null unless it is open.
    static Ref<PetInfomationPanel> opened();

    int32_t selectedType() const { return mSelectTypeId; }
    bool isAutoing() const { return _isAutoing; }
    bool isUpgrading() const { return _upgrading; }

    void UpdatePetInfoPanel();
    void refreshToggleRedPoint() override;

    // Replies, from the tab
    void OnUpStar(int32_t petTypeID);
    void OnFight(int32_t petType);
    void OnActivePet(int32_t petTypeID);
    void OnFeedPill(int32_t petType);
    void onPetMagicInfo(int32_t petTypeID);

    /// What one more fragment adds to a column between two star rows, in the steps that the attributes take.
    static int32_t getPetStarAddPropValue(const Ref<Row>& oStarConfig, const Ref<Row>& oNextStarConfig,
                                          const std::string& propName, int32_t starFragment);
    /// The plain attack's share of the hero's attack, in percent, as the damage line shows it.
    static std::string damagePercentText(float percent);

    void Close() override;

private:
    void beforeUIReady() override;
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    void initStars();
    void initPetSkillIconRender();
    void initHeadCellCount();
    void initListen();
    void requesetItemRender();
    void releaseItemRender();
    void releaseRegularlyStarEffect();
    void addBtnUpLevelListen();
    void RemoveBtnUpLevelListen();
    void stopAuto();
    void changeTogLabelColor(const Ref<Label>& label, const char* name, bool isSelected);
    void onSelectedTab(const Ref<Toggle>& toggle);
    void refreshScrollView(HeadScrollView& headScrollView, int32_t selectTypeID, const std::vector<int32_t>* typeIDs);
    /// The row of the selection, shown, and the other hidden, drawn again.
    void refreshSelectionRow();
    void refreshModelPart();
    void refreshActivation();
    void refreshRightPart(bool isShowUpStarEffect, bool isNeedResetEffectTime);
    void refreshProperty(int32_t petTypeID);
    void calculateNextStarPropAdd();
    void refreshSkill(int32_t typeId);
    void refreshStar(const PetInfo& petInfo, bool isShowUpStarEffect, bool isNeedResetEffectTime);
    void refreshProgressCost(const PetInfo& petInfo);
    void refreshPetPill();
    bool checkToggleRedPoint(const std::vector<int32_t>* arrTypes) const;
    bool cellNotifies(int32_t typeID) const;
    bool upStar();
    void showCostItem(bool isShow);

    void onBtnGodPillClick();
    void onUsePetGodPill();
    void onBtnActiveClick();
    void onBtnFightClick();
    void onBtnUpStarClick();
    void onBtnAutoUpStarClick();
    void showPetAttTypeTip();
    void onScrollCellClick(int32_t typeID);
    void onDelayRefreshTimer();
    void onStarEffectTimer(int lit);

    Handle<PetDialog> mPetDialog;
    Ref<ProfileImageNumRender> mFightPower;
    Ref<Label> txtNormalTog;
    Ref<Label> txtSpecialTog;
    Ref<Tabbar> mTabbar;
    Ref<HeadScrollView> mNorHeadScrollView;
    Ref<HeadScrollView> mSpecHeadScrollView;
    int32_t mSelectTypeId = 0;
    /// The open parameter until a tab has used it; 0 for none.
    int32_t openTypeId_ = 0;
    Ref<ItemRender> mCostRender;
    bool _upgrading = false;
    bool _isAutoing = false;
    std::vector<Ref<AttributeCell>> attrs_;
    std::vector<Ref<PetSkillIconRender>> _ListPetSkills;
    std::vector<Ref<StarCell>> _ListStars;
    int32_t _beforeStar = 0;
    std::string imgName;
    Timer _starEffectTimer;
    Timer _delayRefreshTimer;
};

}  // namespace jade
