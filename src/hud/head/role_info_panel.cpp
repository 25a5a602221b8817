/*
 * Fills the corner panel with the hero's state and handles the taps on it. onUIReady comes first,
 * since it creates the number roller, the line list and the buff container that the refreshes rely
 * on; onOpened then refreshes everything and replays the buffs the hero already has. After that
 * the Refresh methods rewrite one part each from the player, map or VIP data. Reset clears what
 * belongs to the character, so that the next one starts afresh.
 */
#include "hud/head/role_info_panel.h"

#include "assets/data/my_json.h"
#include "combat/fighters/pk_mode_tip.h"
#include "combat/status/buff_icon_container.h"
#include "combat/status/status_logic.h"
#include "core/events/common_event.h"
#include "core/text/string_utils.h"
#include "core/text/text.h"
#include "engine/render/texture.h"
#include "hud/gate/distribute_logic.h"
#include "hud/head/role_info_line_pop_list.h"
#include "hud/main/world_logic.h"
#include "hud/main/world_strings.h"
#include "hud/panels/main_ui.h"
#include "meta/vip/vip_logic.h"
#include "social/messages/message_logic.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

constexpr int LINE_HEIGHT = 60;
constexpr float ROLL_SECONDS = 0.5f;

// The debug overlay answers to taps on the PK button.
constexpr int DEBUG_TAP_TIME = 3000;
constexpr int TAPS_TO_SHOW_DEBUG = 7;
constexpr int TAPS_TO_HIDE_DEBUG = 3;

}  // namespace

void RoleInfoPanel::onUIReady() {
    rollNumPanel_ = RollNumberPanel::Request(fields->goRollNums);
    linePopList_ = make<RoleInfoLinePopList>(fields->goLinePopList, LINE_HEIGHT);
    buffs_ = make<BuffIconContainer>(fields->goBuffContainer, fields->buffIcons);
    buffs_->SetTimer();

    onTap(fields->btnPKModel, &onBtnPKModelClick);
    // Both handlers hear the same tap, so the taps that count towards the debug overlay also go to
    // the PK tip.
    onTap(fields->btnPKModel, {this, &RoleInfoPanel::onOpenDebug});
    onTap(fields->txtMapLocation->node(), &onBtnMapClick);
    onTap(fields->btnVip, &onBtnVipClick);
    onTap(fields->btnHeadIcon, &onOpenAttributePanelClick);

    DialogSlide::put(fields->mapPart->node(), {0, fields->mapPart->height()});
    DialogSlide::put(fields->infoPart->node(), {0, fields->infoPart->height()});
    DialogSlide::put(fields->btnPKModelPart->node(), {0, -fields->btnPKModelPart->height()});
}

void RoleInfoPanel::onOpened() {
    refreshAll();
    // Those that came while the panel was loading.
    for (const auto& [type, cell] : StatusLogic::getUserAllStatus(GameMain::heroId()))
        UpdateBuff(GameMain::heroId(), cell);
    GameMain::evtMgr->dispatch(CommonEvent::ON_ROLEINFOPANEL_OPENED);
    if (MapLogic::instance) MapLogic::instance->AddStatusMoveBuff();
}

void RoleInfoPanel::refreshAll() {
    RefreshMapLocation();
    RefreshLine();
    RefreshPKModel();
    RefreshLevel();
    RefreshVip();
    RefreshHeadPic();
    RefreshLife();
    RefreshFightPower();
}

void RoleInfoPanel::RefreshMapLocation() {
    const int64_t mapID = currentMapID();
    // Stores the new id and compares the old one in a single step, so the label is rewritten only
    // after a change of map.
    if (std::exchange(mapID_, mapID) == mapID) return;
    fields->txtMapLocation->setText(MyJson::GetString(MapUtils::GetMapData(mapID), "name"));
}

void RoleInfoPanel::RefreshLine() {
    const Ref<Row> map = MapUtils::GetMapData(currentMapID());
    // A "linemap" of 0 counts as one line, and the list does not open for fewer than two.
    if (map) linePopList_->UpdatePopList(MapLogic::instance->line(), std::max(MyJson::GetInt(map, "linemap"), 1));
}

void RoleInfoPanel::RefreshPKModel() {
    if (!GameMain::playerInfo) return;
    const uint32_t mode = GameMain::playerInfo->pkMode;
    // A mode beyond the table shows as blank instead of reading past its end.
    fields->txtPKModel->setText(mode < WorldStrings::PK_MODE_NAME.size() ? WorldStrings::PK_MODE_NAME[mode] : "");
}

void RoleInfoPanel::RefreshLevel() {
    if (GameMain::playerInfo) fields->txtLevel->setText(toText(GameMain::playerInfo->level()));
}

void RoleInfoPanel::RefreshVip() {
    const int32_t level = VipLogic::instance ? VipLogic::instance->VipLevel() : 0;
    fields->txtVip->setText(formatText(WorldStrings::ROLE_INFO_STRINGS[0], level));
}

