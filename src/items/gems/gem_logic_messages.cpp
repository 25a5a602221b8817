/*
 * Sends the gem requests and applies the server's replies to the gem model. A request changes
 * nothing locally; the bag and the inlaid gems change when a reply arrives. Replies that touch a
 * hole update the map first, then the total level, the attributes and the worn equipment, and last
 * the open panel, so that each step reads finished data.
 */
#include "items/gems/gem_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "core/game_main.h"
#include "core/text/text.h"
#include "engine/base/log.h"
#include "hud/notices/hint_mini_logic.h"
#include "items/gems/gem_dialog.h"
#include "items/gems/gem_panel.h"
#include "items/gems/gem_tips.h"
#include "items/gems/msg_gem.h"
#include "items/panels/fast_use_items_tip.h"
#include "items/tips/equip_tips.h"
#include "meta/map_travel/map_travel_panel.h"

namespace jade {

namespace {

/// Gains of these sources are no news for the quick-use window.
constexpr int SILENT_SOURCE_NONE = 0, SILENT_SOURCE_OTHER = 2;

bool isShownGain(int source) {
    return source != SILENT_SOURCE_NONE && source != SILENT_SOURCE_OTHER;
}

}  // namespace

// Requests

void GemLogic::GemInlay(int slot, int hole) {
    // A closed hole ends quietly, while an open one without a matching gem logs a warning. Whether
    // the hole is occupied is not checked here, which GemReplace relies on.
    const Ref<Row> inlay = GemUtils::GetGemInlayData(slot);
    if (!inlay || !IsHoleOpen(slot, hole)) return;
    if (const Ref<GemInfo> gem = bestOfKind(MyJson::GetInt(inlay, "gemtype")))
        MsgGem::InlayGem(gem->id, (MyJson::GetInt(inlay, "type") - 1) * 5 + hole);
    else
        logWarning("自动镶嵌宝石异常！");
}

void GemLogic::GemInlay(int slot, const Ref<GemInfo>& gem) {
    if (!gem) return;
    for (int hole = 1; hole <= GemConst::GEM_HOLE_COUNT; ++hole) {
        const int key = GetGemEquipPosition(slot, hole);
        if (key != 0 && checkGemCanInlay(key, slot)) return MsgGem::InlayGem(gem->id, key);
    }
}

void GemLogic::GemReplace(int slot, int hole) {
    const int key = GetGemEquipPosition(slot, hole);
    if (key == 0) return;
    // Both requests leave in this order, since the hole must be vacated before it is filled. The
    // model still shows the old gem in the hole when GemInlay picks from the bag.
    GemUnInlay(key);
    GemInlay(slot, hole);
}

void GemLogic::GemUpgrade(const Ref<GemInfo>& gem) {
    // The target is named by id, and id + 1 stands for the next level. For an inlaid gem
    // equipPosition is the hole key.
    if (gem) MsgGem::UpgradeInlayGem(gem->equipPosition, gem->id + 1);
}

void GemLogic::GemUpgrade(int slot, int hole) {
    // The check also guarantees a filled hole, so the id read below is not the 0 of an empty one.
    if (!CheckEquipPosGemUpgrade(slot, hole)) return logWarning("宝石升级失败！");
    MsgGem::UpgradeInlayGem(GetGemEquipPosition(slot, hole), GetInlayEquipPosGemID(slot, hole) + 1);
}

void GemLogic::GemUnInlay(int key) {
    MsgGem::UnInlayGem(key);
}

// Replies

void GemLogic::OnGemInlay(const Ref<GemInfo>& gem) {
    equipedGemsDict_[gem->equipPosition] = gem;
    // The total first, so that whoever hears of the change reads the new suit.
    calculateGemAllLevel();
    signalNodes();
    refreshEquipsGemData();
    if (const Ref<GemPanel> panel = mGemPanel()) panel->OnGemInlay(gem->equipPosition);
    checkNotify();
}

void GemLogic::OnGemUnInlay(int key) {
    equipedGemsDict_.erase(key);
    calculateGemAllLevel();
    signalNodes();
    refreshEquipsGemData();
    if (const Ref<GemPanel> panel = mGemPanel()) panel->UpdateGemPanel();
}

void GemLogic::OnGemDrop(int id) {
    const auto same = [id](const Ref<GemInfo>& gem) { return gem->id == id; };
    // Both containers hold the same stacks, so a dropped id has to leave both.
    std::erase_if(packageGemsDict_, same);
    std::erase_if(packageGemsList_, same);
    if (const Ref<GemPanel> panel = mGemPanel()) panel->refreshRightPanel();
}

// `amount` is the stack's new total, not the gain: a stack of 3 with amount 5 has grown by 2. An
// amount of 0 keeps the stack until OnGemDrop removes it.
void GemLogic::OnGemAddAndUpdate(int id, int amount, int source) {
    const Ref<FastUseItemsTip> quickUse = isShownGain(source) ? FastUseItemsTip::opened() : nullptr;
    if (const Ref<GemInfo> stack = bagGem(id)) {
        const int before = stack->amount;
        stack->amount = amount;
        if (quickUse && amount > before) quickUse->RefreshGemItemRenderData(stack, before);
    } else {
        const Ref<GemInfo> added = GemInfo::From(id, amount);
        // Both containers share this one object, so a later change of its amount shows in both.
        packageGemsDict_.push_back(added);
        packageGemsList_.push_back(added);
        signalNodes();
        if (quickUse) quickUse->RefreshGemItemRenderData(added, 0);
    }
    if (const Ref<GemPanel> panel = mGemPanel()) panel->UpdateGemPanel();
    checkNotify();
}

void GemLogic::OnUpgrade(int key, int id) {
    // A new object takes the hole, so whoever still holds the former GemInfo keeps the old level.
    // The bag is not touched here.
    equipedGemsDict_[key] = GemInfo::From(id, 1, key);
    calculateGemAllLevel();
    signalNodes();
    refreshEquipsGemData();
    if (const Ref<GemPanel> panel = mGemPanel()) panel->OnGemUpgrade(key);
    checkNotify();
}

}  // namespace jade
