/*
 * Holds the synthesis recipes, works out how often each can be made and passes requests and
 * results between the panel and the server. initReady loads the recipes into groups_, and a recipe
 * is then addressed by its group and its position there. A request leaves through Synthesis, and
 * its answer comes back through onSynthesis, which refreshes the panel if it is open.
 */
#include "items/gems/synthesis_logic.h"

#include <limits>

#include "assets/data/game_db.h"
#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/game_main.h"
#include "core/web_param.h"
#include "engine/base/log.h"
#include "items/gems/synthesis_panel.h"
#include "items/logic/item_logic.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Marks the outgoing request and is compared with param1 of the answer.
constexpr int SYNTHESISE = 1;
/// A material that the app-review build leaves out, with the forging group.
constexpr int REVIEW_HIDDEN_MATERIAL = 95020730;

std::string place(const char* column, int n) {
    return std::string(column) + std::to_string(n);
}

}  // namespace

void SynthesisLogic::init() {
    Instance = this;
    evtMgr->listen(MsgAction::MSG_UTIL_ACTION_SYNTHESIS, this, &SynthesisLogic::onSynthesis);
}

// Clearing first keeps a second run from doubling the recipes. The query sorts by id, so positions
// follow rising ids; a row skipped below moves the later rows of its group up by one.
void SynthesisLogic::initReady() {
    groups_.clear();
    for (const Ref<Row>& row : GameDB::db->ExecuteQuery(SynthesisUtils::SQL_SYNTHESIS)) {
        const int group = MyJson::GetInt(row, "group");
        if (WebParam::isAppleReviewVersion &&
            (group == FORGING_GROUP || MyJson::GetInt(row, "needitem1") == REVIEW_HIDDEN_MATERIAL))
            continue;
        groups_[group].push_back(row);
    }
}

// The scarcest input sets the result. With 10 held of a material that needs 3, 5 held of one that
// needs 2, and 150 money at a price of 100, the limits are 3, 2 and 1, so the count is 1.
int SynthesisLogic::GetCanSynthesisCount(int group, int index, bool isIgonreForging) const {
    if (isIgonreForging && group == FORGING_GROUP && index >= 0 && index < FORGING_RECIPES) return 0;
    const Ref<Row> row = GetSynthesisData(group, index);
    if (!row) return 0;
    int64_t count = std::numeric_limits<int32_t>::max();
    for (int n = 1; n <= SYNTHESIS_NEED_MOST_ITEMTYPE; ++n) {
        const int material = MyJson::GetInt(row, place("needitem", n));
        // An id of 0 or less marks an unused material place.
        if (material <= 0) continue;
        const int64_t needed = MyJson::GetLong(row, place("needcount", n));
        if (needed <= 0) {
            // A material of which none is used cannot be afforded by count; such a row is never made.
            logWarning("Synthesis recipe {} needs no amount of material {}", MyJson::GetInt(row, "id"), material);
            return 0;
        }
        const int64_t held = ItemLogic::instance ? ItemLogic::instance->CheckItemCountInPackage(material) : 0;
        count = std::min(count, held / needed);
    }
    const int64_t money = MyJson::GetLong(row, "money");
    // A price below 1 sets no limit, and skipping it also avoids a division by zero.
    if (money >= 1) {
        const int64_t held = GameMain::playerInfo ? GameMain::playerInfo->money2() : 0;
        count = std::min(count, held / money);
    }
    // The cast loses nothing, because the count starts at the largest 32-bit value and only falls.
    return static_cast<int>(count);
}

bool SynthesisLogic::CheckNeedSynthesisNotify() const {
    for (const auto& [group, rows] : groups_) {
        for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
            // Passing true makes the first four forging recipes count as 0; the search ends at the
            // first recipe that can be made.
            if (GetCanSynthesisCount(group, index, true) != 0) return true;
        }
    }
    return false;
}

Ref<Row> SynthesisLogic::GetSynthesisData(int group, int index) const {
    const auto found = groups_.find(group);
    if (found == groups_.end() || index < 0 || index >= static_cast<int>(found->second.size())) return nullptr;
    return found->second[static_cast<size_t>(index)];
}

void SynthesisLogic::Synthesis(int id, int type, int count) {
    MsgAction::Synthesis(SYNTHESISE, id, type, count);
}

void SynthesisLogic::onSynthesis(const ActionInfo& info) {
    if (info.param1 == SYNTHESISE) {
        const auto product = static_cast<int32_t>(info.param2), amount = static_cast<int32_t>(info.param3);
        if (product < 1 || amount < 1) MessageLogic::ShowErrorMessage(SysthesisStrings::SYSTHESIS_MESSAGE_STRINGS[1]);
    }
    // The panel is refreshed after a failure too, so its counts follow the bag either way.
    if (const auto panel = UIMgr::GetOpenedUI<SynthesisPanel>(GameFunID::SYNTHESIS_PANEL)) panel->onSynthesis();
}

}  // namespace jade
