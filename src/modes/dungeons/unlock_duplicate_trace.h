#pragma once

#include "items/slot/item_render.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct UnLockDuplicateTraceFields : Fields {
    Field<Node> goTracePart{this, "goTracePart"};
    Field<Node> awardItems{this, "goTracePart/awardItems"};
    Field<Node> goTopPart{this, "goTopPart"};
    Field<Label> txtDuplciateName{this, "goTopPart/txtDuplciateName"};
    Field<Label> txtLeftTime{this, "goTopPart/txtLeftTime"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
};
JADE_FIELDS(UnLockDuplicateTraceFields, "UnLockDuplicateTrace");

/// The trace of an unlock dungeon: its name, the time left or, once cleared, the time until the exit, and its
/// rewards on a part that slides out of the way.
class UnLockDuplicateTrace final : public TracePanelOf<UnLockDuplicateTraceFields> {
public:
    static constexpr int HIDE_OFFSET = 460;

    /// Nothing changes between reports but the time.
    void ReDisplay() override {}
    void RefreshLeftTime() override;

private:
    void onUIReady() override;
    void onOpened() override;
    void onDisposed() override;
    void updateLeftTime();
    void updateExitTime();
    void updateItemInfos(const Ref<Row>& row);

    ItemSlots listAwardItems_;
};

}  // namespace jade
