/*
 * Binds the nodes of the pet card by path and declares the HUD panel that drives them. Its state
 * is small: the pet type taken from the opening data, the preview model, and a flag that guards
 * disposal.
 */
#pragma once

#include <vector>

#include "assets/textures/texture_slot.h"
#include "hud/panels/hud_panel.h"
#include "hud/previews/preview_model.h"
#include "ui/controls/property_render.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class ProfileImageNumRender;

struct GodTravelRemindTipsFields : Fields {
    Field<TextureWidget> petHeadIconBg{this, "petHeadIconBg"};
    Field<TextureWidget> petHeadIcon{this, "petHeadIconBg/petHeadIcon"};
    Field<Label> txtPetName{this, "txtPetName"};
    Field<Node> fightPower{this, "fightPower"};
    Field<Node> attribPart{this, "attribPart"};
    Field<TextureWidget> skillIcon{this, "skill/skillIcon"};
    Field<Label> txtSkillName{this, "skill/txtSkillName"};
    Field<Label> txtSkillDesc{this, "skill/txtSkillDesc"};
    Field<Label> txtGodTraLevel{this, "txtGodTraLevel"};
    Field<Node> btnShowPet{this, "btnShowPet"};
    Field<Node> btnOpenGodTravelPanel{this, "btnOpenGodTravelPanel"};
    Field<Node> petShowPart{this, "petShowPart"};
    // The closing area, background, model anchor and hide button all sit under petShowPart, so
    // switching that node off takes them away together.
    Field<Node> closeHandler{this, "petShowPart/closeHandler"};
    Field<TextureWidget> texModelBg{this, "petShowPart/texModelBg"};
    Field<Node> modPos{this, "petShowPart/modPos"};
    Field<Button> btnHidePet{this, "petShowPart/btnHidePet"};
};
JADE_FIELDS(GodTravelRemindTipsFields, "GodTravelRemindTips");

/// Beside the map, the pet that god travel gives at nine passed steps: its head, name, fight power, attributes and
/// first skill, the hero's progress, its model on demand, and the way into god travel.
class GodTravelRemindTips final : public HudPanel<GodTravelRemindTipsFields>, public SingleUI<GodTravelRemindTips> {
public:
    static constexpr float MODEL_SCALE = 0.7f;
    static constexpr auto HEAD_BG = "zjm_sj_bg";
    // A prefix, completed with the pet row's "rid": a rid of 12 gives "mainui/godTravelIcon/12".
    static constexpr auto HEAD_ICON = "mainui/godTravelIcon/";
    static constexpr auto MODEL_BG = "preview_model_bg";

    // Stays 0 until the panel is opened with data.
    int petType = 0;
    // Asks the preview itself, so there is no separate flag to keep in step when the model is
    // released.
    bool hasModel() const { return static_cast<bool>(_pet.entity()); }

    void Close() override;
    void Dispose() override;

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void refreshPetShowData();
    void refreshModel(int type);
    void onShowPet();
    void onHidePet();
    void onOpenPanel();
    void releaseModel();

    PreviewModel _pet;
    // In the order of attribPart's children; the index selects the property shown.
    std::vector<Ref<PropertyRender>> _ListPropertyRenders;
    Ref<ProfileImageNumRender> mFightPower;
    // True from onUIReady until Dispose.
    bool isFirstOpen = false;
};

}  // namespace jade
