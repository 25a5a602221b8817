#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "growth/pets/pet_dialog.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

class AttributeCell;
class DrawStarsLine;
class Effect;
class HeadScrollView;
class ItemRender;
class ProfileImageNumRender;
class Tabbar;

struct PetAwakePanelFields : Fields {
    Field<Node> leftAwakePanel{this, "leftAwakePanel"};
    Field<TextureWidget> imgPetName{this, "imgPetName"};
    Field<Sprite> imgAwakeLevel{this, "imgAwakeLevel"};
    Field<TextureWidget> imgLevelBg{this, "imgLevelBg"};
    Field<Toggle> togNormal{this, "togNormal"};
    Field<Toggle> togSpec{this, "togSpec"};
    Field<Node> goRedPointNormal{this, "goRedPointNormal"};
    Field<Node> goRedPointSpec{this, "goRedPointSpec"};
    Field<Node> normalScrollView{this, "normalScrollView"};
    Field<Node> specScrollView{this, "specScrollView"};
    Field<Node> awakeStarPanel{this, "awakeStarPanel"};
    Field<Node> rightAwakePanel{this, "rightAwakePanel"};
    Field<Node> lifeAttr{this, "lifeAttr"};
    Field<Node> awakeComplete{this, "awakeComplete"};
    Field<Node> awakeNotComplete{this, "awakeNotComplete"};
    Field<Label> txtAwakeBenefit{this, "txtAwakeBenefit"};
    Field<Toggle> cbAwakeAutoBuy{this, "cbAwakeAutoBuy"};
    Field<Label> txtPersent{this, "txtPersent"};
    Field<Button> btnAwake{this, "btnAwake"};
    Field<Button> btnAutoAwake{this, "btnAutoAwake"};
    Field<Label> txtAutoAwakeBtn{this, "btnAutoAwake/Label"};
    Field<Node> rightBreachPanel{this, "rightBreachPanel"};
    Field<Node> lifeAttrBreach{this, "lifeAttrBreach"};
    Field<ProgressBar> sliderBreachProgress{this, "sliderBreachProgress"};
    Field<Label> txtBreachProgressValue{this, "txtBreachProgressValue"};
    Field<Node> costPanel{this, "costPanel"};
    Field<Toggle> cbBreachAutoBuy{this, "cbBreachAutoBuy"};
    Field<Button> btnBreach{this, "btnBreach"};
    Field<Button> btnAutoBreach{this, "btnAutoBreach"};
    Field<Label> txtAutoBreachBtn{this, "btnAutoBreach/Label"};
    Field<Node> fightPower{this, "rightPart/fightPower"};
};
JADE_FIELDS(PetAwakePanelFields, "PetAwakePanel");

/// The awake tab of the pet panel: a pet gains up to fourteen awake stars a level, each one awakening that may fail,
/// and leaves a level by a breach, which gathers bless until it succeeds. Both can repeat by themselves and buy what
/// is missing. The stars stand over the pet's model, joined by a line.
class PetAwakePanel final : public PanelOf<PetAwakePanelFields, PetSubPanel> {
public:
    static constexpr int AUTO_STEP_MS = 700;
    static constexpr int DELAY_REFRESH_MS = 30;

    /// Null unless it is open.
    static Ref<PetAwakePanel> opened();

    PetAwakePanel();
    ~PetAwakePanel() override;

    void Close() override;

    void UpdatePetAwakePanel();
    void refreshToggleRedPoint() override;
    void OnAwake(int32_t petTypeID) override;
    void OnBreach(int32_t petTypeID) override;
    /// At relogin: both purchases off.
    void ResetData();

    /// The success rate of a row's "probability", in hundredths of a percent: 2550 reads 25.50, 2505 reads 25.05.
    static std::string successRateText(int32_t probability);

    int32_t selectTypeId() const { return mSelectTypeId; }
    bool isUpgrading() const { return _upgrading || _upgradingBreach; }
    bool isAutoAwake() const { return _isAutoing; }
    bool isAutoBreach() const { return _isAutoBreach; }

private:
    void init() override { isNeedAtlas = true; }
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    void initStars();
    void initHeadCellCount();
    void initListen();
    void requestItemRender();
    void releaseItemRender();

