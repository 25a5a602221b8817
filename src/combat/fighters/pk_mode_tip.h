/*
 * Binds a PK mode picker to its layout and declares the panel that runs it. The panel exists once
 * and works on a list of rows, each pairing a button with a background, a name and a description.
 * A row carries its own mode number, so a row and its mode stay together.
 */
#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

struct PKModeBtnRender : Fields {
    Field<Button> button{this, ""};
    Field<Sprite> pkModeBg{this, "itembg"};
    Field<Label> txtPKModeName{this, "pkModeName/txtName"};
    Field<Label> txtPKDesc{this, "txtDesc"};

    // Real modes start at 1, so 0 marks a row that has no mode yet.
    uint32_t pkMode = 0;

    void setContentColor(bool isSelected);
};

struct PKModeTipFields : Fields {
    static constexpr int PK_MODE_COUNT = 7;

    Field<Node> bgMask{this, "Panel/bgMask"};
    Field<Sprite> bg{this, "Panel/bg"};
    Field<Button> btnQuestion{this, "Panel/bg/btnQuestion"};
    Field<Grid> table{this, "Panel/bg/bg2/sortUse"};
    /// From mode 1.
    FieldList<PKModeBtnRender> modes{this, "btnPKMode{}", 0, PK_MODE_COUNT - 1};
};
JADE_FIELDS(PKModeTipFields, "PKModeTip");

/// Offers the PK modes that the map allows. Open it with the hero's present mode.
class PKModeTip final : public PanelOf<PKModeTipFields>, public SingleUI<PKModeTip> {
private:
    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;

    void showAllowedModes();
    void onBtnSelectPKModeClick(uint32_t mode);
};

}  // namespace jade
