/*
 * Shows the result of a world-boss fight. Opening reads a flat list of values into the public
 * fields, adjusts the guild amounts to the hero's own membership, then fills the award slots and
 * lets the Lua hook run last, when all of that is in place. The panel closes through the button,
 * through a tap on the mask once a short delay has passed, or by its own timer. Closing puts back
 * the mask's delay and releases the slots and effects.
 */
#include "modes/bosses/god_boss_dead_panel.h"

#include "core/text/text.h"
#include "items/tips/equip_tips.h"
#include "items/tips/item_tips.h"
#include "modes/bosses/boss_pages.h"
#include "modes/bosses/challenge_boss_info.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "social/guild/xianmeng_logic.h"
#include "widgets/input/pointer_listener.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

// Slot indexes count from 0; the slots between and before these two stay hidden.
constexpr int CONTRIBUTION_SLOT = 1, RANK_AWARD_SLOT = 3;

template <class T>
T numberAt(const ValueList& fields, size_t index) {
    // A field that is missing or doesn't parse as a number reads as 0, so a short list still fills
    // every member.
    if (index >= fields.size()) return 0;
    return tryParseNumber<T>(fields[index].toString()).value_or(0);
}

/// 0 below level 60, then one class every 20 levels up to 4 from level 120.
size_t levelClass(int level) {
    constexpr int FIRST = 60, STEP = 20, LAST = 4;
    if (level < FIRST) return 0;
    // Integer division makes the steps: level 79 gives 1 + 19 / 20 = 1, level 80 gives 2, and
    // level 150 gives 5, which is capped at 4.
    return static_cast<size_t>(std::min(LAST, 1 + (level - FIRST) / STEP));
}

}  // namespace

// Picks the list by rank and the entry by level class, so each list needs five entries. Rank 1 has
// its own list, 2 to 10 share one, and any other rank, 0 and 11 included, gets the reward for
// taking part. Rank 7 at level 95 reads entry 2 of the second list.
int32_t GodBossDeadPanel::awardOf(int64_t position, int level) {
    using namespace ChallengeBossConst;
    constexpr int64_t FIRST_OF_TEN = 2, LAST_OF_TEN = 10;
    const size_t at = levelClass(level);
    if (position == 1) return WORLD_BOSS_AWARD_RANK_LIST_1[at];
    if (position >= FIRST_OF_TEN && position <= LAST_OF_TEN) return WORLD_BOSS_AWARD_RANK_LIST_2_10[at];
    return WORLD_BOSS_JOIN_AWARD_LIST[at];
}

void GodBossDeadPanel::init() {
    // Over the traces of the fixed layer.
    parent = GameMain::GameMessageUI;
    parentLayer = GAME_UILAYER::GameMessageUI;
    disposesOnClose = isResult = true;
    isNeedAtlas = true;
    // The arena's close sends the hero home with the panel up, and the boss dialog opens there under it.
    coversModels = true;
}

void GodBossDeadPanel::onUIReady() {
    fields->btnConfirm->onClick.connect(this, [this] { Close(); });
    PointerListener::of(fields->goMaskBg)->onClick.connect(this, [this] {
        // Taps in the first moments are ignored, so one still meant for the fight doesn't dismiss
        // the result.
        if (maskTakesTaps_) Close();
    });
    // The light waits for the background's scaling to finish.
    fields->bgScale->onFinished.connect(this, [this] { effects_.playLight(fields->transformEffect); });
}

void GodBossDeadPanel::onOpened() {
    after(MASK_DELAY_MS, [this] { maskTakesTaps_ = true; });
    BossRewards::placeSlots(_ListAwardItem, fields->traAwards->node(), 1);
    // The fields must be read before the text and the awards below, which both use the rank.
    if (data.isList()) readFields(data.asList());
    fields->txtDesc->setText(formatText(ChallengeBossStrings::WORLD_BOSS_TRACE_PANEL[3], position));
    updateAwardList();
    after(AUTO_CLOSE_MS, [this] { Close(); });
    godBossDeadPanelOnOpend();
}

void GodBossDeadPanel::delaySetPosition() {
    effects_.playOpenShow(fields->transformOpenShowEffect);
}

void GodBossDeadPanel::readFields(const ValueList& values) {
    if (values.size() < FIELD_COUNT) logWarning("A world-boss result of {} fields", values.size());
    expid = numberAt<int32_t>(values, 0);
    exp = numberAt<int64_t>(values, 1);
    xianmengconid = numberAt<int32_t>(values, 2);
    xianmengcon = numberAt<int64_t>(values, 3);
    xianmengliveid = numberAt<int32_t>(values, 4);
    xianmenglive = numberAt<int64_t>(values, 5);
    const auto bonus = numberAt<int32_t>(values, 6);
    killPlayerid = numberAt<uint64_t>(values, 7);
    xianmengid = numberAt<int64_t>(values, 8);
    position = numberAt<int64_t>(values, 9);

    const Ref<XianmengLogic> guild = XianmengLogic::instance;
    if (guild && guild->hasXianmeng()) {
        const bool killersGuild =
            killPlayerid == GameMain::playerInfo->id || xianmengid == static_cast<int64_t>(guild->myselfXianmeng->id);
        // The bonus goes to the guild that made the kill, recognised by the hero being the killer
        // or by the guild ids being equal. With 50 earned and a bonus of 20, its members get 70
        // and others keep 50.
        if (killersGuild) xianmenglive += bonus;
    } else {
        // Without a guild there is nothing to credit; the zero also hides the contribution slot.
        xianmengcon = xianmenglive = 0;
    }
}

void GodBossDeadPanel::updateAwardList() {
    for (size_t k = 0; k < _ListAwardItem.size(); ++k) {
        const Ref<ItemRender>& slot = _ListAwardItem.at(k);
        bool shown = false;
        if (k == CONTRIBUTION_SLOT && xianmengcon > 0) {
            BossRewards::refreshItemRender(slot, xianmengconid, xianmengcon);
            shown = true;
        } else if (k == RANK_AWARD_SLOT) {
            BossRewards::refreshItemRender(slot, awardOf(position, GameMain::playerInfo->level()), 1);
            shown = true;
        }
        // Set for each slot, shown or not, so that the grid can then close the gaps left by hidden
        // ones.
        slot->displayObject()->setActive(shown);
    }
    fields->traAwards->Reposition();
}

void GodBossDeadPanel::onClosed() {
    // The next opening has to wait out the delay again.
    maskTakesTaps_ = false;
    _ListAwardItem.clear();
    effects_.release();
    // A reward's tip goes with it: the panel closes by itself while the player may be reading one.
    ItemTips::CloseWithEquipTips();
}

}  // namespace jade
