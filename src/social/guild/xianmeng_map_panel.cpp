/*
 * Runs the guild territory map, where each building's button opens a sub-panel, or the shop dialog
 * in the shop's case. The sub-panels are made on first use and kept, so each pointer is null until
 * its building is first opened, and updates test for that before reaching inside. Opening can jump
 * straight to one building through the dialog's data. Update calls are passed down to sub-panels
 * that are on show, while the red points are computed from XianmengLogic's current state.
 */
#include "social/guild/xianmeng_map_panel.h"

#include "core/constants/game_fun_id.h"
#include "social/guild/xianmeng_dialog.h"
#include "social/guild/xianmeng_logic.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// What the guild shop opens on when the territory opens it.
constexpr int SHOP_FROM_TERRITORY = 100;

}  // namespace

Ref<XianmengDialog> XianmengMapPanel::xianmengDialog() const {
    return UIMgr::GetDialogByType<XianmengDialog>(GameFunID::XIANMENG_BASE);
}

// The button handlers are connected here once the UI fields exist; the texture step is skipped if
// the guild dialog can't be found.
void XianmengMapPanel::onUIReady() {
    if (const Ref<XianmengDialog> dialog = xianmengDialog()) dialog->SetPanelTexture();
    fields->btnBuildHall->onClick.connect(this, [this] { onClickHall(); });
    fields->btnBuildStorage->onClick.connect(this, [this] { onClickStorage(); });
    fields->btnBuildFightPalace->onClick.connect(this, [this] { onClickFightPalace(); });
    fields->btnBuildSurrenderDevil->onClick.connect(this, [this] { onClickSurrenderDevil(); });
    fields->btnBuildShop->onClick.connect(this, [this] { onClickShop(); });
    // The tent has nothing to open.
    fields->btnBuildTent->onClick.connect(this, [] {});
}

void XianmengMapPanel::onOpened() {
    // The opening data names a building by its function id, and the matching click handler runs as
    // if the player had pressed it. Any other value leaves just the map.
    switch (data.as<int>()) {
        case GameFunID::XIANMENG_HALL: onClickHall(); break;
        case GameFunID::XIANMENG_STORAGE: onClickStorage(); break;
        case GameFunID::XIANMENG_FIGHT_PALACE: onClickFightPalace(); break;
        case GameFunID::XIANMENG_SURRENDER_DEVIL: onClickSurrenderDevil(); break;
        default: break;
    }
    // Comes after the switch so that a sub-panel opened just above gets its red points in the same
    // pass.
    UpdateRedPoint();
}

// Closes whatever is open but keeps the objects, so the next click reopens the same sub-panel
// instead of building another.
void XianmengMapPanel::onClosed() {
    if (hallPanel && hallPanel->isOpened()) hallPanel->Close();
    if (storagePanel && storagePanel->isOpen()) storagePanel->Close();
    if (fightPalacePanel && fightPalacePanel->isOpen()) fightPalacePanel->Close();
    if (surrenderDevilPanel && surrenderDevilPanel->isOpen()) surrenderDevilPanel->Close();
}

void XianmengMapPanel::onClickHall() {
    // Made on first click around the matching UI node; later clicks only reopen it. The other
    // three building handlers work alike.
    if (!hallPanel) hallPanel = make<XianmengHallPanel>(fields->hallPanel);
    hallPanel->Open();
}

void XianmengMapPanel::onClickStorage() {
    if (!storagePanel) storagePanel = make<XianmengStoragePanel>(fields->storagePanel);
    storagePanel->Open();
}

void XianmengMapPanel::onClickFightPalace() {
    if (!fightPalacePanel) fightPalacePanel = make<XianmengFightPalacePanel>(fields->fightPalacePanel);
    fightPalacePanel->Open();
}

void XianmengMapPanel::onClickSurrenderDevil() {
    if (!surrenderDevilPanel) surrenderDevilPanel = make<XianmengSurrenderDevilPanel>(fields->surrenderDevilPanel);
    surrenderDevilPanel->Open();
}

void XianmengMapPanel::onClickShop() {
    DialogUtils::OpenDialog(GameFunID::SHOP_XIANMENG, SHOP_FROM_TERRITORY, true);
}

