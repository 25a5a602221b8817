#pragma once

#include "core/logic/logic_base.h"

namespace jade {

struct CrossServerAction;

namespace CrossServerStrings {
inline constexpr auto REQUEST_CROSSSERVER_URL_ERROR_MODEL = "请求跨服失败（错误码：{0}）";
}

/// Moves the game connection to the cross server when the game server says so, and back on request. Also hands the
/// addresses of other servers to the side links' manager.
class CrossServerLogic final : public LogicBase {
public:
    static inline Handle<CrossServerLogic> Instance;

    void GoBackGameServer() { ToRequestGoBackServer(); }
    void ToRequestGoBackServer();

    /// Whether the hero is on a map of the cross server's PK activity.
    static bool IsPKActivityMap();

private:
    void init() override;
    void onRelogin() override { isGoingBacktoServer_ = false; }

    void onAction(const CrossServerAction& action);
    void OnCrossServerUrlAndPost(int activityType, const std::string& url, int port, int verify);
    void OnGoBackServerRequestSuccess();
    void onGoBackServer();

    bool isGoingBacktoServer_ = false;
};

}  // namespace jade
