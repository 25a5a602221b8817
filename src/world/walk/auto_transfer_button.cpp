#include "world/walk/auto_transfer_button.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/system_strings.h"
#include "core/events/common_event.h"
#include "quests/tasks/task_logic.h"
#include "social/messages/message_logic.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/map_dialog/map_dialog.h"
#include "world/map_dialog/map_panel.h"
#include "world/walk/walk_logic.h"

namespace jade {
namespace {

constexpr int ARRIVAL_DELAY_MS = 300;
constexpr int ARRIVED = 1;
constexpr int UNREACHABLE = 2;
constexpr auto LEVEL_TOO_LOW_TEXT = SystemStrings::TRANSFER_TEXTS[10];

void carryOn(const AutoTransferInfo& info) {
    switch (info.type) {
        case AutoTransferInfo::LEVEL_LOW:
        case AutoTransferInfo::GANG:
        case AutoTransferInfo::BOUNTY:
        case AutoTransferInfo::ROOT:
        case AutoTransferInfo::MAPTRAVEL:
        case AutoTransferInfo::AUTO_HOOK:
            if (TaskLogic::instance) TaskLogic::instance->StopAutoTask();
            MapLogic::instance->StopAutoRun();
            AutoFightLogic::StartFight();
            break;
        case AutoTransferInfo::NPC:
            // The talk's window would open under the map, and answer by itself unseen.
            MapDialog::CloseDialog();
            if (TaskLogic::instance) TaskLogic::instance->AutoTalk(info.data);
            break;
        case AutoTransferInfo::TASK:
            if (TaskLogic::instance) TaskLogic::instance->StartAutoTask(info.data);
            break;
        case AutoTransferInfo::MPOS:
            if (const Ref<MapPanel> smallMap = UIMgr::GetOpenedUI<MapPanel>(GameFunID::LITTLE_MAP)) {
                smallMap->clearPath();
                smallMap->unEnableFly();
            }
            break;
        case AutoTransferInfo::TRANSFPORT: WalkLogic::instance->tryTransport(info.nodeX, info.nodeY); break;
        default: break;
    }
}

void afterSuccess(Ref<AutoTransferInfo> info, const Handle<AutoTransferButton>& button) {
    info->isTrasnfer = false;
    // Before carrying on, which may aim the button anew.
    if (button && button->info == info && !button->keepsInfo) button->info.reset();
    carryOn(*info);
}

/// The one flight that a button has asked for. It ends with the server's answer, with the next flight, or at a login.
class Flight final : public Object {
public:
    Flight(Ref<AutoTransferInfo> info, AutoTransferButton* button) : info_(std::move(info)), button_(button) {}

    static void begin(const Ref<AutoTransferInfo>& info, AutoTransferButton* button) {
        if (current_) current_->end();
        current_ = make<Flight>(info, button);
        // Its own request is the last one asked for: the outcomes of those before it come first, and after its own
        // it hears no more.
        current_->earlier_ = std::max(MapLogic::instance->flightsUntold() - 1, 0);
        info->isTrasnfer = true;
        GameMain::evtMgr->listen(CommonEvent::EVT_MSG_TRANSFER_SUCESSED_CHANGEMAP, current_.get(),
                                 &Flight::onTransferSuccess, current_->earlier_ + 1);
        GameMain::evtMgr->listen(SystemEvent::USER_USERINFO, current_.get(), &Flight::end);
    }

private:
    void onTransferSuccess(int /*type*/, int result) {
        // Another's, such as a task's wind-up that a dialog hides: its refusal would end this flight unlanded.
        if (earlier_ > 0) return void(--earlier_);
        if (result == ARRIVED) return transferSuccessTimer_.setTimeout({this, &Flight::land}, ARRIVAL_DELAY_MS);
        if (result == UNREACHABLE) MessageLogic::ShowErrorMessage(SystemStrings::MAP_POS_INVALID);
        end();
    }

    void land() {
        end();
        // A relogin between the arrival and the landing has taken the hero out of the world: nothing goes on there.
        if (GameMain::player) afterSuccess(info_, button_);
    }

    void end() {
        info_->isTrasnfer = false;
        current_.reset();
    }

    static inline Ref<Flight> current_;

    Ref<AutoTransferInfo> info_;
    Handle<AutoTransferButton> button_;
    Timer transferSuccessTimer_;
    int earlier_ = 0;
};

}  // namespace

void AutoTransferButton::onBound() {
    btnTransfer->onClick.connect(this, &AutoTransferButton::onClickTransfer);
}

void AutoTransferButton::onClickTransfer() {
    const Ref<AutoTransferInfo> target = info;
    if (!target || target->mapID == AutoTransferInfo::NO_MAP || (target->nodeX == 0 && target->nodeY == 0)) return;
    MapLogic& map = *MapLogic::instance;
    if (!map.IsCanFly(true, {}, map.pMapID())) return;
    if (MyJson::GetInt(MapUtils::GetMapData(target->mapID), "level") > GameMain::playerInfo->level()) {
        return MessageLogic::ShowErrorMessage(LEVEL_TOO_LOW_TEXT);
    }

    bool isTransfer = false;
    if (target->mapID == map.pMapID() && target->nodeX == map.player->nodeX && target->nodeY == map.player->nodeY) {
        afterSuccess(target, this);
    } else {
        // Already now, since the request stops the auto-run, which drops a target that nobody flies to.
        target->isTrasnfer = true;
        isTransfer = map.RequestTransfer(target->mapID, target->nodeX, target->nodeY, target->isNeedChangeOneLine,
                                         target->isNeedToChangeLine);
        target->isTrasnfer = isTransfer;
        if (isTransfer) Flight::begin(target, this);
    }
    onBtnTransferClickHandler(isTransfer);
}

}  // namespace jade
