/*
 * Declares the trace panel of the battlefield map and the row object it keeps for a boss. The
 * fields struct ties paths in the panel's node tree to typed members. The panel owns the rows in a
 * vector, and both of its redisplay hooks end in RefreshBossTime, so neither passes through
 * initBossInfoRenders.
 */
#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"

namespace jade {

class BattleFieldBossList;
class Row;

struct BattleFieldTracePanelFields : Fields {
    Field<Node> btnOpen{this, "Panel/btnOpen"};
    Field<Node> btnClose{this, "Panel/btnClose"};
    Field<Node> tracePanel{this, "Panel/tracePanel"};
    Field<Node> bossRenderObj{this, "Panel/tracePanel/list/grid/bossRenderObj"};
    Field<Node> bubble{this, "Panel/bubble"};
    Field<Node> btnMap{this, "Panel/tracePanel/btnMap"};
    // Same path as grid below: this one gives the node itself, the other the Grid control on it. A
    // change of the path has to be made in both.
    Field<Node> scrollView{this, "Panel/tracePanel/list/grid"};
    Field<Grid> grid{this, "Panel/tracePanel/list/grid"};
    Field<Label> txtXianqi{this, "Panel/tracePanel/txtXianqi"};
};
JADE_FIELDS(BattleFieldTracePanelFields, "BattleFieldTracePanel");

/// One boss of the trace: name, level and refresh countdown; a tap walks the hero to it and fights it.
class BattleFieldBossInfoRender final : public Object {
public:
    Ref<Node> displayObject;
    bool isAlive = true;
    std::map<std::string, int32_t> bossInfo;
    Ref<Label> txtBossName, txtBossLevel, txtBossTime;
    Ref<Row> monsterData;
    Ref<Node> goLight;

    void setDisplayObject(const Ref<Node>& value);
    // Takes the boss as named whole numbers, while RefreshBossTime on its own is enough when only
    // the countdown moves.
    void Update(const std::map<std::string, int32_t>& info);
    /// In seconds.
    void RefreshBossTime(int64_t leftTime);
    void onClickBoss();
    void onRenderPress(bool state);
};

/// On the battlefield map: the bosses, the protective qi and, once the qi is used up, the countdown to leaving.
class BattleFieldTracePanel final : public TracePanelOf<BattleFieldTracePanelFields> {
public:
    static constexpr float HIDE_OFFSET = 400;
    // One second in milliseconds, whereas a row's RefreshBossTime counts in seconds.
    static constexpr int EXIT_TICK_MS = 1000;

    void ReDisplay() override { RefreshBossTime(); }
    void RefreshLeftTime() override { RefreshBossTime(); }

    void RefreshXianqi(int32_t xianqiValue);
    void RefreshBossTime();
    void closeBubble();
    void hideBubble() { closeBubble(); }

    // Hands out the panel's own vector by reference, so it must not be kept across a rebuild of
    // the rows.
    const std::vector<Ref<BattleFieldBossInfoRender>>& rows() const { return bossInfoRenders; }
    bool exiting() const { return isOver; }

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void initBossInfoRenders();
    void autoExit();

    std::vector<Ref<BattleFieldBossInfoRender>> bossInfoRenders;
    Ref<BattleFieldBossList> bossInfo;
    bool isOver = false;
    Timer bubbleTimerID;
    Timer exitTimerID;
    int32_t xianqi = 0;
    int32_t exitTime = 0;
    Ref<Node> goTopTip;
    Ref<Label> txtTopTip;
};

}  // namespace jade
