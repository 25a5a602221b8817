/*
 * Implements the common part of the rank detail panels, and the fight power and guild panels built
 * on it. Opening a panel asks for its list; selecting a row calls `QueryOtherPlayerInfo`, which
 * stores the player in `shownPlayer_`, clears the view and requests the records. Each arriving
 * record is announced through `OnOtherInfoReceived`, where `shownBase` decides whether it belongs
 * to the player on show. The base record draws the model and the number, and the equipment record
 * then corrects suit and weapon.
 */
#include "meta/rankings/rank_panels.h"

#include "assets/data/profession.h"
#include "combat/ui/skill_render.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "growth/pills/demon_medicine_tip.h"
#include "growth/pills/god_medicine_tip.h"
#include "growth/wings/wing_logic.h"
#include "hud/menus/menu_list.h"
#include "items/gems/gem_tips.h"
#include "items/logic/item_logic.h"
#include "items/model/item_info.h"
#include "items/slot/item_render.h"
#include "meta/profile/profile_logic.h"
#include "meta/profile/profile_overview_tips.h"
#include "meta/profile/profile_parts.h"
#include "meta/rankings/rank_const.h"
#include "meta/rankings/rank_equip_tips.h"
#include "meta/rankings/rank_logic.h"
#include "modes/treasure_cave/treasure_cave_logic.h"
#include "net/messages/util_records.h"
#include "ui/controls/roll_number_panel.h"
#include "ui/controls/star_cell.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

constexpr float ROLL_DURATION = 0.3f;
/// A wing's model row is its type times this.
constexpr uint32_t WING_MODEL_FACTOR = 100;

/// The rank id that a detail panel was opened with; 0 without one.
int openedList(const Value& data) {
    return data.isInteger() ? static_cast<int>(data.asInteger()) : 0;
}

// Both questions use the same `CrossServerAct`, so that the hero's place and the pages describe
// the same server's list.
void askList(int listID) {
    RankLogic& logic = *RankLogic::instance;
    logic.QueryMyRank(listID, logic.CrossServerAct);
    logic.QueryRankDialogData(listID);
}

}  // namespace

// Cells that were never made are skipped, so a partly filled array can be passed.
void clearSkillCells(std::span<const Ref<SkillRender>> cells) {
    for (const Ref<SkillRender>& cell : cells) {
        if (!cell) continue;
        cell->magicInfo = nullptr;
        showSkill(cell, nullptr);
    }
}

// Swaps the template's "fightPower" node for a rolling number once per opening; later calls return
// at once. The node's position is kept in `rollHome_` because `updateFightPower` moves the number
// away from it.
void RankDetailPanel::requestRollNumber() {
    if (mRollNumPanel_) return;
    const Ref<Node> mark = displayObject->at("fightPower");
    rollHome_ = mark->localPosition();
    mRollNumPanel_ = RollNumberAdvance::Request(numPrefix);
    mRollNumPanel_->SetParent(mark->parent());
    mRollNumPanel_->SetPosition(rollHome_.x, rollHome_.y);
    mRollNumPanel_->SetScale(1);
    mark->setActive(false);
}

void RankDetailPanel::updateFightPower(int64_t fightPowerValue, float duration) {
    requestRollNumber();
    mRollNumPanel_->Update(fightPowerValue, duration, true);
    // The width depends on the digits, so centring comes after `Update`. It starts from
    // `rollHome_` rather than from the current position, or each update would push the number
    // further left. A home x of 200 and a width of 80 give 160.
    mRollNumPanel_->SetPosition(rollHome_.x - static_cast<float>(mRollNumPanel_->panelWidth()) / 2, rollHome_.y);
}

int64_t RankDetailPanel::fightPowerShown() const {
    return mRollNumPanel_ ? mRollNumPanel_->currentNumber() : 0;
}

// The profile logic holds one base record, which may still be that of a player selected earlier,
// so the ids are compared. The pointer leads into that logic's own storage: use it at once and do
// not keep it.
const OtherBaseInfoAction* RankDetailPanel::shownBase() const {
    const std::optional<OtherBaseInfoAction>& base = ProfileLogic::instance->OtherPlayerBaseInfo();
    return shownPlayer_ != 0 && base && base->playerID == shownPlayer_ ? &*base : nullptr;
}

void RankDetailPanel::setModel(const OtherBaseInfoAction& info, bool withWing) {
    setModel(info, withWing, displayObject->at("modPos"));
}

// Profession, suit and fashion are set before the model is shown, wing and weapon after it. Suit
// and weapon come from whatever equipment the profile logic has at this moment, which is why
// `refreshModel` follows when the equipment record arrives.
void RankDetailPanel::setModel(const OtherBaseInfoAction& info, bool withWing, const Ref<Node>& anchor) {
    ProfileLogic& profiles = *ProfileLogic::instance;
    const Ref<RolePlayer> model = RolePlayer::Request();
    model->profession = info.prof;
    model->suit = profiles.GetPlayerClothRID(info.playerID);
    model->fashionDressTypeID = std::to_string(info.fashionId);
    playerModel_.show(model, anchor, {.scale = Profession::MODEL_SCALE(info.prof)});
    // Wing id 3 becomes model row 300; an id of 0 means no wing and leaves the model without one.
    if (withWing && info.wingId > 0) model->ChangeWing(info.wingId * WING_MODEL_FACTOR);
    model->ChangeWeapon(profiles.GetPlayerWeaponRID(info.playerID));
}

