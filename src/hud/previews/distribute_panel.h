#pragma once

#include "assets/textures/texture_slot.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

struct DistributeFields : Fields {
    /// All but the icon.
    Field<Node> card{this, "card"};
    Field<Label> txtTitle{this, "txtTitle"};
    Field<Label> txtDesc{this, "txtDesc"};
    Field<TextureWidget> texLightBg{this, "texLightBg"};
    Field<Node> icon{this, "icon"};
    Field<Sprite> iconSprite{this, "iconSprite"};
    Field<TextureWidget> iconTexture{this, "iconTexture"};
};
JADE_FIELDS(DistributeFields, "DistributePanel");

/// Announces a function that has opened: its gate row is the parameter. After three seconds, or a tap, the icon flies
/// to its place on the main screen, and only then do the features hear of the opening.
class DistributePanel final : public PanelOf<DistributeFields> {
    /// The reminder cards that slide in at the screen's top right would lie over its card, as over a result's; and
    /// the models of a dialog under it, the bag's hero that an experience pill raised, would stand over its icon.
    void init() override { isNeedAtlas = isResult = coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override;

    void showIcon(const std::string& iconID);
    void fly();
    void finish();

    Vec3 oriPosition_;
    Timer closeTimer_;
    /// It has run its course, rather than being closed from outside.
    bool isFinished_ = false;
};

}  // namespace jade
