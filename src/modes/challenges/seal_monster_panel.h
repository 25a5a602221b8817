/*
 * Declares three views of the seal-monster hunt and the texts they show: a page of the dungeon
 * hall, a map list laid over that page, and a trace for use inside a seal dungeon. The page holds
 * the map list through a Ref, so the list lives at least as long as the page keeps it. The list
 * and its rows are plain objects, not panels: each wraps a node passed to its constructor and is
 * shown or hidden through that node's active state. The trace panel is independent of the other
 * two and keeps its own countdown and timer.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/time/timer_mgr.h"
#include "items/slot/item_render.h"
#include "modes/dungeons/trace_panel.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

namespace SealMonsterStrings {
// The entries have no names, so their position is their only key: inserting one in the middle
// shifts all that follow. Entries 6 and 7 (bosses left) and 8 and 9 (monsters left) are pairs that
// differ only in the colour of the number. Entry 4 takes two values, {0} and {1}. The size must
// follow the list, since a larger one would leave empty texts at the end.
inline constexpr std::array<std::string_view, 13> SEAL_MONSTER_STRINGS = {
    "是否进入封妖副本？\n需要[00ff00]2人以上组队[-]可进行挑战",
    "只有队长才能申请挑战！",
    "需要组队方可申请挑战！",
    "需要2人以上组队可进行挑战！",
    "队友[01FF00]{0}[-]不足{1}级，无法参与挑战！",
    "队友[01FF00]{0}[-]不在当前地图，无法进入副本。",
    "[bdd6ea]妖王剩余：[-][6bff1b]{0}个[-]",
    "[bdd6ea]妖王剩余：[-][f53914]{0}个[-]",
    "[bdd6ea]妖兽剩余：[-][6bff1b]{0}个[-]",
    "[bdd6ea]妖兽剩余：[-][f53914]{0}个[-]",
    "[bdd6ea]距离下次刷新时间：[-][6bff1b]{0}[-]",
    "当前地图妖王和妖兽都已被降服",
    "[bdd6ea]距离下次刷新时间：[-][6bff1b]{0}[-]"};
// Only the number goes into {0}; the unit is already in the text, so 10 reads as "10s离开".
inline constexpr std::string_view LEAVE_COUNT_DOWN = "[BDD6EA]倒计时: [FF0000]{0}[-]s离开";
inline constexpr std::string_view TRACE_LEFT_TIME = "[bdd6ea]剩余时间：[-][72f256]{0}[-]";
}  // namespace SealMonsterStrings

/// One map of the list: its name, the bosses and monsters left, and the way there.
class InfoRender final : public Object {
public:
    explicit InfoRender(const Ref<Node>& displayObject);

    int mapID = 0;
    const Ref<Node>& displayObject() const { return displayObject_; }
    // Dereferences the node unchecked, so a row must be built with one.
    void SetActive(bool active) { displayObject_->setActive(active); }
    Ref<InfoRender> Clone() const;
    void Update(int mapID);

private:
    void onBtnGoClick();

    Ref<Node> displayObject_;
    Ref<Label> txtMapName_, txtLeftBoss_, txtLeftMonster_;
    Ref<Button> btnGo_;
};

/// The list of the field maps with seal monsters, over the seal-monster panel, with the time to the next refresh.
class SealMonsterInfosPanel final : public Object {
public:
    static constexpr int SPECAIL_OPEN_SERVER_DAY = 3;
    static constexpr int REFRESH_LOCK = 3000;
    // Milliseconds, whereas _leftSec counts seconds.
    static constexpr int TICK = 1000;
    static constexpr int VISIBLE_ROWS = 3;
    // Each is one second short of the full span: 30 * 60 - 1 = 1799 and 60 * 60 - 1 = 3599.
    static constexpr int HALF_HOUR_SECONDS = 1799, HOUR_SECONDS = 3599;

    explicit SealMonsterInfosPanel(const Ref<Node>& displayObject);

    // Reads the node's own state, so no separate flag can drift from what is shown.
    bool isOpened() const { return displayObject_->activeSelf(); }
    void Open();
    void Close();
    void UpdateInfosPanel();
    int leftSec() const { return _leftSec; }

private:
    void onBtnRefreshClick();
    void setNextRefreshTime();
    void onNextRefreshTimer();
    static bool checkOpenServerSpecial();

    Ref<Node> displayObject_;
    Ref<Label> txtRefreshTime_;
    Ref<ScrollView> scrollView_;
    Ref<Grid> grid_;
    Ref<InfoRender> _InfoRender;
    Vec3 _oriSCPosition{};
    std::vector<Ref<InfoRender>> _ListInfoRender;
    Timer _refreshTimer, _nextRefreshTimer;
    int _leftSec = 0;
};

struct SealMonsterPanelFields : Fields {
    Field<Grid> awardItems{this, "page/awardItems"};
    Field<Button> btnTeam{this, "page/btnTeam"};
    Field<TextureWidget> texPicture{this, "page/texPicture"};
    Field<Node> sealMonInfosPanel{this, "sealMonInfosPanel"};
};
JADE_FIELDS(SealMonsterPanelFields, "SealMonsterPanel");

/// The seal-monster hunt's page of the dungeon hall: what its dungeons give, and the way to the map list.
class SealMonsterPanel final : public PanelOf<SealMonsterPanelFields> {
public:
    static constexpr auto PICTURE = "duplicatechallenge/fy_tp";
    static constexpr int AWARD_SLOTS = 4;
    static constexpr float AWARD_SCALE = 0.8f;

    void UpdateSealMonInfosPanel();
    const Ref<SealMonsterInfosPanel>& infosPanel() const { return mInfosPanel; }

private:
    void onUIReady() override;
    void onOpened() override;
    /// Beside the hall's column of team dungeons.
    void delaySetPosition() override { setPosition(180, 0); }
    void onClosed() override;
    void initRenders();

    ItemSlots awardItemRenders;
    Ref<SealMonsterInfosPanel> mInfosPanel;
};

struct SealMonsterTracePanelFields : Fields {
    // Holds the awards and the time label, while both buttons sit outside it, so moving or hiding
    // this node leaves the buttons in place.
    Field<Node> goTracePart{this, "goTracePart"};
    Field<Node> awardItems{this, "goTracePart/awardItems"};
    Field<Label> txtLeftTime{this, "goTracePart/txtLeftTime"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
};
JADE_FIELDS(SealMonsterTracePanelFields, "SealMonsterTracePanel");

/// A seal dungeon's own trace: its awards and five minutes, then ten seconds to leaving. Opened with the award item
/// ids.
class SealMonsterTracePanel final : public TracePanelOf<SealMonsterTracePanelFields> {
public:
    // Seconds, as is LEAVE_TIME; at one TICK of 1000 ms per second, 300 takes 300 ticks.
    static constexpr int64_t SEAL_MONSTER_LEFT_TIME = 300;
    static constexpr int64_t LEAVE_TIME = 10;
    static constexpr int HIDE_OFFSET = 400;
    static constexpr int TICK = 1000;

    // CommonStepDuplicateLogic::updateTracePanel calls this on a trace it already holds; the empty
    // body leaves a running countdown untouched.
    void ReDisplay() override {}
    void RefreshLeftTime() override {}
    void Clear();
    int64_t leftTime = 0;

private:
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;
    void onDisposed() override { itemRenders.clear(); }
    void onLeftTime();
    void onLeaveTime();

    ItemSlots itemRenders;
    Timer timerID;
};

}  // namespace jade
