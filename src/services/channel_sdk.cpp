/*
 * Plays the part of a publishing channel without contacting one. Each call settles its outcome at
 * once, and `answer` tells the listener in the next frame. `userId` therefore already reflects a
 * `login` or `logout` before the listener hears of it.
 */
#include "services/channel_sdk.h"

#include "engine/base/log.h"
#include "engine/loop/frame_loop.h"
#include "services/random_token.h"

namespace jade {

DesktopChannelSdk::DesktopChannelSdk(int channelType, std::string account)
    : channelType_(channelType), account_(std::move(account)) {}

template <class F>
void DesktopChannelSdk::answer(F tell) {
    // The listener is looked up when the frame comes, so one that is set in between still gets the
    // answer; with none, the answer is dropped.
    FrameLoop::nextFrame({this, [this, tell] {
                              if (const Ref<ChannelListener> game = listener) tell(*game);
                          }});
}

void DesktopChannelSdk::init() {
    answer([](ChannelListener& game) { game.onInitSuccess(); });
}

void DesktopChannelSdk::login() {
    loggedIn_ = !account_.empty();
    if (!loggedIn_) return answer([](ChannelListener& game) { game.onLoginFailed("no account is set"); });
    answer(
        [user = ChannelUser{account_, account_, randomToken()}](ChannelListener& game) { game.onLoginSuccess(user); });
}

void DesktopChannelSdk::logout() {
    loggedIn_ = false;
    answer([](ChannelListener& game) { game.onLogoutSuccess(); });
}

void DesktopChannelSdk::pay(const ChannelOrder& order, const ChannelRole&) {
    // Copied, because the order is only borrowed and the answer outlives this call.
    const ChannelPayResult result{.gameOrderId = order.gameOrderId, .extra = order.extra};
    answer([result](ChannelListener& game) { game.onPayFailed(result); });
}

void DesktopChannelSdk::submitRole(RoleEvent event, const ChannelRole& role) {
    // Indexed by `RoleEvent`, so the order must match: `Updated` is 2 and gives "changed".
    constexpr const char* VERBS[] = {"was created", "entered the game", "changed"};
    logInfo("channel: {} (level {}, {}) {}", role.roleName, role.roleLevel, role.serverName,
            VERBS[static_cast<int>(event)]);
}

void DesktopChannelSdk::exit() {
    answer([](ChannelListener& game) { game.onExitSuccess(); });
}

void DesktopChannelSdk::endGame() {
    FrameLoop::quit();
}

}  // namespace jade
