/*
 * Lists the notification rows in a fixed pool of cells and leaves the real switching to the
 * phone's settings. The cells are cloned once from a template when the UI is ready, and each
 * opening fills them again through RefreshToggleValue. Rows and cells share an index, so a row
 * that is not listed leaves its own cell hidden.
 */
#include "hud/settings/local_notify_set_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "hud/settings/notification_utils.h"
#include "hud/settings/sliding_switch.h"
#include "hud/settings/system_set_dialog.h"
#include "startup/sdk/qv_android_plugin.h"
#include "widgets/controls/button.h"
#include "widgets/controls/grid.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {
namespace {

bool isListed(const Ref<Row>& row) {
    return MyJson::GetInt(row, "show") == 1 && MyJson::GetInt(row, "isshowandroid") == 1;
}

// Type 1 puts periodvalue straight after the same word, with no space. Any other type gives an
// empty text, which also clears what a reused cell showed before.
std::string periodOf(const Ref<Row>& row) {
    const std::string daily = SystemStrings::TIMES[0];
    switch (MyJson::GetInt(row, "periodtype")) {
        case 0: return daily;
        case 1: return daily + MyJson::GetString(row, "periodvalue");
        default: return {};
    }
}

}  // namespace

class LocalNotifySetRender final : public Fields {
public:
    Field<Sprite> imgBg{this, "imgBg"};
    /// The layout hides it; a script may offer it.
    Field<SlidingSwitch> toggleNotice{this, "toggleNotice"};

    void SetData(const Ref<Row>& row) {
        txtName->setText(MyJson::GetString(row, "activityname"));
        txtPeriod->setText(periodOf(row));
        // A time stored as "19-30" reads "19:30".
        txtTime->setText(replaceAll(MyJson::GetString(row, "time"), "-", ":"));
        // Each refill turns the switch off again, so a state copied by onToggleAll lasts only
        // until the next refresh.
        SetSelectState(false);
    }
    void SetSelectState(bool on) { toggleNotice->toggle->setValue(on); }

private:
    Field<Label> txtName{this, "txtName"};
    Field<Label> txtPeriod{this, "txtPeriod"};
    Field<Label> txtTime{this, "txtTime"};
};
JADE_FIELDS(LocalNotifySetRender, "localNotifySetPanel", "render");

struct LocalNotifySetPanelFields : Fields {
    Field<Grid> grid{this, "grid"};
    Field<Node> render{this, "render"};
    Field<SlidingSwitch> toggleAll{this, "toggleAll"};
    Field<Button> btnSystemSetting{this, "btnSystemSetting"};
    Field<TextureWidget> texGirl{this, "texGirl"};
};
JADE_FIELDS(LocalNotifySetPanelFields, "localNotifySetPanel");

void LocalNotifySetPanel::onUIReady() {
    fields_ = bindFields<LocalNotifySetPanelFields>(displayObject);
    fields_->render->setActive(false);
    // The pool never grows: RefreshToggleValue walks the cells, so at most the first twelve rows
    // can have one.
    for (size_t i = 0; i < RENDER_MAX_COUNT; ++i) {
        renderList_.push_back(bindFields<LocalNotifySetRender>(fields_->render->clone(fields_->grid->node())));
    }
    fields_->toggleAll->toggle->onChange.connect(this, &LocalNotifySetPanel::onToggleAll);
    fields_->btnSystemSetting->onClick.connect(unowned(&QvAndroidPlugin::GoToNotificationSetting));
}

void LocalNotifySetPanel::onOpened() {
    setPosition(SystemSetDialog::PAGE_POSITION.x, SystemSetDialog::PAGE_POSITION.y);
    showTexture(*fields_->texGirl, "shoppingMall/hyxt_rw");
    RefreshToggleValue();
}

void LocalNotifySetPanel::RefreshToggleValue() {
    const RowList rows = NotificationUtils::ReadAllNotificationDatas();
    int listed = 0;
    for (size_t i = 0; i < renderList_.size(); ++i) {
        LocalNotifySetRender& cell = *renderList_[i];
        cell.node()->setActive(i < rows.size() && isListed(rows[i]));
        if (!cell.node()->activeSelf()) continue;
        cell.SetData(rows[i]);
        // Counts listed rows only, so the backgrounds alternate across gaps: if rows 0, 2 and 3
        // are listed, theirs are on, off and on.
        cell.imgBg->setEnabled(listed++ % 2 == 0);
    }
    // Waits until the loop has settled which cells are visible.
    fields_->grid->Reposition();
}

void LocalNotifySetPanel::onToggleAll() {
    QvAndroidPlugin::GoToNotificationSetting();
    // The cells merely mirror the main switch; nothing is saved here. The phone's settings open
    // whichever way it was turned.
    for (const auto& cell : renderList_) cell->SetSelectState(fields_->toggleAll->toggle->value());
}

}  // namespace jade
