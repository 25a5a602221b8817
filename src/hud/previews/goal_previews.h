#pragma once

#include "hud/panels/hud_panel.h"
#include "hud/previews/preview_model.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

// The next function that the hero can look forward to, beside the head panel. The parameter is its gate row.

namespace jade {

namespace DistributePredictStrings {

/// When the function opens; empty for a rule that has no text.
std::string openCondition(const Ref<Row>& gateRow);

}  // namespace DistributePredictStrings

struct DistributeIconPreviewPanelField : Fields {
    Field<Sprite> iconSprite{this, "iconSprite"};
    Field<TextureWidget> iconTexture{this, "iconTexture"};
    Field<Label> txtNameLabel{this, "txtNameLabel"};
    Field<Label> txtOpenCondition{this, "txtOpenCondition"};
};
JADE_FIELDS(DistributeIconPreviewPanelField, "distributeIconPreViewPanel");

class DistributeIconPreviewPanel final : public HudPanel<DistributeIconPreviewPanelField> {
public:
    using Handler = Callback<void(const Ref<Row>&)>;

    /// Redraws it from `data`. A handler is kept, and runs at each tap from then on.
    void SetData(Handler onClickHandler = {});

private:
    void onUIReady() override;
    void onOpened() override { SetData(); }
    void delaySetPosition() override;
    void onClosed() override;

    Handler onClickHandler_;
};

struct DistributeModelPreviewPanelField : Fields {
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtOpenCondition{this, "txtOpenCondition"};
    Field<Node> modleSpot{this, "modleSpot"};
};
JADE_FIELDS(DistributeModelPreviewPanelField, "distributepreview");

class DistributeModelPreviewPanel final : public HudPanel<DistributeModelPreviewPanelField> {
public:
    /// Redraws it from `data`.
    void SetData();

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override { model_.release(); }
    void showModel();

    PreviewModel model_;
    Handle<DialogSlide> slide_;
    /// The row whose model stands there.
    Ref<Row> shown_;
};

}  // namespace jade
