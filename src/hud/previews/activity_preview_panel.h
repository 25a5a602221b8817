#pragma once

#include "hud/previews/preview_model.h"
#include "ui/framework/core_ui.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class HallowsDresser;
class RollNumberPanel;
enum class TEXTURE_TYPE;

struct ActivityPreviewPanelField : Fields {
    Field<Node> panel{this, "panel"};
    Field<Node> objectFightPower{this, "rollNums"};
    Field<Node> btnShare{this, "btnShare"};
    Field<Node> btnClose{this, "btnClose"};
    Field<Label> txtCloseBtn{this, "btnClose/Label"};
    Field<Label> txtShareTips{this, "txtShareTips"};
    Field<Node> screenShortBg{this, "screenShortBg"};
    Field<Node> texModelbgPart{this, "texModelbgPart"};
    Field<TextureWidget> texModelName{this, "texModelName"};
    // Where the models stand
    Field<Node> godweaponModelRootPoint{this, "godweaponModelRootPoint"};
    Field<Node> traMountModelPos{this, "traMountModelPos"};
    Field<Node> traWingModelPos{this, "traWingModelPos"};
    Field<Node> hallowsModelPos{this, "hallowsModelPos"};
    Field<Node> traPetPos{this, "traPetPos"};
    Field<Node> dressModelPos{this, "dressModelPos"};
};
JADE_FIELDS(ActivityPreviewPanelField, "ActivityPreviewPanel");

/// Presents what the hero has just gained: its model, its name and its fight power. It gives way to any dialog.
class ActivityPreviewPanel final : public PanelOf<ActivityPreviewPanelField>, public SingleUI<ActivityPreviewPanel> {
public:
    enum TYPE : int { GOD_WEAPON = 1, RIDE, WING, HALLOWS, PET, FASHION_DRESS };

    /// Nothing while a preview is open already, and in the review build.
    static void Show(int kind, int id, int64_t fightPower);

    /// Clears the screen of all but the model, its name and its power, for a picture; and brings the rest back.
    void ActivityScreenShortPanel(bool isOn);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { model_.place(); }
    void onClosed() override;

    void updateInfo(int kind, int id, int64_t fightPower);
    void showModel(int kind, int id);
    void showDress(int id);
    void showName(const Ref<Row>& row, const std::string& folder, TEXTURE_TYPE type);
    void centreFightPower();
    void onShare();

    PreviewModel model_;
    Ref<HallowsDresser> hallowsDresser_;
    Ref<RollNumberPanel> fightPowerRender_;
    /// The row of the prize for sharing; -1 for none.
    int serverId_ = -1;
    bool isFirstMount_ = false;
    bool hasDialogMask_ = false;
};

}  // namespace jade
