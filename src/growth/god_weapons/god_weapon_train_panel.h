/*
 * Declares the training view of a god weapon: its layout nodes, two small cell renderers and the
 * panel class that drives them. The panel keeps the current choice in selectWeaponData;
 * selectGodWeapon sets it, and the star, skill, pill, state and model methods draw from the same
 * object. Button presses turn into requests to the weapon logic, and methods such as
 * UpdateGodWeaponUpstar redraw once a result is in. Two timers defer work, one for the condition
 * list and one for the steps of an automatic star upgrade.
 */
#pragma once

#include <map>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/time/timer_mgr.h"
#include "hud/previews/preview_model.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class GodWeaponData;
class GrowthStarRow;
class ItemRender;
class PropertyRender;
class RollNumberPanel;
class SkillRender;
class Tabbar;

// The strings are node paths in the layout, with a slash stepping into a child as in
// btnDan/txtDanNum, so a node renamed or moved there has to be changed here as well.
struct GodWeaponTrainPanelField : Fields {
    Field<TextureWidget> imgGodWeaponName{this, "imgGodWeaponName"};
    Field<Node> btnDan{this, "btnDan"};
    Field<Label> txtDanNum{this, "btnDan/txtDanNum"};
    Field<Node> imgDanWarningTag{this, "btnDan/imgDanWarningTag"};
    Field<Button> btnEquip{this, "btnEquip"};
    Field<Button> btnActive{this, "btnActive"};
    Field<Node> fightTag{this, "fightTag"};
    Field<Node> activeConditionPanelList{this, "activeConditionPanelList"};
    Field<Node> btnGodWeaponAttType{this, "btnGodWeaponAttType"};
    Field<Label> txtGodWeaponAttType{this, "txtGodWeaponAttType"};
    Field<Node> activeConditionPanel{this, "activeConditionPanel"};
    Field<Label> txtCondition{this, "txtCondition"};
    Field<Label> txtItemCondition{this, "txtItemCondition"};
    Field<Node> godWeaponSkillList{this, "godWeaponSkillList"};
    Field<Node> godWeaponList{this, "godWeaponList"};
    Field<Node> fightPower{this, "fightPower/rollNums"};
    Field<Node> propertyList{this, "propertyList"};
    Field<Node> imgNext{this, "imgNext"};
    Field<Node> starUpgradePanel{this, "starUpgradePanel"};
    /// Where the cost's item slot stands.
    Field<Node> costSlot{this, "starUpgradePanel/costSlot"};
    Field<Node> starList{this, "starList"};
    Field<Label> txtStarProgress{this, "txtStarProgress"};
    Field<ProgressBar> progressBar{this, "progressBar"};
    Field<Toggle> checkBoxAutoBuy{this, "checkBoxAutoBuy"};
    Field<Button> btnUpgrade{this, "btnUpgrade"};
    Field<Button> btnAutoUpgrade{this, "btnAutoUpgrade"};
    Field<Node> labelAutoUpgrade{this, "btnAutoUpgrade/labelAutoUpgrade"};
    Field<Node> labelCancelAutoUpgrade{this, "btnAutoUpgrade/labelCancelAutoUpgrade"};
    Field<Node> starFullPanel{this, "starFullPanel"};
    Field<Node> noActiveTag{this, "noActiveTag"};
    Field<Node> btnFightPower{this, "btnFightPower"};
    Field<Node> skillRenderModel{this, "model/skillCell"};
    Field<Node> godWeaponRenderObj{this, "model/godWeaponRender"};
    Field<Node> modelRootPoint{this, "modelRootPoint"};
};
JADE_FIELDS(GodWeaponTrainPanelField, "GodWeaponPanel", "godWeaponTrainPanel");

/// One cell of the weapon list: the weapon's head, its name, whether it fights, and its red point.
class GodWeaponRender final : public Object {
public:
    Ref<Node> root;
    Ref<Node> imgSelected;
    Ref<TextureWidget> imgHeadPic;
    Ref<Label> txtGodWeaponName;
    Ref<Node> imgFightTag;
    Ref<Node> imgRedPoint;
    Ref<Toggle> toggle;
    Ref<GodWeaponData> godWeaponData;
    std::string godweaponName;
    std::string headIconRid;
    uint32_t id = 0;
    Callback<void(uint32_t)> clickHander;

    void InitFields(const Ref<Node>& cell);
    void SetData(const Ref<GodWeaponData>& data);
    void SetSelectStatus(bool isSelect);
    void UpdateRedPoint();
    void setActivity(bool isActivity);
    void Reset();
};

/// One row of a pill list: a name, and the pills used with what they add.
struct PellRenderData {
    int32_t id = 0;
    std::string name;
    int32_t pillNum = 0;
    int32_t eachPercent = 0;
};
class GodWeaponPelletRender final : public Object {
public:
    Ref<Node> root;
    Ref<Label> txtName;
    Ref<Label> txtAddAttri;

    void InitFields(const Ref<Node>& row);
    void SetData(const PellRenderData& data);
    /// A copy of this row beside it.
    Ref<GodWeaponPelletRender> Clone() const;
};

