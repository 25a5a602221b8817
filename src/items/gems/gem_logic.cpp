/*
 * Keeps the hero's gem model and answers what can be done with it: which holes are open, which can
 * take, upgrade or swap a gem, and what an upgrade consumes. Login sends the queries, and the
 * replies fill the bag and the map of inlaid gems that the checks read. The checks by slot and
 * hole first turn the pair into a hole key, where 0 means that the slot has no row. Their combined
 * result drives the red points through checkNotify, while changed gem attributes reach the fight
 * power watch through a listener that lives from LoginOK to onRelogin.
 */
#include "items/gems/gem_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/gate/distribute_data.h"
#include "hud/gate/distribute_logic.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_panel.h"
#include "items/gems/gem_tips.h"
#include "items/gems/msg_gem.h"
#include "items/gems/synthesis_panel.h"
#include "items/logic/item_logic.h"
#include "items/panels/fast_use_items_tip.h"
#include "items/tips/equip_tips.h"
#include "meta/fashion/fashion_dress_combine_panel.h"
#include "meta/map_travel/map_travel_panel.h"
#include "net/commander.h"
#include "scene/effects/effect.h"
#include "ui/framework/dialog_utils.h"
#include "world/hero/player_attributes.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// The hole part of a key. Keys count from 1, so the fifth hole leaves remainder 0: key 58 gives 3,
// key 60 gives 5.
int holeOf(int key) {
    const int hole = key % 5;
    return hole == 0 ? 5 : hole;
}

constexpr auto UPGRADE_EFFECT = "fx_ui_chengong";

// Each hole has its own column in the slot's row, needlevel1 to needlevel5.
int needLevel(const Ref<Row>& inlay, int hole) {
    return MyJson::GetInt(inlay, "needlevel" + std::to_string(hole));
}

}  // namespace

void GemLogic::init() {
    Instance = this;
    gemSuitAttribute = make<GemSuitAttribute>();
    gemAttribute = make<GemAttribute>();
    // The source is a callback that reads gemAttribute when it is asked, so the attribute must
    // exist by then; it is made above.
    PlayerBaseAttribute::addSource({this, [this] { return Ref<BaseAttribute>(gemAttribute); }});
    GameMain::commander->regisiter<MsgGem>();
    DialogUtils::Register<GemDialog>(GameFunID::GEM_BASE);
    DialogUtils::RegisterPanel<GemPanel>(GameFunID::GEM_PANEL);
    DialogUtils::RegisterPanel<MapTravelPanel>(GameFunID::MAP_TRAVEL_PANEL);
    DialogUtils::RegisterPanel<SynthesisPanel>(GameFunID::SYNTHESIS_PANEL);
    DialogUtils::RegisterPanel<FashionDressCombinePanel>(GameFunID::FASHION_DRESS_COMBINE);
    EquipTips::gemHole = {this, [this](uint32_t slot, int hole) {
                              // Here `slot` is an equipment position, not a gem slot, so the key
                              // comes straight from it: position 12, hole 3 gives 55 + 3 = 58.
                              const auto found = equipedGemsDict_.find(getPartGemsIndex(static_cast<int>(slot)) + hole);
                              return EquipTips::GemHole{
                                  IsGemHoleUnlockedBy(static_cast<int>(slot), hole),
                                  found == equipedGemsDict_.end() ? nullptr : found->second->data()};
                          }};
    // The gem of a worn piece's hole shows as a gem of the bag: its tip offers the inlay, not the removal.
    EquipTips::openGemTip = {this, [this](uint32_t slot, int hole) {
                                 const auto found =
                                     equipedGemsDict_.find(getPartGemsIndex(static_cast<int>(slot)) + hole);
                                 if (found != equipedGemsDict_.end()) GemTip::Open(found->second, false);
                             }};
    // A hole opens at a level, which no gem reply tells: the red point follows the hero's rise.
    evtMgr->listen(PlayerEvents::PLAYER_ATTRIBUTE_LEVEL_CHANGE, this, [this](uint16_t, uint16_t) { checkNotify(); });
}

void GemLogic::initLogin() {
    MsgGem::QueryGem();
    MsgGem::QueryGemLevel();
}

void GemLogic::initReConnect() {
    MsgGem::QueryGem();
    MsgGem::QueryGemLevel();
}

