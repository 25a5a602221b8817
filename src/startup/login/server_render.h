#pragma once

#include "core/web_param.h"
#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace jade {

/// A server's name and state: a cell of the server list, or the chosen server of the login view.
class ServerRender final : public Fields {
public:
    Field<Button> button{this, ""};
    Field<Label> txtName{this, "txtServerName"};

    /// By the web service's clock. For a test user, a server that is not public yet has always opened.
    static bool isServerOpened(const ServerInfo& server);

    void SetData(const ServerInfo& server);

private:
    OptionalField<Sprite> playerCountStateIcon_{this, "playerCountStateIcon"};
    OptionalField<Sprite> iconState_{this, "iconState"};
    OptionalField<Label> txtServerState_{this, "txtServerState"};
};
JADE_FIELDS(ServerRender, "loginDialog", "currentServer");
JADE_FIELDS(ServerRender, "loginDialog", "serverRender");

}  // namespace jade
