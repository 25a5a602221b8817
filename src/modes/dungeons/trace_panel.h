#pragma once

#include "core/events/common_event.h"
#include "core/game_config.h"
#include "hud/panels/hud_panel.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/tween/tween.h"

namespace jade {

/// What the step-dungeon service asks of the panel that it shows in the fixed UI slot inside a dungeon.
class ITracePanel {
public:
    /// Redraws from the service's state.
    virtual void ReDisplay() = 0;
    /// Redraws the time shown.
    virtual void RefreshLeftTime() = 0;

protected:
    ~ITracePanel() = default;
};

/// A trace panel of the fixed UI slot at the left edge of the screen. It hides while a dialog is open, and its
/// content slides out of the way and back.
template <class F>
class TracePanelOf : public HudPanel<F>, public ITracePanel {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    /// From the left edge, in units of the UI scale; and how high up the upper half it stands: the task tracker's
    /// place.
    static constexpr float EDGE_GAP = 2;
    static constexpr float HEIGHT_ON_SCREEN = 0.235f;

protected:
    /// Built anew at each opening.
    void init() override {
        HudPanel<F>::init();
        this->disposesOnClose = true;
    }
    void beforeOnOpend() override {
        this->listenWhileOpen(CommonEvent::DIALOG_ONE_OPENED, [this] { this->SetActive(false); });
        this->listenWhileOpen(CommonEvent::DIALOG_ALL_CLOSED, [this] { this->SetActive(true); });
    }
    void delaySetPosition() override {
        this->placeAt(Pivot::Left, {EDGE_GAP * GameConfig::UI_SCALE.x + static_cast<float>(this->width / 2),
                                    screenEdge(Pivot::Top).y * HEIGHT_ON_SCREEN});
        if (UIMgr::HasDialogOpened()) this->SetActive(false);
    }
    void onClosed() override { this->SetActive(true); }

    /// Flips `isColl` and moves `part` out to `hidePos` or back to `showPos`; the two buttons trade places.
    void slide(const Ref<Node>& part, Vec3 showPos, Vec3 hidePos, const Ref<Node>& btnOpen, const Ref<Node>& btnClose) {
        isColl = !isColl;
        btnOpen->setActive(!isColl);
        btnClose->setActive(isColl);
        Tween::stopAll(part);
        Tween::move(part, isColl ? hidePos : showPos, SLIDE_SECONDS);
    }

    bool isColl = false;
};

}  // namespace jade