void GemLogic::LoginOK() {
    // The flag keeps a repeated LoginOK from adding the listener twice; onRelogin clears it again.
    if (!listening_) gemAttribute->AddListener(AttribEvent::ATTRIB_CHANGED, {this, &GemLogic::onGemAttriChange});
    listening_ = true;
    if (HintMiniLogic::Instance) {
        hint_ = HintMiniLogic::Instance->RegisterHint(GameFunID::GEM_PANEL);
        // The gem tab's id is of the forge's family: the hint opens the gem window on that tab.
        hint_->dialogID = GameFunID::GEM_BASE;
        hint_->param = GameFunID::GEM_PANEL;
    }
    // Comes after the hint is registered, because it also sets the hint's count.
    checkNotify();
}

// Empties everything that belongs to the login that ends. The listener is removed before the two
// DataChanged calls, so that the emptied model is not passed to the fight power watch, which has
// just been reset.
void GemLogic::onRelogin() {
    packageGemsDict_.clear();
    packageGemsList_.clear();
    equipedGemsDict_.clear();
    fightPowerWatch_->reset();
    maxAllLevel_ = gemAllLevel_ = 0;
    isShowUpgradeConfirm = true;
    if (hint_ && HintMiniLogic::Instance) HintMiniLogic::Instance->UnregisterHint(GameFunID::GEM_PANEL);
    hint_ = nullptr;
    Effect::Release(upgradeEffect_.lock());
    if (listening_) gemAttribute->RemoveListener(AttribEvent::ATTRIB_CHANGED, {this, &GemLogic::onGemAttriChange});
    listening_ = false;
    gemSuitAttribute->DataChanged();
    gemAttribute->DataChanged();
}

// The position comes from the row's type column, not from the slot number. Type 12 and hole 3 give
// 3 + 60 - 5 = 58.
int GemLogic::GetGemEquipPosition(int slot, int hole) {
    const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
    return inlay ? hole + MyJson::GetInt(inlay, "type") * 5 - 5 : 0;
}

// Each level is worth two gems of the level below: level 1 is 1, level 4 is 8, level 12 is 2048.
// The shift is done in 64 bits, and sums of stacks stay in 64 bits too.
int64_t GemLogic::transformToOriginalNum(int level) {
    return level <= 0 ? 0 : int64_t{1} << (level - 1);
}

Ref<GemInfo> GemLogic::GetInlayGemInfo(int slot, int hole) const {
    const int key = GetGemEquipPosition(slot, hole);
    if (key == 0) return nullptr;
    const auto found = equipedGemsDict_.find(key);
    return found == equipedGemsDict_.end() ? nullptr : found->second;
}

int GemLogic::GetInlayEquipPosGemID(int slot, int hole) const {
    const Ref<GemInfo> gem = GetInlayGemInfo(slot, hole);
    return gem ? gem->id : 0;
}

int GemLogic::GetInlayEquipPosGemLevel(int slot, int hole) const {
    const Ref<GemInfo> gem = GetInlayGemInfo(slot, hole);
    return gem ? gem->level : 0;
}

Ref<GemInfo> GemLogic::bagGem(int id) const {
    const auto found = std::ranges::find_if(packageGemsDict_, [id](const Ref<GemInfo>& gem) { return gem->id == id; });
    return found == packageGemsDict_.end() ? nullptr : *found;
}

// Compares with maxAllLevel_, the total that the server reports, and not with gemAllLevel_, which
// is summed here from the inlaid gems. Taking a gem out therefore does not close a slot by itself.
bool GemLogic::IsSlotOpen(int slot) const {
    const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
    return maxAllLevel_ >= MyJson::GetInt(inlay, "needgemlevel");
}

// Two conditions of different kinds: the slot opens by total gem level, the hole by the hero's
// level.
bool GemLogic::IsHoleOpen(int slot, int hole) const {
    return IsSlotOpen(slot) && PlayerInfo::heroLevel() >= needLevel(GemUtils::GetGemInlayData(slot), hole);
}

// Takes an equipment position and maps it to a gem slot first. A position without a gem slot, a
// slot without a row, or a call before init counts as locked.
bool GemLogic::IsGemHoleUnlockedBy(int equipPosition, int hole) {
    const int slot = GemConst::EQUIP_TO_GEM_EQUIP_PART(equipPosition);
    if (slot == 0 || !GemUtils::GetGemInlayData(slot) || !Instance) return false;
    return Instance->IsHoleOpen(slot, hole);
}

// A slot without a row falls back to kind 0, which has a name of its own, rather than to the empty
// text of an unknown kind.
std::string GemLogic::getEquipPartCanInlayGemType(int slot) {
    const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
    return GemStrings::PROPERTY_NAME_STRINGS(inlay ? MyJson::GetInt(inlay, "gemtype") : 0);
}

