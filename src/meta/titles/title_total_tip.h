/*
 * Declares a panel that shows the joint bonus of the titles: one struct pairs each widget with a
 * string name, JADE_FIELDS ties that set to "TitleTotalTip", and the panel class keeps references
 * to the renders it draws numbers and attributes with.
 */
#pragma once

#include "ui/controls/property_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

class ProfileImageNumRender;

struct TitleTotalTipFields : Fields {
    // The string is separate from the member and repeats its odd spelling, so renaming the member
    // alone leaves the name handed to Field as it was.
    Field<Button> btnCloe{this, "btnCloe"};
    Field<Label> txtFightPower{this, "txtFightPower"};
    Field<Label> txtTitleCount{this, "txtTitleCount"};
    Field<Node> norAttrs{this, "norAttrs"};
    Field<Node> specAttrs{this, "specAttrs"};
    Field<Node> goCloseHandler{this, "goCloseHandler"};
    Field<Node> objFightPower{this, "objFightPower"};
};
JADE_FIELDS(TitleTotalTipFields, "TitleTotalTip");

/// What all held titles grant together: fight power, count, and flat and percentage amounts of seven attributes.
class TitleTotalTip final : public PanelOf<TitleTotalTipFields>, public SingleUI<TitleTotalTip> {
private:
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    Ref<ProfileImageNumRender> mFightPowerRender;
    std::vector<Ref<PropertyRender>> _ListNorProperty;
    std::vector<Ref<PropertyRender>> _ListSpecProperty;
};

}  // namespace jade
