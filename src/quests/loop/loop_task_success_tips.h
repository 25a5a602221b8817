#pragma once

#include "items/slot/item_render.h"
#include "ui/controls/count_down.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"

namespace jade {

class LoopTaskLogic;

struct LoopTaskSuccessTipsFields : Fields {
    Field<Label> txtTaskName{this, "txtTaskName"};
    Field<Label> txtLoopNum{this, "txtLoopNum"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Toggle> toggleNotice{this, "toggleNotice"};
    Field<Node> awardList{this, "awardList"};
    Field<Node> maskBg{this, "maskBg"};
};
JADE_FIELDS(LoopTaskSuccessTipsFields, "LoopTaskSuccessTips");

/// Shows for five seconds what a completed loop has paid.
class LoopTaskSuccessTips final : public PanelOf<LoopTaskSuccessTipsFields>, public SingleUI<LoopTaskSuccessTips> {
public:
    /// Does nothing under a dialog. `onClose` is told whether the player has ticked "no more of these".
    void Show(const Ref<LoopTaskLogic>& chain, int loopNum, Callback<void(bool)> onClose);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onDisposed() override { awardItem_.clear(); }

    void countdownClose();
    void onClickClose();

    Handle<LoopTaskLogic> chain_;
    int loopNum_ = 0;
    Callback<void(bool)> onClickCloseCallback_;
    CountDown countDown_;
    ItemSlots awardItem_;
};

}  // namespace jade
