/*
 * Binds the nodes of the autoFightSetPanel view to typed fields and declares the panel that works
 * on them. The fields are found by the names given here, and JADE_FIELDS ties the struct to the
 * view. Closing the panel runs SaveData, which other code may also call while the page is open.
 */
#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/toggle.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

struct AutoFightSetPanelField : Fields {
    FieldList<Toggle> toggleSkills{this, "toggleSkill{}", 0, 7};
    Field<Toggle> toggleAutoPickup{this, "toggleAutoPickup"};
    // The names follow no pattern, so they are spelled out. Inside the list a toggle is known by
    // its position alone: adding or moving a name shifts the indices after it.
    FieldList<Toggle> pickupKinds{this,
                                  {"toggleGreenEquip", "toggleBoxBlueEquip", "togglePurpleEquip", "toggleOrange",
                                   "toggleProps", "toggleDrug", "toggleMoney"}};
    FieldList<Toggle> others{this, {"toggleAutoBuyDrug", "toggleScreenPickup", "toggleAutoCuiqu", "toggleAutoRebirth"}};
    Field<TextureWidget> imgSkillBg{this, "imgSkillBg"};

    Field<TextureWidget> imgheadPortrait{this, "imgheadPortrait"};
    Field<Label> txtPlayerName{this, "txtPlayerName"};
    Field<Label> txtServerName{this, "txtServerName"};
    Field<Button> btnActivationCodeExchange{this, "btnActivationCodeExchange"};
    Field<Button> btnSwitchAccount{this, "btnSwitchAccount"};
    Field<Button> btnShare{this, "btnShare"};
};
JADE_FIELDS(AutoFightSetPanelField, "autoFightSetPanel");

/// The settings page of auto fight, with the account's buttons. Each change goes into SystemSetLogic at once, and to
/// the server when the page closes.
class AutoFightSetPanel final : public PanelOf<AutoFightSetPanelField> {
public:
    void RefreshToggleValue();
    void SaveData();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void onClosed() override { SaveData(); }

    void showAccount();
    void refreshSkillIcon();
    void refreshAutoPickupSet(bool isOpen);
};

}  // namespace jade
