#pragma once

#include "net/msg_base.h"

namespace jade {

class PlayerInfo;

/// The login conversation with the game server: its time, the role list, the creation of a role, and the user
/// information, with which the client turns from logging in to playing.
class MsgLogin final : public MsgBase {
public:
    static constexpr int LOGINACT_ROLELIST = 1;
    static constexpr int LOGINACT_LOGINGAME = 2;
    static constexpr int LOGINACT_REQDELROLE = 3;
    static constexpr int LOGINACT_RECOVERROLE = 4;
    static constexpr int LOGINACT_SERVERTIME = 5;
    static constexpr int LOGINACT_ERROR_VERSION = 6;
    static constexpr int LOGINACT_LOGIN_OTHERPLACE = 7;

    MsgLogin();

    static void CreateRole(const std::string& rolename, int profession);
    static void selectRole(uint64_t id);

    /// Forgets the user information that is still on its way into the game, since the player has gone back to the
    /// login panel meanwhile.
    void abandonEntry() { ++returns_; }

private:
    void onUserLogin(ByteArray& data);
    void onRoleList(ByteArray& data);
    void showOtherPlaceLoginTips();
    void onRegisiter(ByteArray& data);
    void onUserInfo(ByteArray& data);
    void delayOnUserInfo(Event<Ref<PlayerInfo>> event);

    /// The returns to the login panel so far.
    int returns_ = 0;
};

}  // namespace jade
