#pragma once

#include "items/slot/item_render.h"
#include "ui/controls/count_down.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/panel.h"

namespace jade {

class RoleNPC;

struct NPCDialogFields : Fields {
    Field<Panel> panel{this, "npcPanel/Panel"};
    /// Slides in beside the model, which goes from one of the two anchors to the other.
    Field<Node> modelPos{this, "modelPos"};
    Field<Node> modelShowPos{this, "modelShowPos"};
    Field<Node> modelHidePos{this, "modelHidePos"};
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtMsg{this, "txtMsg"};
    Field<Label> txtNotice{this, "txtNotice"};
    Field<Label> txtButton{this, "txtButton"};
    Field<Button> btnCommit{this, "btnCommit"};
    Field<Node> items{this, "items"};
};
JADE_FIELDS(NPCDialogFields, "NPCDialog");

/// What `NPCLogic` has last heard: an NPC who offers a task or takes it back. It answers by itself after a countdown.
class NPCDialog final : public DialogOf<NPCDialogFields> {
public:
    NPCDialog();
    ~NPCDialog() override;

    /// Every close also leaves the stack, so that a stale offer never comes back from under another dialog.
    void Close() override;
    void CloseNPCDialog();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void showRewards(const Ref<Row>& task);
    void yieldTo(const Ref<CoreUI>& other) const;
    void initModel();
    void onModelLoaded();
    void btnCountDown();
    void answer();

    uint64_t npcID_ = 0;
    uint64_t taskID_ = 0;
    uint32_t opid_ = 0;
    CountDown countDown_;
    bool isNormalClose_ = false;

    ItemSlots rewards_;
    Ref<RoleNPC> npcModel_;
    Vec3 showPos_{0};
};

}  // namespace jade
