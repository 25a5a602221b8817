/*
 * Binds the widgets of one mail row so that a single SetData call can refresh them together.
 */
#pragma once

#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

class EmailInfo;

/// One row of the mail list.
class EmailItemRender final : public Fields {
public:
    // Public because the panel attaches its selection handler here; the remaining widgets are
    // private and are set through SetData.
    Field<Button> btnClick{this, ""};

    void SetData(const EmailInfo& mail, bool selected);

private:
    Field<Label> txtTitle{this, "txtTitle"};
    Field<Label> txtDescTime{this, "txtDescTime"};
    Field<Node> unopenIcon{this, "unopenIcon"};
    Field<Node> openIcon{this, "openIcon"};
    Field<Node> attachIcon{this, "attachIcon"};
    Field<Node> selectImg{this, "selectedImg"};
};
JADE_FIELDS(EmailItemRender, "EmailPanel", "emailRender");

}  // namespace jade
