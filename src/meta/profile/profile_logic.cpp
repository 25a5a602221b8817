#include "meta/profile/profile_logic.h"

#include "assets/data/my_json.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"
#include "hud/main/world_strings.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

void ProfileLogic::init() {
    instance = this;
    evtMgr->listen(PlayerEvents::PKMODE_CHANGE, this, &ProfileLogic::onChangePKMode);
}

void ProfileLogic::ChangePKMode(int pkMode, bool needNotify) {
    const Ref<Row> map = MapLogic::instance->GetMapData();
    if (!map) return;
    const int forced = MyJson::GetInt(map, "pkmode");
    if (forced == 0 || forced == pkMode) return MsgAction::ChangePKMode(pkMode);
    if (needNotify) MessageLogic::ShowErrorMessage(WorldStrings::PKMODE_FORBIT);
}

void ProfileLogic::onChangePKMode(const Value& mode) {
    if (mode.isNull() || !GameMain::playerInfo) return;
    const auto newMode = mode.as<uint32_t>();
    if (newMode != GameMain::playerInfo->pkMode) {
        MessageLogic::ShowErrorMessage(formatText(WorldStrings::PKMODE_STRING, WorldStrings::PK_MODE_NAME.at(newMode)));
    }
    GameMain::playerInfo->pkMode = newMode;
    WorldLogic::RefreshPKMode();
}

}  // namespace jade
