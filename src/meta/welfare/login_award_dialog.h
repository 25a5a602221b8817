#pragma once

#include "hud/previews/preview_model.h"
#include "items/slot/item_render.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

struct LoginAwardDialogFields : Fields {
    Field<Label> txtAwardName{this, "txtAwardName"};
    Field<Sprite> imgLoginDays{this, "imgLoginDays"};
    Field<Node> modelPos{this, "modelPos"};
    Field<Button> btnClose{this, "btnClose"};
    Field<Button> btnReceive{this, "btnReceive"};
    Field<Button> btnLeft{this, "btnLeft"};
    Field<Button> btnRight{this, "btnRight"};
    FieldList<ItemRenderObject> awardItem{this, "awardItem"};
    Field<Node> scrollView{this, "underPanel/scrollView"};
    Field<Grid> grid{this, "grid"};
    /// The list's clipping panel, on the scroll view itself.
    Field<Panel> panel{this, "underPanel/scrollView"};
    Field<Node> cellModel{this, "underPanel/scrollView/LoginAwardRender"};
};

/// One day of the login award's list.
class LoginAwardRender final : public Object {
public:
    LoginAwardRender(const Ref<Node>& cell, int day, Callback<void(int)> onSelect);

    int index() const { return index_; }
    void UpdateRenderStatus();
    void loadIcon();

private:
    Ref<Label> txtDays_, txtAwardName_;
    Ref<Node> imgHasAward_, imgReceive_, imgLineLight_, imgLineSecret_;
    Ref<TextureWidget> texIcon_;
    int index_;
};

/// The seven days of the login award, with the rewards and the showpiece of the day shown.
class LoginAwardDialog final : public DialogOf<LoginAwardDialogFields> {
public:
    /// After a reply: every day again, and the first day to show.
    void refresh();
    /// Shows a day's rewards and model; the day cells call it.
    void updateDialogInfo(int day);

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { awardModel_.place(); }
    void onClosed() override;

    void receiveAward();
    void showAwards(int day);
    void intiModelAndEffect(int day);
    void scrollToDay(int day);

    std::vector<Ref<LoginAwardRender>> loginAwardRender;
    /// The day shown.
    int index = 1;
    PreviewModel awardModel_;
};

}  // namespace jade
