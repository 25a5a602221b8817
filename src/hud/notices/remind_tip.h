#pragma once

#include "hud/notices/notice_support.h"
#include "widgets/tween/tween.h"

namespace jade {

/// A small card that slides in from the screen's corner: the node "remindPart" of its layout, which has an alpha tween.
/// It is gone after its close.
class RemindTip : public YieldsToDialogs {
protected:
    /// Asks a script's veto; without one the tip may show.
    static bool isAllowedBy(const LuaHook& veto);

    /// A result's buttons stand where the tip slides in.
    void init() override { disposesOnClose = yieldsToResults = true; }
    void beforeUIReady() override;
    void onUncovered() override { playAnimation(); }

private:
    void playAnimation();

    Ref<Node> remindPart_;
    Vec3 remindPartInitPos_;
    Ref<Tween> slide_;
};

}  // namespace jade