void RoleInfoPanel::RefreshHeadPic() {
    if (!GameMain::playerInfo) return;
    const auto show = [this](const Ref<Texture>& portrait) {
        // The load answers through this callback; without a texture the portrait shown before
        // stays.
        if (portrait) fields->headIcon->setMainTexture(portrait);
    };
    headTexture_.load(formatText("zjm_{0}", GameMain::playerInfo->profession), TEXTURE_TYPE::MAIN_UI_SKILL_ICON,
                      {this, show});
}

void RoleInfoPanel::RefreshLife() {
    if (!GameMain::playerInfo) return;
    const int64_t maximum = GameMain::playerInfo->life();
    // The server's figure may run ahead of the attributes from which the maximum is computed.
    const int64_t life = std::min<int64_t>(GameMain::playerInfo->serverlife(), maximum);
    // If the server reports 1200 against a maximum of 1000, life is held at 1000 and the bar
    // stands at exactly 1.
    fields->pbLife->setValue(static_cast<float>(life) / static_cast<float>(maximum));
    fields->txtLifeValue->setText(formatText("{0}/{1}", formatCostStr(life), formatCostStr(maximum)));
}

void RoleInfoPanel::RefreshFightPower() {
    if (GameMain::playerInfo) rollNumPanel_->Update(GameMain::playerInfo->fightPower(), ROLL_SECONDS);
}

void RoleInfoPanel::setVIPRedPoint(bool isShow) {
    // May be called before the widgets are bound; the call then has no effect.
    if (fields) fields->vipRedPoint->setActive(isShow);
}

void RoleInfoPanel::SetVipButton(bool isActive) {
    // vipObj is optional in the theme, so it gets a check of its own.
    if (fields && fields->vipObj) fields->vipObj->setActive(isActive);
}

void RoleInfoPanel::UpdateBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    buffs_->UpdateBuff(roleID, cell);
}

void RoleInfoPanel::DeleteBuff(uint64_t roleID, const Ref<StatusCellInfo>& cell) {
    buffs_->DeleteBuff(roleID, cell);
}

void RoleInfoPanel::Reset() {
    buffs_->Reset();
    linePopList_->Reset();
    // Zero makes the next RefreshMapLocation write the name even if the new character stands on
    // the same map.
    mapID_ = 0;
}

std::string RoleInfoPanel::formatCostStr(int64_t cost) {
    return StringsCommonUtils::DigitToReferedMeasurement(static_cast<double>(cost), 10'000, 1);
}

int RoleInfoPanel::GetVipHeadPicIndex(int vipLevel) {
    // Tried from the highest band down: VIP 8 gives 7, VIP 3 gives 1, and VIP 0 falls through to
    // 0.
    for (const int band : {11, 7, 4, 1}) {
        if (vipLevel >= band) return band;
    }
    return 0;
}

void RoleInfoPanel::onBtnPKModelClick() {
    if (GameMain::playerInfo) PKModeTip::Instance()->Open(GameMain::playerInfo->pkMode);
}

void RoleInfoPanel::onOpenDebug() {
    const bool isDebugShowing = MainUI::isDebugShowing();
    // The first tap starts the timer, and all seven must come before it runs out and zeroes the
    // count. While the overlay shows no timer is started, so the three taps that hide it may be
    // any time apart.
    if (!isDebugShowing && !clickTimer_.pending()) {
        clickTimer_.setTimeout({this, [this] { clickIconCount_ = 0; }}, DEBUG_TAP_TIME);
    }
    if (++clickIconCount_ < (isDebugShowing ? TAPS_TO_HIDE_DEBUG : TAPS_TO_SHOW_DEBUG)) return;
    clickIconCount_ = 0;
    // Otherwise the timer left from these taps could zero the count in the middle of the taps that
    // hide the overlay.
    clickTimer_.clear();
    MainUI::showDebug(!isDebugShowing);
}

void RoleInfoPanel::onBtnMapClick() {
    DialogUtils::OpenDialog(GameFunID::LITTLE_MAP);
}

void RoleInfoPanel::onBtnVipClick() {
    if (WorldLogic::CheckOpenModuleIcon()) DialogUtils::OpenDialog(GameFunID::VIP);
}

void RoleInfoPanel::onOpenAttributePanelClick() {
    if (!WorldLogic::CheckOpenModuleIcon()) return;
    const Ref<Row> rule = DistributeUtils::GetDistributeData(GameFunID::PROFILE);
    // With a required level of 30, level 29 gets the row's own "error" text and level 30 opens the
    // dialog.
    if (GameMain::playerInfo->level() < MyJson::GetInt(rule, "level")) {
        return MessageLogic::ShowErrorMessage(MyJson::GetString(rule, "error"));
    }
    DialogUtils::OpenDialog(GameFunID::PROFILE);
}

}  // namespace jade
