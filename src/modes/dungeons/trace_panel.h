#pragma once

#include "core/events/common_event.h"
#include "core/game_config.h"
#include "hud/panels/hud_panel.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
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

/// How many stars a step still earns as its time runs, and how much is left of that star's span: three within its
/// "star3secs", two within its "star2secs", one after. All times in one unit.
struct StarTime {
    int stars = 1;
    double left = 0;
    /// The star's whole span; 0 where there is none to measure a bar by, as in an unrated step.
    double span = 0;

    static StarTime of(double total, double star3, double star2, double timeLeft) {
        const double elapsed = total - timeLeft;
        if (elapsed <= star3) return {3, star3 - elapsed, star3};
        if (elapsed <= star2) return {2, star2 - elapsed, star2 - star3};
        return {1, timeLeft, total - star2};
    }
};

/// Closes the tips opened from the panel's own slots, a reward's among them.
void closeTheTipsOfItsSlots(const Node& panel);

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

    /// Slides the content out of the way, or back; the two buttons trade places.
    void onClickColl() {
        if (!slidingPart_) return;
        isColl = !isColl;
        openButton_->setActive(!isColl);
        closeButton_->setActive(isColl);
        Tween::stopAll(slidingPart_);
        Tween::move(slidingPart_, isColl ? mHidePos : mShowPos, SLIDE_SECONDS);
    }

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
    /// Takes the content's place as where it shows.
    void delaySetPosition() override {
        this->placeAt(Pivot::Left, {EDGE_GAP * GameConfig::UI_SCALE.x + static_cast<float>(this->width / 2),
                                    screenEdge(Pivot::Top).y * HEIGHT_ON_SCREEN});
        if (UIMgr::HasDialogOpened()) this->SetActive(false);
        if (!slidingPart_) return;
        mShowPos = slidingPart_->localPosition();
        mHidePos = {mShowPos.x - slideOffset_, mShowPos.y, mShowPos.z};
    }
    /// The tip of a reward shown here goes with it: the panel goes at the exit, by itself when the run ends, and the
    /// tip would stand alone over the main screen.
    void onClosed() override {
        this->SetActive(true);
        if (this->displayObject) closeTheTipsOfItsSlots(*this->displayObject);
    }

    /// In `onUIReady`: `open`, shown while the content is, slides `part` `offset` to the left, and `close` back.
    void slidesAway(const Ref<Node>& part, const Ref<Node>& open, const Ref<Node>& close, float offset) {
        slidingPart_ = part;
        openButton_ = open;
        closeButton_ = close;
        slideOffset_ = offset;
        for (const Ref<Node>& node : {open, close}) {
            if (const Ref<Button> button = node->get<Button>()) {
                button->onClick.connect(this, &TracePanelOf::onClickColl);
            } else {
                PointerListener::of(node)->onClick.connect(this, &TracePanelOf::onClickColl);
            }
        }
        open->setActive(true);
        close->setActive(false);
    }

    bool isColl = false;
    /// The content's local place in view and slid away; zero until the panel is placed.
    Vec3 mShowPos{}, mHidePos{};

private:
    Ref<Node> slidingPart_, openButton_, closeButton_;
    float slideOffset_ = 0;
};

}  // namespace jade
