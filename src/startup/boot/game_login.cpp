#include "startup/boot/game_login.h"

#include <string>
#include <utility>

#include "assets/loading/shipped_layout.h"
#include "core/game_config.h"
#include "core/settings.h"
#include "core/text/text.h"
#include "core/web_param.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/camera.h"
#include "net/byte_array.h"
#include "startup/boot/game_startup.h"
#include "widgets/ui_root.h"

namespace jade {

JADE_FIELDS(GameLogin, "GameLogin");

void GameLogin::show() {
    GameConfig::Init();
    const Ref<Node> root = Node::create("LoginRoot");
    root->add<UIRoot>();
    const Ref<Camera> camera = Node::create("Camera", root)->add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1;
    camera->nearClip = -1;
    const Ref<Node> layout = loadShippedLayout("gameLogin/GameLogin")->clone(root);
    layout->setLocalScale(Vec3(GameConfig::REAL_UI_SCALE));
    bindFields<GameLogin>(layout)->scene_ = root;
}

void GameLogin::onBound() {
    btnLogin_->onClick.connect(this, &GameLogin::onLogin);
    txtAccount_->onChange.connect(this, [this] { txtRefusal_->node()->setActive(false); });
}

void GameLogin::onLogin() {
    // Blanks around an account are a slip of the keyboard: one of blanks alone would look empty and be an account.
    const std::string typed = trim(txtAccount_->value());
    // The game server reads the account from a name field: a longer one is cut there, is not the account that the
    // channel logged in, and has the connection dropped at once, again and again, as if the network failed.
    if (std::cmp_greater(typed.size(), ByteArray::MAX_NAMESIZE)) return txtRefusal_->node()->setActive(true);
    WebParam::accountID = typed.empty() ? settings().testAccount : typed;
    // The desktop's channel logs in whom the settings name.
    settings().account = WebParam::accountID;
    txtAccount_->setValue("开始登陆");
    FrameLoop::nextFrame({this, [this] {
                              scene_->destroyNow();
                              GameStartup::startGame();
                          }});
}

}  // namespace jade
