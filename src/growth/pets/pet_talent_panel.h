#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/time/timer_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
// After the widgets that its fields name.
#include "growth/pets/pet_dialog.h"

namespace jade {

class AlphaTween;

struct PetTalentPanelFields : Fields {
    Field<TextureWidget> texBG{this, "texBG"};
    Field<Node> talentBenMing{this, "talentBenMing"};
    Field<Node> talentNuQi{this, "talentNuQi"};
    Field<Node> talentYinJi{this, "talentYinJi"};
    Field<Node> lineBenMing{this, "lineBenMing"};
    Field<Node> lineNuQi{this, "lineNuQi"};
    Field<Node> lineYinJi{this, "lineYinJi"};
    Field<Label> txtTotalLevel{this, "txtTotalLevel"};
    Field<Button> btnResetTalent{this, "btnResetTalent"};
    Field<Node> talentContent{this, "talentContent"};
    Field<TextureWidget> imgIcon{this, "imgIcon"};
    Field<Label> txtTalentName{this, "txtTalentName"};
    Field<Label> txtCurTalentLevel{this, "txtCurTalentLevel"};
    Field<Label> txtMaxTalentLevel{this, "txtMaxTalentLevel"};
    Field<Label> txtEffectDesc{this, "txtEffectDesc"};
    Field<Label> txtNextEffectDesc{this, "txtNextEffectDesc"};
    Field<Node> talentUpNeed{this, "talentUpNeed"};
    Field<Node> needMoney{this, "needMoney"};
    Field<Label> txtNeedMoney{this, "txtNeedMoney"};
    Field<Node> needShenYuan{this, "needShenYuan"};
    Field<Label> txtNeedShenYuan{this, "txtNeedShenYuan"};
    Field<Node> needPropLevel{this, "needPropLevel"};
    Field<Label> txtNeedPropLevel{this, "txtNeedPropLevel"};
    Field<Node> needTotalLevel{this, "needTotalLevel"};
    Field<Label> txtNeedTotalLevel{this, "txtNeedTotalLevel"};
    Field<Node> needItem{this, "needItem"};
    Field<Label> txtNeedItem{this, "txtNeedItem"};
    Field<Button> btnUpTalent{this, "btnUpTalent"};
    Field<Button> btnUpAllTalent{this, "btnUpAllTalent"};
    Field<Label> txtUpAllTalent{this, "btnUpAllTalent/Label"};
};
JADE_FIELDS(PetTalentPanelFields, "PetTalentPanel");

/// One talent of the tree: its picture, level, grey cover while it is not learnt, selection mark, and an arrow that
/// blinks while it can be raised. A tap on it or on its arrow selects it.
class PetTalentIconRender final : public Object {
public:
    static constexpr auto ICON = "pet/talent_icon_{0}";

    PetTalentIconRender(const Ref<Node>& displayObject, int32_t talentType);

    const Ref<Node> displayObject;
    const int32_t talentType;
    int32_t talentLevel = 0;
    int32_t maxLevel = 0;
    bool isActive = false;
    bool isCanUpLevel = false;
    bool isSelected = false;
    Callback<void(int32_t)> CallBackIconClick;

    void UpdateSelected(bool selected);
    void Update();
    /// Starts the arrow's blink over, so that all shown arrows blink in step.
    void ResetAlphaToBeginning();
    void Reset();
    bool showsArrow() const { return objUpSkill_->activeSelf(); }

private:
    void onClick();

    Ref<Node> objMask_;
    Ref<Node> objLevelBg_;
    Ref<Node> objUpSkill_;
    Ref<Label> txtLevel_;
    Ref<TextureWidget> icon_;
    Ref<Node> goSelected_;
    Handle<AlphaTween> _upSkillTweenAlpha;
};

/// The talent tab of the pet panel: the tree of the talents that all pets share, and the chosen one with its effect,
/// the next level's conditions and the raise button; and the reset of all talents for ingots.
class PetTalentPanel final : public PanelOf<PetTalentPanelFields, PetSubPanel> {
public:
    static constexpr int BLINK_RESTART_MS = 600;
    static constexpr int AUTO_STEP_MS = 500;
    /// A reset costs this many ingots a talent level.
    static constexpr int RESET_PRICE_PER_LEVEL = 2;

    /// Null unless it is open.
    static Ref<PetTalentPanel> opened();

    void Close() override;

    void OnUpTalentLevel(int32_t talentType) override;
    void UpdatePetTalentPanel() override;

    bool checkCanUpLevel(int32_t talentType, bool isNeedTip) const;
    /// The first talent, in the tree's order, that can be raised; 0 for none.
    int32_t getCanUpTalentType() const;
    /// Below ten thousand as it is, else in ten thousands.
    static std::string formatCostStr(int32_t cost);

    int32_t selectType() const { return mSelectType; }
    bool isUpgrading() const { return _upgrading; }
    bool isAutoing() const { return _isAutoing; }
    int32_t resetPrice() const { return _resetTalentNeedMoney; }
    const std::vector<std::pair<int32_t, Ref<PetTalentIconRender>>>& icons() const { return _DictPetTalentIcons; }

private:
    void init() override { isNeedAtlas = true; }
    void beforeUIReady() override { isNeedDelayOpen = false; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onOpened() override;

    void initPetTalentIconRender();
    void initPetTalentLine();
    void refreshLeftPanel();
    void refreshTalentLine(int32_t talentType);
    void refreshRightPanel(int32_t talentType);
    void refreshTalentUpCondition(const Ref<Row>& next);
    void onAlphaTimer();

    void onBtnPetTalentIconClick(int32_t talentType);
    void onBtnUpTalentClick();
    bool upTalent(int32_t talentType);
    void onBtnUpAllTalentClick();
    void onAutoUpTalent();
    void stopAuto();
    void RemoveBtnUpTalentListen();
    void addBtnUpTalentListen();

    void onBtnResetTalentClick();
    void onMessageBoxCallBack(bool isShowAgain);
    void toResetTalent();

    Ref<PetTalentIconRender> iconOf(int32_t talentType) const;
    int32_t levelOf(int32_t talentType) const;

    int32_t mSelectType = 1;
    bool _upgrading = false;
    bool _isAutoing = false;
    Timer mAutoUpTalentTimerID;
    std::vector<std::pair<int32_t, Ref<PetTalentIconRender>>> _DictPetTalentIcons;
    std::vector<std::pair<std::string, Ref<Node>>> _DictPetTalentLine;
    int32_t _resetTalentNeedMoney = 0;
    Timer _alphaTimer;
};

}  // namespace jade