    void onSelectedTab(const Ref<Toggle>& toggle);
    void onScrollCellClick(int32_t typeID);
    void onModelNodeLoadCallBack(const std::vector<Ref<Node>>& nodes);
    void onDelayRefreshTimer();

    void onBtnAwakeClick();
    void onBtnAutoAwakeClick();
    void onBtnBreachClick();
    void onBtnAutoBreachClick();
    bool upAwakeLevel(int32_t typeID, bool isAutoBuy);
    bool upBreach(int32_t petTypeID, bool isAutoBuy);
    /// One step of the awakening or the breach, from the bag, or bought first under `autoBuyFunID`; `send` asks for it
    /// and `stop` ends the run when the purchase fails. False when the bag lacks the cost and none is bought.
    bool raiseOnce(const Ref<Row>& next, int autoBuyFunID, bool& buying, bool isAutoBuy, Action send, Action stop);
    void sendAwake(int32_t typeID, bool isAutoBuy);
    void sendBreach(int32_t typeID, bool isAutoBuy);
    void startAwakeAutoTimer(int32_t typeID, bool isAutoBuy);
    void startBreachAutoTimer(int32_t typeID, bool isAutoBuy);
    void onAutoTimer(int32_t typeID, bool isAutoBuy);
    void onBreachAutoTimer(int32_t typeID, bool isAutoBuy);
    void stopAwake();
    void stopBreach();
    void clearAuto();
    void closeAwakeAutoTimer() { _autoAwakeTimer.clear(); }
    void closeBreachAutoTimer() { _autoBreachTimer.clear(); }
    void addBtnAwakeListen();
    void RemoveBtnUpAwakeListen();
    void addBtnBreachListen();
    void RemoveBtnBreachListen();

    void changeTogLabelColor(bool isNormal);
    std::vector<int32_t> GetOwnerNorPetTypeIDs() const;
    std::vector<int32_t> GetOwnerSpecPetTypeIDs() const;
    void refreshScrollView(HeadScrollView& view, int32_t selectType, const std::vector<int32_t>& owned,
                           const std::vector<int32_t>* typeIDs);
    void refreshModelPart();
    void refreshRightPart();
    void refreshListAwakeStarData(int32_t petType, bool isShowEffect);
    void playAwakeEffect(Vec3 starPosition);
    void refreshAwakePanel(int32_t typeID, bool isMaxAwake);
    void refreshBreachPanel(int32_t typeID);
    void refreshProperty(int32_t typeID);
    void refreshBreachProperty(int32_t typeID);
    void drawAwakeAttributes(const std::vector<Ref<AttributeCell>>& rows, int32_t typeID);
    void showCost(ItemRender* slot, const Ref<Row>& row);
    void refreshSelectHeadRedPoint();
    static bool checkToggleRedPoint(const std::vector<int32_t>* arrTypes);
    Ref<PetDialog> petDialog() const;

    Handle<PetDialog> mPetDialog;
    Ref<ProfileImageNumRender> mFightPower;
    std::vector<Ref<Node>> _ListAwakeStar;
    Handle<DrawStarsLine> mDrawStarsLine;
    Ref<HeadScrollView> mNorHeadScrollView;
    Ref<HeadScrollView> mSpecHeadScrollView;
    Ref<Tabbar> mTabbar;
    Ref<Label> txtNormalTog;
    Ref<Label> txtSpecialTog;
    Ref<ItemRender> mAwakeCostRender;
    Ref<ItemRender> mBreachCostRender;
    std::vector<Ref<AttributeCell>> awakeRows_;
    std::vector<Ref<AttributeCell>> breachRows_;
    int32_t mSelectTypeId = 0;
    bool _upgrading = false;
    bool _isAutoing = false;
    bool _upgradingBreach = false;
    bool _isAutoBreach = false;
    /// A purchase for the next awakening or breach is waiting for its answer: nothing more starts meanwhile.
    bool _buyingAwake = false;
    bool _buyingBreach = false;
    Timer _autoAwakeTimer;
    Timer _autoBreachTimer;
    Timer _delayRefreshTimer;
    Handle<Effect> _awakeEffect;
    int32_t _beforeAwakeStar = 0;
    std::string imgName;
};

}  // namespace jade
