/*
 * Puts the real login logics on a fake game link and a fake web service, so that tests can play
 * the server's part. The constructor fills WebParam, adds the logics and loads the loading panel.
 * A test then feeds game messages through net and web answers through reply, and reads the outcome
 * from the UI, WebParam and the recorded requests.
 */
#pragma once

#include "assets/loading/load_mgr.h"
#include "core/constants/game_fun_id.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/create_role/create_role_logic.h"
#include "startup/cross_server/cross_server_logic.h"
#include "startup/loading/load_scene_panel.h"
#include "startup/login/login_dialog.h"
#include "startup/login/login_logic.h"
#include "startup/reconnect/error_logic.h"
#include "startup/sdk/platform_manager.h"
#include "support/assets.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"

namespace jade::test {

using Lines = std::vector<std::string>;

/// The login's logics on a fake network, as they stand when start-up has ended. The account "ann" is connected to
/// server 5 at game:1, and has yet to get its user information.
class LoginFixture : public UITest {
protected:
    LoginFixture() {
        PlatformManager::InitSdkName();
        PlatformManager::instance()->InitSdkCallBack(GameMain::cameraRoot);
        WebParam::platform = 2;
        WebParam::channel = WebParam::roleChannel = 10;
        WebParam::accountID = "ann";
        WebParam::serverInfo.serverID = 5;
        WebParam::serverInfo.serverName = "五服";
        WebParam::serverInfo.loginUrl = "web/login";
        WebParam::serverListURL = "web/servers?plat={0}";
        // The numbers in braces are filled in from the values above: platform 2, account ann and
        // channel 10 make web/recent?p=2&u=ann&c=10.
        WebParam::recentServerListURL = "web/recent?p={0}&u={1}&c={2}";
        WebParam::gameResConfigURL = "web/config?c={0}";
        WebParam::host = "game";
        WebParam::port = 1;

        http = GameMain::cameraRoot->add<FakeHttp>();
        GameMain::gamePreLoader = GameMain::cameraRoot->add<GamePreLoader>();
        login = addLogic<LoginLogic>();
        errors = addLogic<ErrorLogic>();
        addLogic<CreateRoleLogic>();
        addLogic<CrossServerLogic>();
        DialogUtils::Register<LoginDialog>(GameFunID::LOGIN);

        // The panel comes through a load callback, so LoadScenePanel::Instance can be relied on
        // only after the settle below has let the load end.
        GameMain::loadMgr->LoadResource("ui/LoadScenePanel", LoadType::PREFAB, unowned([](LoadTask& task) {
                                            const Ref<Node> layout = task.getResource<Node>();
                                            layout->setParent(GameMain::GameDialogMaskUI);
                                            layout->add<LoadScenePanel>()->Show(LOAD_SHOWTYPE::PreLoad);
                                        }));
        settle();
    }

    /// Hero 7.
    void receiveUserInfo() { net.receive(1006, bytes("0700000000000000").writeString("云中君", 322)); }

    /// Lets the web service give this reply to what waits for one, and no other later.
    void reply(const std::string& urlPart, const std::string& text) {
        // The answer is there just while settle runs, so the request has to be waiting already or
        // be made during it. A test that needs a standing answer writes to http->replies itself.
        http->replies[urlPart] = text;
        settle();
        http->replies.erase(urlPart);
    }

    FakeNetwork net;
    Ref<FakeHttp> http;
    Ref<LoginLogic> login;
    Ref<ErrorLogic> errors;
};

}  // namespace jade::test
