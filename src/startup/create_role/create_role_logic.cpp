#include "startup/create_role/create_role_logic.h"

#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/text/text.h"
#include "core/text/word_filter.h"
#include "engine/base/log.h"
#include "net/tcp_processor.h"
#include "social/messages/message_logic.h"
#include "startup/boot/game_pre_loader.h"
#include "startup/create_role/create_role_dialog.h"
#include "startup/login/msg_login.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

constexpr size_t MIN_NAME_BYTES = 2;
constexpr size_t MAX_NAME_BYTES = 18;

/// From a creation's request to its answer, whichever way that comes, the busy panel stands. Read off the panel, which
/// is still loading for a tap that follows at once.
bool isCreating() {
    const Ref<CoreUI> busy = UIMgr::GetPanel(GameFunID::LOADING);
    return busy && busy->opensOrIsOpen();
}

}  // namespace

void CreateRoleLogic::init() {
    instance = this;
    DialogUtils::Register<CreateRoleDialog>(GameFunID::CREATE_ROLE);
}

std::optional<std::string_view> CreateRoleLogic::refusalOf(const std::string& name) {
    if (name.empty()) return SystemStrings::SYS_ROLE_CREATE[8];
    const std::string trimmed = trim(name);
    if (trimmed.size() < MIN_NAME_BYTES || trimmed.size() > MAX_NAME_BYTES) return SystemStrings::SYS_ROLE_CREATE[5];
    if (WordFilter::CheckDirtyWord(trimmed)) return SystemStrings::SYS_ROLE_CREATE[6];
    return std::nullopt;
}

void CreateRoleLogic::CreateRole(const std::string& name, int prof) {
    // Between the login's answer and the game server's, another tap would log in again: it would find the new role
    // online, and ask whether to log in once more.
    if (isCreating()) return;
    if (const auto refusal = refusalOf(name)) {
        MessageLogic::ShowErrorMessage(std::string(*refusal));
        return;
    }
    roleName = trim(name);
    profession = prof;
    DialogUtils::OpenPanel(GameFunID::LOADING);
    if (GameMain::server && GameMain::server->state() == TCP_STATE::CONNECTED) {
        MsgLogin::CreateRole(roleName, profession);
    } else {
        GameMain::gamePreLoader->CreateRoleAndEnterGame(roleName);
    }
}

}  // namespace jade
