#pragma once

#include <array>
#include <vector>

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct ProfileDetailPropertyTipFields : Fields {
    Field<Node> property{this, "Panel/property"};
    Field<Node> objPropDescTip{this, "Panel/propDescTip"};
    Field<Label> txtPropTipContent{this, "Panel/propDescTip/txtContent"};
    Field<Button> btnClose{this, "Panel/title/btnClose"};
    Field<Node> mask{this, "Panel/mask"};
};
JADE_FIELDS(ProfileDetailPropertyTipFields, "ProfileDetailPropertyTip");

/// One row: an attribute's name and value, which tells the tip while a finger holds it.
class ProfileDetailPropertyTip_PropertyRender final : public Object {
public:
    using PressHandler = Callback<void(bool, int)>;

    ProfileDetailPropertyTip_PropertyRender(const Ref<Node>& row, int type, PressHandler pressHandler);
    void Update(int type, int64_t value);

    Ref<Node> displayObject;
    int propType = 0;
    int64_t propValue = 0;

private:
    Ref<Label> txtPropName;
    Ref<Label> txtPropValue;
    PressHandler pressHandler;
};

/// Seventeen special attributes of the hero or of another player, with a description while a row is held.
class ProfileDetailPropertyTip final : public PanelOf<ProfileDetailPropertyTipFields>,
                                       public SingleUI<ProfileDetailPropertyTip> {
public:
    static constexpr std::array<int, 17> rnumArr{27, 30, 26, 25, 36, 40, 28, 29, 34, 35, 38, 39, 31, 32, 69, 45, 46};
    /// The description stands this far left of the finger, in world units.
    static constexpr float POPUP_SHIFT = -0.1f;

    std::vector<Ref<ProfileDetailPropertyTip_PropertyRender>> ListPropRender;

    void onPressHandler(bool isPress, int propType);

private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onOpened() override;
};

}  // namespace jade
