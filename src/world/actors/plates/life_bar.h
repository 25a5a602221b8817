#pragma once

#include "widgets/controls/progress_bar.h"
#include "world/actors/plates/name_panel.h"

namespace jade {

/// The bar over an actor's head. The actor keeps it for good.
class LifeBar final : public ActorPlate {
public:
    /// Hidden, under `GameMain::GameActorUI`.
    static Ref<LifeBar> create();

    /// A `maxLife` of 0 leaves the bar as it is.
    void show(int life, int maxLife);
    /// From 0 to 1.
    float value() const;

private:
    Field<ProgressBar> uiProgressBar{this, "bar"};
};
JADE_FIELDS(LifeBar, "LifeBar");

}  // namespace jade
