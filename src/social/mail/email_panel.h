#pragma once

#include "items/slot/item_render.h"
#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/controls/scroll_view.h"
#include "widgets/label.h"

namespace jade {

class EmailInfo;

struct EmailPanelField : Fields {
    Field<ScrollView> emailScrollView{this, "emailScrollView"};
    Field<Node> emailRender{this, "emailRender"};
    Field<Node> noEmail{this, "noEmail"};
    Field<Button> btnAutoGain{this, "btnAutoGain"};
    Field<Button> btnAutoDelete{this, "btnAutoDelete"};

    Field<Node> details{this, "details"};
    Field<Label> txtTitle{this, "details/txtTitle"};
    Field<Label> txtFrom{this, "txtFrom"};
    Field<Label> txtData{this, "txtData"};
    Field<Label> txtTime{this, "txtTime"};
    /// A long letter is read by scrolling its body.
    Field<ScrollView> contentScrollView{this, "contentScrollView"};
    Field<Label> txtContent{this, "txtContent"};
    Field<Node> attachIcon{this, "details/attachIcon"};
    Field<Node> emailRendersContainer{this, "emailRendersContainer"};
    /// One mark of "taken" over each slot.
    FieldList<Node> emailAttachMask{this, "emailAttachMask"};
    Field<Button> btnOperateEmail{this, "btnOperateEmail"};
    Field<Label> txtOperateEmail{this, "btnOperateEmail/Label"};
};
JADE_FIELDS(EmailPanelField, "EmailPanel");

/// The mailbox on the left, and the chosen mail on the right.
class EmailPanel final : public PanelOf<EmailPanelField> {
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override { stopTakingAll(); }
    void onDisposed() override { itemsRender_.clear(); }

    void UpdateEmailPanel();
    /// Null clears the details.
    void select(const Ref<EmailInfo>& mail);
    void showDetails(const EmailInfo& mail);
    void setItemPrize(const EmailInfo& mail);

    void onOperateEmail();
    void onAutoDelete();
    void onAutoGain();
    void takeCurrent();
    void selectNextEmailwhichHasAnnex();
    void stopTakingAll();

    Ref<EmailInfo> selectedEmailInfo_;
    ItemSlots itemsRender_;
    // Taking all attachments, one mail after another
    bool isAutoGaining_ = false;
    size_t currentIdx_ = 0;
    Timer autoGainTimer_;
};

}  // namespace jade
