#pragma once

#include "startup/loading/update_box_fields.h"
#include "widgets/texture_widget.h"

namespace jade {

/// The first screen, from the app package: a picture, the name of the step in hand or of its failure, and the box that
/// offers a new version of the app.
class FirstLoadPanel final : public Fields {
public:
    /// For a tap anywhere but on the box.
    Action onClickBgHandler;

    const std::string& tipsContent() const;
    void SetTipsContent(std::string_view content);
    /// The edition under store review shows no steps.
    void SetProgressVisible();
    void ShowUpdateAppMessageBox(const Callback<void(const bool&)>& onConfirmUpdateHandler);

private:
    void onBound() override;

    Field<Label> txtProgress_{this, "txtProgress"};
    Field<Node> collider_{this, "collider"};
    Field<TextureWidget> textureBg_{this, "textureBg"};
    Field<UpdateBoxFields> box_{this, "goMessageBox"};
};

}  // namespace jade
