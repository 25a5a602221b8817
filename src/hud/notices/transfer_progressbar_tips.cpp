#include "hud/notices/transfer_progressbar_tips.h"

#include "hud/main/world_logic.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/sprite.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/map/map_logic.h"

namespace jade {

struct TransferProgressbarTipsFields : Fields {
    Field<Sprite> circleYellow{this, "Panel/circlePart/circleYellow"};
};
JADE_FIELDS(TransferProgressbarTipsFields, "TransferProgressbarTips");

namespace {

constexpr int FILL_PERIOD = 20;
constexpr float FILL_STEP = 0.02f;

/// Ends the run that was to go on after the flight: no landing will take it up, nor clear its mark.
void dropFlightRun() {
    WorldLogic::SetAutoTransferInfoAndActive(false);
    MapLogic::instance->forgetFlightRun();
}

}  // namespace

void TransferProgressbarTips::Show(int64_t mapID, uint16_t nodeX, uint16_t nodeY, bool isNeedChangeOneLine,
                                   bool autoChangeLine) {
    mapID_ = mapID;
    nodeX_ = nodeX;
    nodeY_ = nodeY;
    isNeedChangeOneLine_ = isNeedChangeOneLine;
    autoChangeLine_ = autoChangeLine;
    Open();
}

void TransferProgressbarTips::onUIReady() {
    fields_ = bindFields<TransferProgressbarTipsFields>(displayObject);
}

void TransferProgressbarTips::onOpened() {
    setProgress(0);
    if (GameMain::player) GameMain::player->stopMoving(false, true);
    listenWhileOpen(PlayerEvents::PLAYER_MOVING, [this] { onPlayerMoving(); });
    every(FILL_PERIOD, &TransferProgressbarTips::fillStep);
}

void TransferProgressbarTips::delaySetPosition() {
    if (UIMgr::HasDialogOpened()) displayObject->setActive(false);
}

void TransferProgressbarTips::setProgress(float progress) {
    transferTime_ = progress;
    fields_->circleYellow->setFillAmount(progress);
}

void TransferProgressbarTips::fillStep() {
    setProgress(transferTime_ + FILL_STEP);
    if (transferTime_ < 1) return;
    Close();
    transfer();
}

void TransferProgressbarTips::onAbandoned() {
    // Only a layout that failed to load leaves the tip ready to load again; closed while loading, it flies nowhere.
    // The circle just shows the wait, and behind a dialog it is hidden: without it the flight still goes, where the
    // run that waits for the landing would stand for good.
    if (state == UIState::INIT) transfer();
}

void TransferProgressbarTips::transfer() {
    if (!MapLogic::instance->RequestTransfer(mapID_, nodeX_, nodeY_, isNeedChangeOneLine_, autoChangeLine_)) {
        dropFlightRun();
    }
}

void TransferProgressbarTips::onPlayerMoving() {
    Close();
    // Kept, the run's walk would set out after the next flight to that map, however long after.
    dropFlightRun();
}

}  // namespace jade
