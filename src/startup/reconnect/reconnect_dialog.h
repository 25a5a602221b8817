#pragma once

#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

struct ReConnectDialogFields : Fields {
    Field<Node> reconnectingPanel{this, "reconnectingPanel"};
    Field<Label> txtCountDown{this, "txtCountDown"};
    Field<Node> reconnectFailPanel{this, "reconnectFailPanel"};
    Field<Button> btnReLogin{this, "btnReLogin"};
    Field<Button> btnRetry{this, "btnRetry"};
};
JADE_FIELDS(ReConnectDialogFields, "ReconnectDialog");

/// Covers the screen while the connection is broken. It counts down, with one attempt a second, and then offers ten
/// more or the way back to the login. ErrorLogic opens it, makes the attempts, and closes it on success.
class ReConnectDialog final : public DialogOf<ReConnectDialogFields> {
public:
    void StartReconnectCountDown();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }
    void onClosed() override { countDown_.clear(); }

    void resumeCountDown();
    void intervalHandler();
    void showFailure(bool failed);
    void onApplicationPause(bool paused);
    void onReLogin();

    int countDownTime_ = 0;
    Timer countDown_;
};

}  // namespace jade
