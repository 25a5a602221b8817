/*
 * Declares the role creation dialog and the controls it binds by name. The base class drives it
 * through the overridden hooks: `onUIReady` fills the tab bar and sliders, `onOpened` makes the
 * stage and effects, and `onDisposed` lets them go. Between those, the chosen profession ties
 * tabs, name and stage together.
 */
#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/text_input.h"
#include "widgets/controls/toggle.h"
#include "widgets/widget.h"

namespace jade {

class CreateRoleStage;
class Effect;
class SigleUIAnimation;
class Tabbar;

struct CreateRoleDialogFields : Fields {
    Field<Button> btnBackLogin{this, "btnBackLogin"};
    /// By profession, from the first.
    FieldList<Toggle> profBtns{this, {"tabBullyKnife", "tabFeatherBow", "tabSpiritSword", "tabAngerSpell"}};
    // Must keep the order of `profBtns`, because one index serves both lists when the chosen
    // profession's title is shown.
    FieldList<Node> profNames{
        this, {"ProfNameBullyKnife", "ProfNameFeatherBow", "ProfNameSpiritSword", "ProfNameAngerSpell"}};
    Field<TextInput> inputPlayerName{this, "inputPlayerName"};
    Field<Button> btnRandomName{this, "btnRandomName"};
    Field<Button> btnCreate{this, "btnCreate"};
    // Marks where the create button's effect goes. The button itself slides, but this node is what
    // the effect is placed by.
    Field<Node> btnCreatePos{this, "btnCreatePos"};
    Field<Node> dragModelBg{this, "dragModelBg"};
    Field<Widget> professionListBg{this, "professionListBg"};
    Field<Widget> professionDescPart{this, "professionDescPart"};
    Field<Node> tabListContainer{this, "tabListContainer"};
};
JADE_FIELDS(CreateRoleDialogFields, "createRoleDialog");

/// Choosing a profession and a name, before the stage. The controls slide away while a figure makes its entrance.
class CreateRoleDialog final : public DialogOf<CreateRoleDialogFields> {
private:
    /// A control that slides off to the side of the screen and back.
    struct Slider {
        // Leaves `node` and `mover` null; `moveTo` may be called only after `initUIPos` has
        // assigned a real slider.
        Slider() = default;
        Slider(const Ref<Node>& element, float hiddenOffset);
        void moveTo(Vec3 position, float seconds, Action onArrived = {});

        Ref<Node> node;
        // Has to stay declared before `hidden`, whose initial value is computed from it: members
        // are initialised in order of declaration.
        Vec3 shown;
        Vec3 hidden;
        Ref<SigleUIAnimation> mover;
    };

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onDisposed() override;

    void initUIPos();
    void onSelectProfession(const Ref<Toggle>& tab);
    void playHideUIAnimation();
    void onPlayStartAnimation();
    void showSelectionEffect();
    void showCreateBtnEffect();

    void drawName();
    void onRandomName();
    void onCreateRole();
    void onBackLoginDiaolog();
    void onDragModel(Vec2 delta);

    // Null until `onOpened`.
    Ref<CreateRoleStage> stage_;
    Ref<Tabbar> professionList_;
    /// 0 until one is chosen.
    uint32_t selectProfID_ = 0;
    Handle<Effect> selectRoleBtnEffect_;
    Handle<Effect> createBtnEffect_;
    Slider listBackground_, tabs_, nameInput_, createButton_, description_;
    // Runs from a new choice until the controls come back, for as long as that profession's
    // entrance takes.
    Timer startAnimTimer_;
};

}  // namespace jade
