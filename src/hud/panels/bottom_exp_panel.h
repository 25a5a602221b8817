#pragma once

#include "hud/panels/hud_panel.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/label.h"

namespace jade {

struct BottomExpPanelFields : Fields {
    Field<Widget> infoPart{this, "infoPart"};
    Field<ProgressBar> pbDianchi{this, "pbDianchi"};
    Field<Label> txtTime{this, "txtTime"};
    Field<Widget> expPart{this, "expPart"};
    Field<ProgressBar> pbExp{this, "pbExp"};
    /// One for each tenth of the bar.
    FieldList<Node> ExpMasks{this, "expMasks"};
    Field<Label> curAndTotalExp{this, "curAndTotalExp"};
};
JADE_FIELDS(BottomExpPanelFields, "BottomExpPanel");

/// The experience bar along the bottom edge, with the server's clock and the battery.
class BottomExpPanel final : public HudPanel<BottomExpPanelFields> {
public:
    /// The seconds that it takes to fill the whole bar.
    static constexpr float NEED_TIME = 2;

    /// Runs the bar to the hero's experience; after a level-up, by way of its end.
    void UpdateAddExp();
    void onServerTimer();

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    /// The bar runs from one side of the screen to the other, in ten marked parts.
    void spanTheScreen();

    void showBattery();
    void fillTo(float value, float seconds, Action onFilled);
    void onTweenMoveMax();
    void fillToCurrent();
    void updateExpMask();

    Handle<Tween> filling_;
};

}  // namespace jade
