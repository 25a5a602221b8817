#pragma once

#include <array>

#include "core/lua/lua_hook.h"
#include "hud/previews/preview_model.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/toggle.h"

namespace jade {

class Label;
class Tabbar;
class WildBossPanel;
class DreamlandBossPanel;
class TrialsBossPanel;

struct ChallengeBossDialogFields : Fields {
    Field<Node> objDizuo{this, "objDizuo"};
    Field<Node> frontPanel{this, "frontPanel"};
    Field<Node> header{this, "header"};
    Field<Toggle> togWild{this, "leftTab/togWild"};
    Field<Toggle> togSelf{this, "leftTab/togSelf"};
    Field<Toggle> togWorld{this, "leftTab/togWorld"};
    Field<Toggle> togTrials{this, "leftTab/togTrials"};
    Field<Toggle> togBattleField{this, "leftTab/togBattleField"};
    Field<Node> modelPos{this, "objDizuo/modelPos"};
    Field<Node> trialBossNotify{this, "leftTab/togTrials/redPoint"};
    Field<Node> wildBossNotice{this, "leftTab/togWild/redPoint"};
    Field<Node> selfBossNotice{this, "leftTab/togSelf/redPoint"};
};
JADE_FIELDS(ChallengeBossDialogFields, "challengebossdialog");

/// The boss hub: the wild, personal, world, trials and battlefield tabs down its left side, each its own panel, and
/// the selected boss on a pedestal. Its function id follows the tab shown, so reopening it returns there.
class ChallengeBossDialog final : public DialogOf<ChallengeBossDialogFields> {
public:
    static constexpr int TAB_COUNT = 5;

    /// Null unless it is open.
    static Ref<ChallengeBossDialog> opened();

    void ChangeMonsterModel(int32_t monsterType);
    void HideModel();
    void Close() override;
    // What the boss logics hand to the open tab pages.

    /// The boss records arrived: the wild tab redraws, or else the world tab.
    void UpdateBossInfo();
    /// Each second: the count-downs of the wild tab, or else of the world tab.
    void RefreshBossList();
    void RefreshWildAtkNum(int32_t leftNum);
    void RefreshWildAddNumLeftTime(int64_t addNumTimePoint);
    void RefreshDreamlandLeftTime(double leftTime);
    /// Also while the dialog is closed, for a tab still open.
    static void RefreshOutBurstData();
    /// The red point of the tab whose panel is `T`.
    template <class T>
    void SetTabNotify(bool isNotify) {
        setTabNotify(tabOf<T>(), isNotify);
    }

    /// For the scripts' tab-colour hook.
    void setTogLabelColor(int index);
    static void changeTogLabelColor(const Ref<Label>& txtTog, const std::string& name, bool isSelected);

    int32_t curShowMonsterType() const { return mCurShowMonsterType; }
    const Ref<Entity> model() const { return roleMonster.entity(); }
    std::vector<Ref<Label>> txtLeftTab() const { return {mTxtLeftTab.begin(), mTxtLeftTab.end()}; }

private:
    enum Tab { TAB_WILD, TAB_SELF, TAB_WORLD, TAB_TRIALS, TAB_BATTLE_FIELD, TAB_NONE };

    template <class T>
    static Tab tabOf() {
        if constexpr (std::is_same_v<T, TrialsBossPanel>) return TAB_TRIALS;
        if constexpr (std::is_same_v<T, WildBossPanel>) return TAB_WILD;
        if constexpr (std::is_same_v<T, DreamlandBossPanel>) return TAB_SELF;
        return TAB_NONE;
    }
    void setTabNotify(Tab tab, bool isNotify);

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void reopen() override { onOpened(); }
    void delaySetPosition() override;
    void onSelectTabLeft(const Ref<Toggle>& toggle);
    void openTab(const Ref<Toggle>& toggle, int tabFunID, const Value& param, int colour);
    bool isPanelOpen(int tabFunID) const;
    void placeModel();

    Ref<Tabbar> mTabLeft;
    std::array<Ref<Label>, TAB_COUNT> mTxtLeftTab;
    PreviewModel roleMonster;
    int32_t mCurShowMonsterType = 0;
    Ref<Toggle> togger;
    LuaHook setChallengeBossTabColor;
};

}  // namespace jade
