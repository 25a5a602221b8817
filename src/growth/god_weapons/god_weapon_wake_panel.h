/*
 * Declares the panel of the shared awakening, the nodes it binds from its layout, and the small
 * class that draws one point of the constellation. Callers change nothing here directly: they
 * update the logic first and then call Update, UpdatePellet or UpdateAwakeSkill to redraw. These
 * three and ResetData return at once while the fields are not bound. The private state falls into
 * two groups, the widgets that live between onOpened and Close and the few values that steer an
 * automatic run.
 */
#pragma once

#include <array>
#include <vector>

#include "assets/data/db_helper.h"
#include "core/time/timer_mgr.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class Effect;
class ItemRender;
class PropertyRender;
class RollNumberPanel;
class SkillRender;
class Widget;

// Each member registers itself with the struct under the name or path of its node. A slash goes
// down to a child, as in btnDan/txtDanNum, so renaming or moving a node in the layout needs the
// same change here.
struct GodWeaponWakePanelField : Fields {
    Field<TextureWidget> imgWakeBg{this, "imgWakeBg"};
    Field<TextureWidget> imgWakeDz{this, "imgWakeDz"};
    Field<TextureWidget> imgGodWeaponBG{this, "imgGodWeaponBG"};
    Field<TextureWidget> imgLock{this, "imgLock"};
    Field<Node> btnWakeLevel{this, "btnWakeLevel"};
    Field<Label> txtWakeLevel{this, "txtWakeLevel"};
    Field<Node> btnDan{this, "btnDan"};
    Field<Label> txtDanNum{this, "btnDan/txtDanNum"};
    Field<Node> imgDanWarningTag{this, "btnDan/imgDanWarningTag"};
    Field<Node> godWeaponSkillList{this, "godWeaponSkillList"};
    Field<Node> fightPower{this, "fightPower/rollNums"};
    Field<Node> propertyList{this, "propertyList"};
    // Of wakePanel, breachPanel and wakeFullPanel, Update leaves exactly one active.
    Field<Node> wakePanel{this, "wakePanel"};
    Field<Node> breachPanel{this, "breachPanel"};
    Field<Label> txtWakeGain{this, "txtWakeGain"};
    Field<Toggle> checkBoxWakeAutoBuy{this, "checkBoxWakeAutoBuy"};
    Field<Button> btnWake{this, "btnWake"};
    Field<Button> btnAutoWake{this, "btnAutoWake"};
    // While a run goes on, the cancel label of the pressed button takes the place of its start
    // label. The breakthrough button has the same pair.
    Field<Node> labelAutoWake{this, "btnAutoWake/labelAutoWake"};
    Field<Node> labelCancelAutoWake{this, "btnAutoWake/labelCancelAutoWake"};
    Field<Label> txtPersent{this, "txtPersent"};
    Field<Label> txtBreachProgress{this, "txtBreachProgress"};
    Field<ProgressBar> breachProgressBar{this, "breachProgressBar"};
    Field<Toggle> checkBoxBreachAutoBuy{this, "checkBoxBreachAutoBuy"};
    // Marks the place of the breakthrough cost slot and is hidden once that slot stands there.
    // itemCostWake does the same for waking but is not hidden.
    Field<Node> itemCostBreach{this, "itemCostBreach"};
    Field<Node> itemCostWake{this, "wakePanel/itemCostWake"};
    Field<Button> btnBreach{this, "btnBreach"};
    Field<Button> btnAutoBreach{this, "btnAutoBreach"};
    Field<Node> labelAutoBreach{this, "btnAutoBreach/labelAutoBreach"};
    Field<Node> labelCancelAutoBreach{this, "btnAutoBreach/labelCancelAutoBreach"};
    Field<Node> wakeFullPanel{this, "wakeFullPanel"};
    Field<Node> breachLeftPanel{this, "breachLeftPanel"};
    Field<Node> wakePointListContainer{this, "wakePointListContainer"};
    Field<Node> lineContainer{this, "lineContainer"};
    Field<Node> godWeaponWakePointModel{this, "model/wakePoint"};
    Field<Node> lineModel{this, "model/wakeLine"};
};
JADE_FIELDS(GodWeaponWakePanelField, "godWeaponWakePanel");

