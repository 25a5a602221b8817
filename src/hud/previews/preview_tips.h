/*
 * Declares two windows about a function to come: a dialog that draws itself from a gate row, and a
 * panel that sets only its background pictures and its ways to close. The dialog holds its own
 * model, which is shown at opening, placed again once the dialog has its position, and released at
 * closing.
 */
#pragma once

#include "hud/previews/preview_model.h"
#include "ui/framework/dialog_base.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

struct DistributePreviewTipsFields : Fields {
    Field<Label> txtTitle{this, "txtTitle"};
    Field<Label> txtContent{this, "txtContent"};
    Field<Node> btnClose{this, "btnClose"};
    // The spot over which the model stands.
    Field<Node> modelPos{this, "modelPos"};
    Field<TextureWidget> texModelBg{this, "texModelBg"};
    /// In the place of a model.
    Field<Node> icon{this, "icon"};
    // The row's icon is shown through this sprite or the texture below; only the texture is
    // cleared at closing.
    Field<Sprite> iconSprite{this, "iconSprite"};
    Field<TextureWidget> iconTexture{this, "iconTexture"};
};
JADE_FIELDS(DistributePreviewTipsFields, "DistributePreviewTips");

/// What a goal will bring. The parameter is its gate row.
class DistributePreviewTips final : public DialogOf<DistributePreviewTipsFields> {
    void onUIReady() override;
    void onOpened() override;
    // The model is no child of the dialog and does not move along with it.
    void delaySetPosition() override { model_.place(); }
    void onClosed() override;

    PreviewModel model_;
};

struct DistributePredictTipsField : Fields {
    // The code of the panel leaves this label, the next one and `modelPos` untouched.
    Field<Label> functionName{this, "functionName"};
    Field<Label> functionDesc{this, "functionDesc"};
    Field<Node> btnClose{this, "btnClose"};
    Field<TextureWidget> textureBg{this, "textureBg"};
    Field<TextureWidget> textureDz{this, "textureDz"};
    Field<Node> modelPos{this, "modelPos"};
    // Closes the panel at a tap, like `btnClose`.
    Field<Node> maskPanel{this, "maskPanel"};
};
JADE_FIELDS(DistributePredictTipsField, "distributePredictTips");

/// An empty stage for a function's forecast, which scripts open and fill.
class DistributePredictTips final : public PanelOf<DistributePredictTipsField>, public SingleUI<DistributePredictTips> {
    void onUIReady() override;
    void onOpened() override;
};

}  // namespace jade
