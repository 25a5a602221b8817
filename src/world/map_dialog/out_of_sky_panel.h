#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"
#include "world/map_dialog/out_of_sky_utils.h"

namespace jade {

struct OutOfSkyCaption : Fields {
    Field<Label> labelLayer{this, "imgLevelBg/labelLayer"};
    Field<Label> labelLevel{this, "imgLevelBg/labelLevel"};
    Field<Label> txtLevel{this, "imgLevelBg/txtLevel"};
};

struct OutOfSkyFields : Fields {
    Field<TextureWidget> bg{this, "bg"};
    FieldList<OutOfSkyCaption> captions{this, "layer{}", 1, OutOfSkyUtils::LAYER_COUNT};
    /// Each has a position tween, by which it bobs.
    FieldList<TextureWidget> btnLayers{this, "btnLayer{}", 1, OutOfSkyUtils::LAYER_COUNT};
};
JADE_FIELDS(OutOfSkyFields, "OutOfSkyPanel");

/// The heavens as floating isles: those that the hero may enter bob, the others are grey. A tap flies there.
class OutOfSkyPanel final : public PanelOf<OutOfSkyFields> {
public:
    static void flyToTarget(int layer);

private:
    void init() override { disposesOnClose = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }

    void updateLayer(int layer);
};

}  // namespace jade