/// One point of the awakening's constellation: its ground, lit, or the one to light next.
class GodWeaponWakePointRender final : public Object {
public:
    Ref<Node> root;
    Ref<Node> imgPointBg;
    Ref<Node> imgPointNormal;
    Ref<Node> imgPointSelect;

    void InitFields(const Ref<Node>& point);
    void SetNoActive();
    void SetSelect();
    void SetActive();
};

/// The awakening of all the god weapons together: fourteen points to light one by one, then a breakthrough to the
/// next level, with the attributes, pills and shared talents that they give.
class GodWeaponWakePanel final : public PanelOf<GodWeaponWakePanelField> {
public:
    // Also the size of the array of point renders, so the two cannot drift apart.
    static constexpr int WAKE_POINT_COUNT = 14;

    /// Redraws from the logic; with `showTips` it tells how the last attempt went against the old values.
    void Update(int oldLevel, int oldStar, int oldBreak, bool showTips);
    // For a change in the pills fed: redraws the count and its mark, and the attributes and fight
    // power that depend on them.
    void UpdatePellet();
    void UpdateAwakeSkill();
    void ResetData();
    void Close() override;

    // Stays true during the pause between two attempts, not only while one is under way.
    bool isAutoRunning() const { return isAutoWakeOrBreachState; }
    // The price of the next attempt, written by showCost whenever a cost is drawn and compared
    // with the bag when an attempt is made.
    int costItemId = 0;
    int needCount = 0;

private:
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void delaySetPosition() override;
    void onOpened() override;

    void updateAttrib();
    // Touches only the pill count and its mark, which is enough when the bag changes but the pills
    // fed do not.
    void showPellet();
    void updateAwake();
    void updateBreach();
    /// The row of the next attempt; null without one.
    Ref<Row> nextRow() const;
    void showCost(const Ref<ItemRender>& cell, const Ref<Row>& row);
    void refreshCost();
    void drawWakePoints();
    void placeLine(size_t index, Vec3 from, Vec3 to, bool lit);
    void playNodeWakeEffect(const GodWeaponWakePointRender& point);
    void updateGodWeaponBgModel(int layoutId);
    void onWakeOrBreach(bool isWake);
    void sendAttempt(bool isWake);
    void onAutoRun(bool isWake);
    void cancleAutoWakeOrBreach();
    void onOpenDanTips();

    std::array<Ref<GodWeaponWakePointRender>, WAKE_POINT_COUNT> wakePointRenders{};
    std::vector<Ref<Node>> lines;
    // These cells and the attribute rows are built once and kept when the panel closes.
    std::vector<Ref<SkillRender>> skillRenders;
    std::vector<Ref<PropertyRender>> propertyRows;
    // This and the two item slots are borrowed: requested when first needed, returned in Close,
    // and null in between.
    Ref<RollNumberPanel> fightPowerRender;
    Ref<ItemRender> _itemRenderAwake;
    Ref<ItemRender> _itemRenderBreach;
    // Does not keep the effect alive; it has to be locked before use.
    Handle<Effect> nodeWakeEffect;
    // Holds the next step of a run, and is cleared whenever the run ends.
    Timer continueTimer_;
    int wakeUiId = 0;
    int prevWakeStart = 0;
    // True once an attempt has been covered by the bag since the auto button was last pressed.
    bool _useItem = false;
    bool isAutoWakeOrBreachState = false;
    // The kind of the last attempt. Update compares it with the current stage to decide whether a
    // run goes on.
    bool currentIsWake = true;
};

}  // namespace jade