// Compares ids instead of taking the first match, because the order of the bag changes when an
// upgrade cost is computed.
Ref<GemInfo> GemLogic::bestOfKind(int kind) const {
    Ref<GemInfo> best;
    for (const Ref<GemInfo>& gem : packageGemsDict_) {
        // An emptied stack waits for the server to drop it; it is no gem to offer.
        if (gem->sort != kind || gem->amount <= 0) continue;
        if (!best || gem->id > best->id) best = gem;
    }
    return best;
}

// The key and the slot must describe the same place: the key tells whether the hole is filled and
// which hole it is, the slot gives the row with the accepted kind. An occupied hole is refused, so
// a swap has to go through GetMaxReplaceGem.
bool GemLogic::checkGemCanInlay(int key, int slot) const {
    if (equipedGemsDict_.contains(key)) return false;
    const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
    if (!inlay || !IsHoleOpen(slot, holeOf(key))) return false;
    return bestOfKind(MyJson::GetInt(inlay, "gemtype")) != nullptr;
}

// An upgrade doubles the gem's worth, so the bag must supply as much again as the inlaid gem
// holds. For a level 3 gem that is 4: one more of level 3, or one of level 2 and two of level 1.
// Higher gems of the kind do not count.
bool GemLogic::checkGemUpgrade(int key) const {
    const auto found = equipedGemsDict_.find(key);
    if (found == equipedGemsDict_.end() || found->second->level >= GemConst::GEM_MAX_LEVEL) return false;
    const GemInfo& inlaid = *found->second;
    const int64_t need = transformToOriginalNum(inlaid.level);
    int64_t sum = 0;
    for (const Ref<GemInfo>& gem : packageGemsDict_) {
        if (gem->sort == inlaid.sort && gem->level <= inlaid.level)
            sum += int64_t{gem->amount} * transformToOriginalNum(gem->level);
        if (sum >= need) return true;
    }
    return false;
}

Ref<GemInfo> GemLogic::GetMaxReplaceGem(int key) const {
    const auto found = equipedGemsDict_.find(key);
    if (found == equipedGemsDict_.end() || found->second->level >= GemConst::GEM_MAX_LEVEL) return nullptr;
    const GemInfo& inlaid = *found->second;
    Ref<GemInfo> best;
    for (const Ref<GemInfo>& gem : packageGemsDict_) {
        // Only a strictly higher level is a gain; among equal levels the first in bag order stays.
        if (gem->sort != inlaid.sort || gem->level <= inlaid.level) continue;
        if (!best || gem->level > best->level) best = gem;
    }
    return best;
}

bool GemLogic::CheckEquipPosGemInlay(int slot, int hole) const {
    const int key = GetGemEquipPosition(slot, hole);
    return key != 0 && checkGemCanInlay(key, slot);
}

bool GemLogic::CheckEquipPosGemInlay(int slot) const {
    for (int hole = GemConst::GEM_HOLE_COUNT; hole >= 1; --hole) {
        if (CheckEquipPosGemInlay(slot, hole)) return true;
    }
    return false;
}

bool GemLogic::CheckEquipPosGemUpgrade(int slot, int hole) const {
    const int key = GetGemEquipPosition(slot, hole);
    return key != 0 && checkGemUpgrade(key);
}

bool GemLogic::CheckEquipPosGemUpgrade(int slot) const {
    for (int hole = GemConst::GEM_HOLE_COUNT; hole >= 1; --hole) {
        if (CheckEquipPosGemUpgrade(slot, hole)) return true;
    }
    return false;
}

bool GemLogic::CheckEquipPosGemReplace(int slot, int hole) const {
    const int key = GetGemEquipPosition(slot, hole);
    return key != 0 && GetMaxReplaceGem(key) != nullptr;
}

bool GemLogic::CheckEquipPosGemCanReplace(int slot) const {
    for (int hole = GemConst::GEM_HOLE_COUNT; hole >= 1; --hole) {
        if (CheckEquipPosGemReplace(slot, hole)) return true;
    }
    return false;
}

