#pragma once

#include "items/slot/item_render.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

class ProfileImageNumRender;

struct TreasureCaveTracePanelFields : Fields {
    Field<Node> goTracePart{this, "goTracePart"};
    Field<Label> txtLevel{this, "goTracePart/txtLevel"};
    Field<Node> goFightPower{this, "goTracePart/goFightPower"};
    Field<Node> goAwakeItem{this, "goTracePart/goAwakeItem"};
    Field<Label> txtLeftTime{this, "goTracePart/txtLeftTime"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
};
JADE_FIELDS(TreasureCaveTracePanelFields, "TreasureCaveTracePanel");

/// The trace inside a cave floor: the floor, its recommended fight power, its reward and the time left.
class TreasureCaveTracePanel final : public TracePanelOf<TreasureCaveTracePanelFields> {
public:
    static constexpr int HIDE_OFFSET = 460;
    static constexpr float ITEM_SCALE = 0.65f;

    void ReDisplay() override;
    void RefreshLeftTime() override;
    void UpdateTracePanel();
    /// The countdown to the exit, in milliseconds.
    void updateExitTime(double exitTime);

private:
    void onUIReady() override;
    void onOpened() override { UpdateTracePanel(); }
    void onDisposed() override;

    Ref<ProfileImageNumRender> mFightPowerRender_;
    ItemSlots item_;
};

}  // namespace jade