void XianmengMapPanel::UpdateRedPoint() {
    // The fields may not be bound yet when this is called, and then there is nothing to mark.
    if (!fields) return;
    const XianmengLogic& guild = *XianmengLogic::instance;
    // One mark stands for several causes: the hall lights up for unclaimed welfare, a possible
    // donation or a red packet notice, and goes dark only when all three are gone.
    fields->btnBuildHallRedpoint->setActive(guild.CheckWelfareRedPoint() || guild.canDonate ||
                                            guild.isShowRedpacketNotified);
    fields->btnBuildFightPalaceRedPoint->setActive(guild.CheckSkillLevelUpRedPoint());
    fields->btnBuildSurrenderDevilRedpoint->setActive(guild.CheckBossStatePoint() || guild.isShowXmChallengeNotified);
    // Open sub-panels refresh their own marks too, so one call brings the map and its visible
    // contents into line.
    if (hallPanel && hallPanel->isOpened()) hallPanel->UpdateRedPoint();
    if (fightPalacePanel && fightPalacePanel->isOpen()) fightPalacePanel->UpdateRedPoint();
    if (surrenderDevilPanel && surrenderDevilPanel->isOpen()) surrenderDevilPanel->UpdateRedPoint();
}

void XianmengMapPanel::UpdateGodAnimalPanel() {
    // The order matters: the outer pointer is tested first because it is null until the fight
    // palace is first opened, and its inner panel is reached only through it.
    if (fightPalacePanel && fightPalacePanel->isOpen() && fightPalacePanel->godAnimalPanel->isOpen()) {
        fightPalacePanel->godAnimalPanel->Update();
    }
}

void XianmengMapPanel::UpdateSkillPanel() {
    if (fightPalacePanel && fightPalacePanel->isOpen() && fightPalacePanel->skillPanel->isOpen()) {
        fightPalacePanel->skillPanel->Update();
        // Only the fight palace's own marks are refreshed here; the mark on its map button changes
        // in UpdateRedPoint.
        fightPalacePanel->UpdateRedPoint();
    }
}

void XianmengMapPanel::UpdateWelfarePanel(int32_t todayCon, int32_t packs) {
    if (hallPanel && hallPanel->isOpened()) hallPanel->UpdateWelfarePanel(todayCon, packs);
}

void XianmengMapPanel::UpdateDonateBuildPanel() {
    if (hallPanel && hallPanel->isOpened()) hallPanel->UpdateDonateBuildPanel();
    // Runs even with the hall closed, since whether the hero can donate also shows on the hall's
    // map button.
    UpdateRedPoint();
}

void XianmengMapPanel::UpdateStorageItemList() {
    // The storage panel may never have been opened; in that case there is no exchange list on
    // screen to redraw.
    if (!storagePanel) return;
    if (storagePanel->exchargePanel->isOpen()) storagePanel->exchargePanel->UpdateExcahgeList();
}

void XianmengMapPanel::UpdateBossBtnState() {
    // This and the two boss updates below ask only whether the boss panel is open, after making
    // sure that its parent exists.
    if (surrenderDevilPanel && surrenderDevilPanel->bossPanel->isOpen())
        surrenderDevilPanel->bossPanel->UpdateBtnState();
}

void XianmengMapPanel::UpdateBossPanel() {
    if (surrenderDevilPanel && surrenderDevilPanel->bossPanel->isOpen()) surrenderDevilPanel->bossPanel->Update();
}

void XianmengMapPanel::RefreshBossOverTime() {
    if (surrenderDevilPanel && surrenderDevilPanel->bossPanel->isOpen()) {
        surrenderDevilPanel->bossPanel->RefreshOverTime();
    }
}

void XianmengMapPanel::ReciveExchargebuyResult(int64_t result, int64_t count, int64_t itemID) {
    // A purchase result needs just the storage panel to be open, whereas the sale result below
    // needs the exchange panel itself open; otherwise the result is dropped here.
    if (storagePanel && storagePanel->isOpen()) storagePanel->exchargePanel->BuyResponse(result, count, itemID);
}

void XianmengMapPanel::ReciveExchargeSellResult(int64_t result, int64_t count, int64_t itemID) {
    if (storagePanel && storagePanel->exchargePanel->isOpen()) {
        storagePanel->exchargePanel->SellResponse(result, count, itemID);
    }
}

}  // namespace jade