/// The training part of the god weapon tab: the weapon list on the left, and the chosen weapon with its model,
/// attributes, stars, skills, pills and activation on the right. It is a sub-tree of the tab's layout, not a panel.
class GodWeaponTrainPanel final : public Object {
public:
    static constexpr int STAR_COUNT = 7;

    GodWeaponTrainPanel(const Ref<Node>& displayObject, const Ref<Node>& viewData);
    ~GodWeaponTrainPanel() override;

    Ref<GodWeaponTrainPanelField> viewData;
    // Null until a weapon is chosen. The button handlers return early on null, but placeModel
    // reads it unchecked and needs a choice to have been made.
    Ref<GodWeaponData> selectWeaponData;
    // Taken from the next star's row by updateStarInfo; it also decides whether the auto-buy box
    // is shown.
    int32_t costItemId = 0;
    // True from the press that starts an automatic run until cancleAutoUpgrade. It blocks the
    // single upgrade button, and an answer from the logic arms the next step only while it is set.
    bool isAutoUpgradeState = false;
    int needSelectTargetID = 0;
    std::vector<Ref<GodWeaponRender>> godWeaponList;

    bool isOpened() const;
    void Open(int selectTargetID);
    void Close();
    void ResetData();
    void DelaySetPosition();

    // The list
    void updateWeaponList();
    void onSelectGodWeapon(uint32_t selectedID);
    void selectEquipedGodWeapon();
    Ref<GodWeaponRender> getGodWeaponRenderBy(uint32_t id) const;
    void UpdateGodWeaponRedPointState();
    void OnGodWeaponEquip(uint32_t weaponId);
    void GodWeaponActiveResponse(uint32_t weaponId);

    // The chosen weapon
    void selectGodWeapon(uint32_t id);
    void UpdateGodWeaponFeedPellet(bool b);
    // With isSkillLevelUp the power and attributes are redrawn too, and the last learned cell
    // plays its effect.
    void updateSkillList(const Ref<GodWeaponData>& godWeaponData, bool isSkillLevelUp);
    // Call this after the weapon's data holds the new star and fragments, because the drawing
    // reads those from selectWeaponData rather than from the arguments.
    void UpdateGodWeaponUpstar(uint32_t weaponId, uint32_t star, uint32_t oldStar, uint32_t power,
                               int64_t addStarFragment);
    /// Counts the star's material again.
    void RefreshCost();
    const std::vector<Ref<SkillRender>>& skillRenders() const { return skillRenders_; }
    const PreviewModel& model() const { return godWeaponModel_; }

private:
    Ref<GodWeaponRender> createGodWeaponItem();
    void updateEquipGodWeaponById(uint32_t weaponId);
    void updateGodWeaponModelInfo(const Ref<GodWeaponData>& weapon);
    void placeModel();
    void UpdateGodWeaponInfo(const Ref<GodWeaponData>& weapon);
    void updateGodWeaponState(const Ref<GodWeaponData>& weapon);
    // Both activation checks also write their condition text and show or hide it, so skipping a
    // call leaves its text out of date.
    bool useActionActivity(const Ref<Row>& row);
    bool useItemActivity(const Ref<Row>& row);
    void showConditionsLater();
    void onActiveGodWeapon();
    void onEquipGodWeapon();
    void onOpenDanTips();
    void onOpenSkillPanle(int32_t skillID);
    void onOpenSkillLearnPanle(int32_t skillID);

    // Stars
    void updateStarInfo(const Ref<GodWeaponData>& weapon, bool isNeedUpdateStar);
    void showNextStarProperty(bool isShow);
    void hideNextPropertyList();
    void onUpgradeStar();
    void onClickAutoUpgradeStar();
    void onUpgrade();
    void startAutoUpgrade();
    void cancleAutoUpgrade();
    void sendUpstar();

    Ref<Node> root_;
    RowList allWeaponList;
    std::map<uint32_t, Ref<GodWeaponData>> showWeaponList;
    std::map<uint32_t, Ref<GodWeaponRender>> _DictGodWeaponRenders;
    Ref<GodWeaponRender> equipedGodWeaponRender;
    Ref<Tabbar> tabGodWeaponList;
    std::vector<Ref<SkillRender>> skillRenders_;
    // Indexed from 0 while the attribute columns count from 1, and needs at least
    // GodWeaponConst::MAX_PROPERTY entries.
    std::vector<Ref<PropertyRender>> propertyRows_;
    Ref<GrowthStarRow> _ListStars;
    // Requested on the first UpdateGodWeaponInfo and reused afterwards.
    Ref<RollNumberPanel> fightPowerRender;
    Ref<ItemRender> _itemRender;
    PreviewModel godWeaponModel_;
    Timer conditionTimer_;
    // Holds at most the pause before the next automatic step; cancleAutoUpgrade clears it.
    Timer autoTimer_;
    // Set once an upgrade has been paid from the stock in hand, and reset by each press of the
    // automatic button.
    bool _useItem = false;
    bool isOpened_ = false;
};

}  // namespace jade