// Does nothing before `setModel` has made a model, and nothing is lost by that, as `setModel`
// looks up the suit and weapon itself. The model is loaded again only when the suit has really
// changed.
void RankDetailPanel::refreshModel(uint64_t playerID) {
    const Ref<RolePlayer> model = playerModel_.entity().as<RolePlayer>();
    if (!model) return;
    ProfileLogic& profiles = *ProfileLogic::instance;
    const std::string suit = profiles.GetPlayerClothRID(playerID);
    if (suit != model->suit) {
        model->suit = suit;
        model->doLoad();
    }
    model->ChangeWeapon(profiles.GetPlayerWeaponRID(playerID));
}

void RankDetailPanel::onClosed() {
    // The member is emptied as the number is given back, so that the next opening requests a new
    // one instead of using a released one.
    if (mRollNumPanel_) RollNumberAdvance::Release(std::exchange(mRollNumPanel_, nullptr));
    playerModel_.release();
    // With no player on show, `shownBase` returns null and records that arrive after closing draw
    // nothing.
    shownPlayer_ = 0;
}

void RankDetailPanel::delaySetPosition() {
    setPosition(PANEL_POSITION.x, PANEL_POSITION.y);
    playerModel_.place();
}

void RankFightPowerPanel::onUIReady() {
    updateFightPower(0, ROLL_DURATION);
}

// The fight power list asks for its own pages. The two treasure cave lists get theirs from the
// treasure cave logic, and just the hero's place is asked for here. With any other rank id, or
// none, the panel sends no request.
void RankFightPowerPanel::onOpened() {
    const int listID = openedList(data);
    if (listID == RankConst::RANK_FIGHT_POWER_ID) return askList(listID);
    RankLogic& logic = *RankLogic::instance;
    if (listID == RankConst::RANK_EXP_TREASURECAVE) {
        TreasureCaveLogic::Instance->QueryTreasureCaveExpRank();
    } else if (listID == RankConst::RANK_MONEY_TREASURECAVE) {
        TreasureCaveLogic::Instance->QueryTreasureCaveMoneyRank();
    } else {
        return;
    }
    logic.QueryMyRank(listID, logic.CrossServerAct);
}

void RankFightPowerPanel::QueryOtherPlayerInfo(uint64_t playerID) {
    // Set before the requests go out, since `shownBase` matches the replies against it.
    shownPlayer_ = playerID;
    releaseModel();
    updateFightPower(0, ROLL_DURATION);
    const bool cross = RankLogic::instance->CrossServerAct != 0;
    ProfileLogic::instance->RequestOtherPlayerInfo(playerID, cross);
    ProfileLogic::instance->RequestOtherAllEquipInfo(playerID, 0, cross);
}

// If the equipment record comes first, `shownBase` is still null and the call ends here; the base
// record then draws everything in one go.
void RankFightPowerPanel::OnOtherInfoReceived(int infoType) {
    const OtherBaseInfoAction* base = shownBase();
    if (!base) return;
    if (infoType == OtherAction::QUERYOTHER_BY_ID) {
        updateFightPower(base->playerAttrib.fightPower, ROLL_DURATION);
        setModel(*base, true);
    } else if (infoType == OtherAction::QUERYOTHER_EQUIP) {
        refreshModel(base->playerID);
    }
}

void RankXianmengPanel::onUIReady() {
    showData(false);
    updateFightPower(0, ROLL_DURATION);
    fields->btnQuery->onClick.connect(this, [this] { onClickQuery(); });
}

// Opened without this list's rank id, the panel asks for nothing and waits for
// `QueryOtherPlayerInfo`.
void RankXianmengPanel::onOpened() {
    if (openedList(data) == RankConst::RANK_XIANMENG_ID) askList(RankConst::RANK_XIANMENG_ID);
}

void RankXianmengPanel::showData(bool isShow) {
    fields->txtName->node()->setActive(isShow);
    fields->btnQuery->node()->setActive(isShow);
}

void RankXianmengPanel::QueryOtherPlayerInfo(uint64_t id) {
    // `playerID` is what the menu button uses, while `shownPlayer_` filters the replies and is
    // reset on closing.
    playerID = shownPlayer_ = id;
    releaseModel();
    // Name and button stay hidden until the base record arrives, so the menu cannot open with the
    // previous player's name.
    showData(false);
    updateFightPower(0, ROLL_DURATION);
    ProfileLogic::instance->RequestOtherPlayerInfo(id);
    ProfileLogic::instance->RequestOtherAllEquipInfo(id, 0);
}

void RankXianmengPanel::OnOtherInfoReceived(int infoType) {
    const OtherBaseInfoAction* base = shownBase();
    if (!base) return;
    if (infoType == OtherAction::QUERYOTHER_BY_ID) {
        showData(true);
        playerName = base->szName;
        fields->txtName->setText(playerName);
        updateFightPower(base->playerAttrib.fightPower, ROLL_DURATION);
        setModel(*base, true);
    } else if (infoType == OtherAction::QUERYOTHER_EQUIP) {
        refreshModel(base->playerID);
        // `showData` has turned the button on with the base record; for the hero's own row it goes
        // off again here.
        if (base->playerID == GameMain::heroId()) fields->btnQuery->node()->setActive(false);
    }
}

void RankXianmengPanel::onClickQuery() {
    MenuList::Show(MENULIST_MODE_NORMAL, playerID, playerName);
}

}  // namespace jade
