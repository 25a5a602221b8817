#pragma once

#include <string>

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

/// The widgets that the three pill tips share. The gains are labels "txtValue" under "addAttrs/NAME" and
/// "eachAddAttrs/NAME"; a tip with limits lists them as "pillRelation/txtLevelN".
struct MedicineTipFields : Fields {
    Field<Label> txtPillName{this, "txtPillName"};
    Field<Label> txtPillUseCount{this, "txtPillUseCount"};
    Field<Sprite> itemBg{this, "itemBg"};
    Field<ItemRenderObject> itemRender{this, "ItemRender"};
    Field<Node> addAttrs{this, "addAttrs"};
    Field<Node> eachAddAttrs{this, "eachAddAttrs"};
    Field<Label> txtEachPillUseTitle{this, "txtEachPillUseTitle"};
    OptionalField<Label> txtPillRelationTitle{this, "txtPillRelationTitle"};
    OptionalField<Node> pillRelation{this, "pillRelation"};
    Field<Label> txtPillInPackCount{this, "txtPillInPackCount"};
    Field<Button> btnItemUse{this, "btnItemUse"};
    Field<Node> btnClose{this, "btnClose"};
    /// The full-screen catcher: "closeHandler", or "lockScene".
    OptionalField<Node> closeHandler{this, "closeHandler"};
    OptionalField<Node> lockScene{this, "lockScene"};
};

struct GodMedicineTipFields : MedicineTipFields {};
JADE_FIELDS(GodMedicineTipFields, "godmedicinetip");
struct DemonMedicineTipFields : MedicineTipFields {};
JADE_FIELDS(DemonMedicineTipFields, "demonmedicinetip2");
struct GodWeaponDemonMedicineTipFields : MedicineTipFields {};
JADE_FIELDS(GodWeaponDemonMedicineTipFields, "godWeaponDemonMedicineTip");

/// What the tips fill, given the counts of one kind.
namespace MedicineTipFill {

struct Counts {
    int itemTypeId = 0;
    int hasUseCount = 0;
    int maxUseCount = 0;
    bool isOtherPlayer = false;
};

/// Flat gains of a god pill, or a percent of a demon pill.
struct Gains {
    int atk = 0, def = 0, life = 0;
    int percent = 0;
    bool isPercent() const { return percent > 0; }
};

/// A limit row: the stage (or awakening level) and the pills it allows.
struct Limit {
    int stage;
    int pills;
};

void connectButtons(MedicineTipFields& fields, CoreUI& tip, Action onUse);
/// `coloured` writes the name in its quality's colour, as the god and demon tips do.
void fill(MedicineTipFields& fields, const Counts& counts, const Gains& gains, bool coloured);
/// The pills of the kind in the bag, which the fight behind the tip may pick up while it stands.
void fillHeld(MedicineTipFields& fields, const Counts& counts);
/// The limit rows of `first` and on; rows past the list are hidden.
void fillLimits(MedicineTipFields& fields, const std::string& systemName, const char* rowFormat, int first,
                std::span<const Limit> limits, int shownRows);
/// Uses one pill from the bag on the hero, or says why not.
void usePill(const Counts& counts, bool checksMaximum);

}  // namespace MedicineTipFill

}  // namespace jade
