#pragma once

// What the dreamland's logic and its boss records share.

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/time/timer_mgr.h"
#include "quests/guides/guide_const.h"
#include "quests/guides/guide_logic.h"

namespace jade::dreamland {

inline double serverTime() {
    return GameMain::timerMgr->serverTime();
}

inline bool guideOfDreamland() {
    return MyJson::GetInt(GuideLogic::curGuide(), "type") == GuideConst::GUIDE_TYPE_DREAMBOSS;
}

}  // namespace jade::dreamland
