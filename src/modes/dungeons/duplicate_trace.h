#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "items/slot/item_render.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"

namespace jade {

class BossHeadRender;

struct DuplicateTraceFields : Fields {
    Field<Node> content{this, "content"};
    Field<Label> txtName{this, "content/txtName"};
    Field<Node> objBossHeadPart{this, "content/objBossHeadPart"};
    Field<Node> killCountPart{this, "content/contentBg/killCountPart"};
    Field<Label> txtTotalKillCount{this, "content/contentBg/killCountPart/txtTotalKillCount"};
    Field<ProgressBar> progressKillCount{this, "content/contentBg/killCountPart/progressKillCount"};
    Field<ProgressBar> progressBar{this, "content/progressBar"};
    Field<Label> txtLeftTime{this, "content/txtLeftTime"};
    Field<Node> objAwardItems{this, "content/objAwardItems"};
    Field<Node> goFightPower{this, "content/goFightPower"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Node> goTopTip{this, "TopTip"};
    Field<Label> txtTopTip{this, "TopTip/txtTip"};
};
JADE_FIELDS(DuplicateTraceFields, "DuplicateTrace");

/// The trace of the hall's dungeons: the name, the bosses with a mark once they fall, in the money dungeon the kills
/// still needed, the time left to keep the star rating, the rewards and, once cleared, the countdown to the exit.
class DuplicateTrace final : public TracePanelOf<DuplicateTraceFields> {
public:
    /// How far the content slides out.
    static constexpr int HIDE_OFFSET = 400;

    void ReDisplay() override;
    void RefreshLeftTime() override;

private:
    void onUIReady() override;
    void onOpened() override;
    void onDisposed() override;
    /// A teammate waits for the leader to start the step.
    void checkLeaderIn();

    void UpdateDuplicateInfo();
    void UpdateBossInfo(const Ref<Row>& row);
    void UpdateKilledCount();
    int64_t killedSoFar() const;
    void UpdateLeftTime(const Ref<Row>& row);
    void updateItemInfos(const Ref<Row>& row);

    static constexpr int WAIT_LEADER_CHECK_MS = 200;
    Timer waitLeader_;
    std::vector<Ref<BossHeadRender>> listBossHead_;
    ItemSlots listDropItem_;
    bool isShowBossHead_ = false;
};

}  // namespace jade
