/*
 * Declares the side panel shown inside a world-boss map, together with the two row types it fills.
 * WorldBossTracePanelFields ties node paths to typed handles, and the panel reaches its widgets
 * through them. Ranking rows sit in a vector and boss life cells in a map by monster type, so a
 * row is found by position and a cell by type. ReDisplay and RefreshLeftTime pass straight on to
 * the panel's own refresh methods, while the other life-cycle hooks are private and reached
 * through the base class.
 */
#pragma once

#include <array>
#include <map>

#include "items/slot/item_render.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

// Only Ref<Tabbar> appears in this header, so the name is enough; a source that calls into the tab
// bar has to include its full definition.
class Tabbar;

// Each path runs from the panel's root, one slash per level. Moving or renaming a node in the
// layout means changing each path that passes through it: goTracePart/goContentAward, for one, is
// the prefix of three more fields.
struct WorldBossTracePanelFields : Fields {
    Field<Node> goTopPart{this, "goTopPart"};
    Field<Label> txtLeftTime{this, "goTopPart/txtLeftTime"};
    Field<Node> goTracePart{this, "goTracePart"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Toggle> togBoss{this, "goTracePart/togBoss"};
    Field<Toggle> togDamage{this, "goTracePart/togDamage"};
    Field<Node> goContentBoss{this, "goTracePart/goContentBoss"};
    Field<Node> gridContentBoss{this, "goTracePart/goContentBoss/scContentBoss/gridContentBoss"};
    Field<Node> goLifeRender{this, "goTracePart/goContentBoss/scContentBoss/gridContentBoss/goLifeRender"};
    Field<Node> goContentAward{this, "goTracePart/goContentAward"};
    Field<Node> traKillItems{this, "goTracePart/goContentAward/traKillItems"};
    Field<Node> traRankItems{this, "goTracePart/goContentAward/traRankItems"};
    Field<Node> traOneItems{this, "goTracePart/goContentAward/traOneItems"};
    Field<Node> goContentDamage{this, "goTracePart/goContentDamage"};
    Field<Label> txtSeftRank{this, "goTracePart/goContentDamage/txtSeftRank"};
    Field<Label> txtSelfDamage{this, "goTracePart/goContentDamage/txtSelfDamage"};
    Field<Button> btnExit{this, "btnExit"};
    Field<Button> btnInspire{this, "btnInspire"};
    Field<Node> goBtnEffect{this, "btnInspire/goBtnEffect"};
    Field<Node> goInspireTip{this, "goInspireTip"};
    Field<Node> goTipMaskBg{this, "goInspireTip/goTipMaskBg"};
    Field<Button> btnTipClose{this, "goInspireTip/btnTipClose"};
    Field<Label> txtTipContent{this, "goInspireTip/txtTipContent"};
    Field<Button> btnTipInspire{this, "goInspireTip/btnTipInspire"};
    Field<Label> txtTipInspire{this, "goInspireTip/btnTipInspire/txtTipInspire"};
};
JADE_FIELDS(WorldBossTracePanelFields, "WorldBossTracePanel");

/// One row of the damage ranking.
class WorldTraceDamageRender final : public Object {
public:
    explicit WorldTraceDamageRender(const Ref<Node>& row, int rank);

    static std::string getTextColor(int rank);
    void Update();
    void RefreshDamage(int64_t value);
    // Needs goDamageRender to be set, since the call goes straight through it.
    void SetActive(bool shown) { goDamageRender->setActive(shown); }

    Ref<Node> goDamageRender;
    Ref<Label> txtRank, txtName, txtDamage;
    int rank = 0;
    std::string playerName;
    int64_t damage = 0;
};

/// One world boss's life in the trace's boss list.
class WorldTraceLifeRender final : public Object {
public:
    explicit WorldTraceLifeRender(const Ref<Node>& cell);

    void Update();
    void RefreshLife(int life);
    // Switches goLine alone, so a cell can stay visible without its line; SetActive switches the
    // whole cell.
    void SetLineActive(bool shown) { goLine->setActive(shown); }
    void SetActive(bool shown) { goLifeRender->setActive(shown); }
    Ref<WorldTraceLifeRender> Clone() const;

    Ref<Node> goLifeRender;
    Ref<Label> txtBossName, txtLevel;
    Ref<ProgressBar> pbLife;
    Ref<Node> goDied, goFight, goLine;
    int monsterType = 0;
    int level = 0;
    int curLife = 0;
    // Starts at 1 rather than 0, so with curLife at 0 the ratio of the two is defined, and 0,
    // before real values arrive.
    int maxLife = 1;
    bool isSurvice = false;
};

/// Inside a world-boss map: the fight's time left, the boss's rewards, the damage ranking, the way out and the
/// inspires that buy more damage.
class WorldBossTracePanel final : public TracePanelOf<WorldBossTracePanelFields> {
public:
    void ReDisplay() override { RefeshPanel(); }
    void RefreshLeftTime() override { UpdateTopLeftTime(); }

    void RefeshPanel();
    // A std::map is walked in ascending key order, whatever order the entries were inserted in.
    void UpdateContentDamagePart(const std::map<uint32_t, WorldBossRankInfo>& ranks);
    void UpdateSelfDamage(const BattleFieldInfoAction* mine);
    void UpdateTopLeftTime();
    void UpdateBtnInspire();
    void UpdateInspireTip(bool goOn);
    void onBtnInspireClick();
    void onBtnTipInspireClick();
    void onBtnExitClick();
    /// The boss list: a cell for each world boss, by monster type, drawn from the boss states. No screen of the
    /// client shows it; the scripts may.
    void initWorldTraceLifeRenders();
    void UpdateContentBossPart();
    // Returns a reference to the panel's own map, so it is valid only while the panel lives and
    // shows later changes; copy it to keep a snapshot.
    const std::map<int, Ref<WorldTraceLifeRender>>& lifeRenders() const { return _DictLifeRender; }

    const Ref<Row>& bossData() const { return _bossData; }
    bool isDamageTab() const;

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override;

    void onTab(const Ref<Toggle>& tab);
    void UpdateContentAwardPart();
    int inspireCount() const;
    bool isBossAlive() const;
    void onPlayerMoving();
    void leave();
    void stopWaitingForExit();

    Ref<Tabbar> mTabbar;
    Ref<WorldTraceLifeRender> mWorldTraceLifeRender;
    // One entry per monster type: two bosses of the same type would share a cell. Iteration goes
    // by ascending type, not by level or life.
    std::map<int, Ref<WorldTraceLifeRender>> _DictLifeRender;
    ItemSlots _ListKillItem, _ListOneItem, _ListRankItem;
    std::vector<Ref<WorldTraceDamageRender>> _arrDamageRenders;
    Ref<Row> _bossData;
    // Map coordinates of the exit, unsigned 16-bit: a value outside 0..65535 would wrap when
    // stored.
    uint16_t exitPosX = 0, exitPosY = 0;
    /// Owns the wait for the end of the run to the exit; dropping it ends the wait.
    Ref<Object> exitRun_;
};

}  // namespace jade