// Lists the gems that an upgrade would consume, highest id first. For a level 3 gem the need is 4:
// with one level 2 gem and five of level 1, the walk takes 2 + 1 + 1 and returns counts 1 and 2.
// If the bag falls short, the list holds all that is eligible, so a filled list does not prove
// that the upgrade is possible; checkGemUpgrade tells that.
GemLogic::Cost GemLogic::GetGemUpgradeCost(int key) {
    Cost cost;
    const auto found = equipedGemsDict_.find(key);
    if (found == equipedGemsDict_.end()) return cost;
    const GemInfo& inlaid = *found->second;
    const int64_t need = transformToOriginalNum(inlaid.level);
    SortDictionaryDesc();
    int64_t sum = 0;
    for (const Ref<GemInfo>& gem : packageGemsDict_) {
        if (gem->sort != inlaid.sort || gem->level > inlaid.level || gem->amount < 1) continue;
        for (int used = 1; used <= gem->amount; ++used) {
            // A new entry starts when the id changes; further gems of the stack only raise its
            // count.
            if (cost.empty() || cost.back().first != gem->id) cost.emplace_back(gem->id, 0);
            ++cost.back().second;
            sum += transformToOriginalNum(gem->level);
            if (sum >= need) return cost;
        }
    }
    return cost;
}

/// For good: every later walk of the bag sees the falling order, until new stacks arrive at its end.
void GemLogic::SortDictionaryDesc() {
    // Only this container is reordered. packageGemsList_ points to the same stacks and keeps their
    // order of arrival.
    std::ranges::stable_sort(packageGemsDict_, [](const auto& a, const auto& b) { return a->id > b->id; });
}

// An upgrade or a free hole that can be filled lights the red point; a possible replacement alone
// does not.
bool GemLogic::CheckNeedGemNotify() const {
    if (!DistributeLogic::IsOpen(GameFunID::GEM_PANEL)) return false;
    for (int slot = 1; slot <= GemConst::GEM_EQUIP_PART_COUNT; ++slot) {
        if (CheckEquipPosGemUpgrade(slot) || CheckEquipPosGemInlay(slot)) return true;
    }
    return false;
}

int GemLogic::selectEquipPart() const {
    const Ref<GemPanel> panel = mGemPanel();
    return panel ? panel->selectGemEquipPart() : 1;
}

Ref<GemPanel> GemLogic::mGemPanel() {
    return UIMgr::GetOpenedUI<GemPanel>(GameFunID::GEM_PANEL);
}

void GemLogic::PlayUpgradeEffect() {
    // The former effect goes first, so that quick successive upgrades do not pile up lights.
    Effect::Release(upgradeEffect_.lock());
    if (GameMain::GameDialogUI) upgradeEffect_ = playEffectOver(GameMain::GameDialogUI, UPGRADE_EFFECT);
}

// Works out the flag once and hands it to the open dialog, the hint and the icon, so that the
// three agree. Call it after the model has changed.
void GemLogic::checkNotify() {
    if (!DistributeLogic::IsOpen(GameFunID::GEM_PANEL)) return;
    const bool flag = CheckNeedGemNotify();
    if (const Ref<GemDialog> dialog = GemDialog::opened()) dialog->SetTabNotify(GemDialog::Tab::GEM, flag);
    if (hint_) hint_->setCount(flag ? 1 : 0);
    // On the icon of the gem dialog, which holds the gem tab: the forge's icon would lead to a forge with nothing lit.
    if (const Ref<DistributeData> gems = DistributeLogic::GetData(toText(GameFunID::GEM_BASE))) {
        gems->SetRedPointRemind(GameFunID::GEM_PANEL, flag);
        // Sent after the flag is set, so that listeners read the new state.
        evtMgr->dispatch(CommonEvent::DISTRIBUTE_CHANGE_ONE, GameFunID::GEM_BASE);
    }
}

void GemLogic::calculateGemAllLevel() {
    // Summed afresh each time, so a gem that replaces another in its hole needs no subtraction. A
    // gem without a row adds 0.
    gemAllLevel_ = 0;
    for (const auto& [key, gem] : equipedGemsDict_) gemAllLevel_ += gem->level;
}

void GemLogic::refreshEquipsGemData() {
    ItemLogic* items = ItemLogic::instance.get();
    // Without an entry for the hero there is no worn equipment to rebuild.
    if (!items || !items->equipedItem.contains(GameMain::heroId())) return;
    for (const auto& [slot, item] : items->wornBy()) items->EquipBuildGems(item);
}

void GemLogic::signalNodes() {
    gemAttribute->DataChanged();
    gemSuitAttribute->DataChanged();
}

void GemLogic::onGemAttriChange() {
    fightPowerWatch_->changed(gemAttribute);
}

}  // namespace jade
