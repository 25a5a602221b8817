#pragma once

#include "items/slot/item_render.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"

namespace jade {

class DuplicateTStarRender;
class ProfileImageNumRender;

struct GodTravelTraceFields : Fields {
    Field<Node> content{this, "content"};
    Field<Label> txtName{this, "content/txtName"};
    Field<Node> goTStar{this, "content/goTStar"};
    Field<ProgressBar> progressBar{this, "content/progressBar"};
    Field<Label> txtLeftTime{this, "content/txtLeftTime"};
    Field<Node> goFightPower{this, "content/goFightPower"};
    Field<Node> objAwardItems{this, "content/objAwardItems"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
};
JADE_FIELDS(GodTravelTraceFields, "GodTravelDuplicateTracePanel");

/// The trace inside a god-travel step: its name, the stars still in reach and the time until the next is lost, the
/// recommended fight power and the step's rewards.
class GodTravelDuplicateTracePanel final : public TracePanelOf<GodTravelTraceFields> {
public:
    static constexpr int HIDE_OFFSET = 400;
    static constexpr float ITEM_SCALE = 0.65f;

    void ReDisplay() override;
    void RefreshLeftTime() override;
    void UpdateDuplicateInfo();
    void UpdateLeftTime(const Ref<Row>& dungeon);
    void updateItemInfos(const Ref<Row>& step);

private:
    void onUIReady() override;
    void onOpened() override { UpdateDuplicateInfo(); }
    void onDisposed() override;

    Ref<DuplicateTStarRender> mTStarRender_;
    Ref<ProfileImageNumRender> mFightPowerRender_;
    ItemSlots _ListDropItem;
};

}  // namespace jade
