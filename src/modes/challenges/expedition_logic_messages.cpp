/*
 * Sends the expedition's requests and turns the server's replies into the state that the panel
 * reads back. A stage is kept as difficulty × 1000 + level, so 2007 is level 7 of the second
 * difficulty, while the maps are keyed by a zero-based difficulty index. A claim for a box or a
 * daily reward is remembered when it is sent, and its items are announced only when a later reply
 * turns that claim from unset to set. The end of a stage opens the win tip, or asks to quit and
 * opens the fail tip.
 */
#include "modes/challenges/expedition_logic.h"

#include <algorithm>
#include <unordered_map>

#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/text/text.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "hud/notices/award_items_tip.h"
#include "hud/notices/common_fail_tip.h"
#include "items/logic/item_logic.h"
#include "modes/challenges/expedition_const.h"
#include "modes/challenges/expedition_panel.h"
#include "modes/challenges/expedition_tips.h"
#include "modes/dungeons/duplicate_strings.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"

namespace jade {

namespace {

using namespace ExpeditionConst;
using ExpeditionStrings::EXPEDITION_STRINGS;

constexpr int WON = 1;
/// Fields of a progress entry: two pairs and the box mask.
constexpr size_t PROGRESS_FIELDS = 5;

// Joins the items as id*amount with a bar after each, the last included: {101, 5} and {102, 3}
// give "101*5|102*3|". No items give an empty text.
std::string awardText(const std::vector<ExpeditionItem>& items) {
    std::string text;
    for (const ExpeditionItem& item : items) {
        text += formatText("{0}*{1}|", static_cast<int32_t>(item.item), static_cast<int32_t>(item.amount));
    }
    return text;
}

}  // namespace

// Requests

void ExpeditionLogic::QueryInfo(int idx) {
    MsgAction::QueryExpedition(ACTION_INFO, idx, 0, 0);
}

// Only the difficulty is sent, so 2007 goes out as 2 and the level in the id has no effect on the
// request. Without a map logic both map checks are skipped.
void ExpeditionLogic::onExpetionEnter(int id) {
    const Ref<MapLogic> map = MapLogic::instance;
    if (map && map->pMapID() == QUVARDEN_MAP) {
        return MessageLogic::ShowErrorMessage(std::string(DuplicateStrings::DUPLICATE_ENTER_ERRORS[9]));
    }
    if (map && !map->IsCanFly(true, std::string(EXPEDITION_STRINGS[0]), -1)) return;
    MsgAction::QueryExpedition(ACTION_ENTER, id / 1000, 0, 0);
    DialogUtils::CloseDialog(GameFunID::CHALLENGE_HALL_DIALOG, true);
}

// Sends the same request as onExpetionEnter, but without its map checks and without closing the
// hall dialog.
void ExpeditionLogic::queryChallenge(int id) {
    MsgAction::QueryExpedition(ACTION_ENTER, id / 1000, 0, 0);
}

void ExpeditionLogic::QueryQuit() {
    // Whatever brought the hero here, leaving now brings the panel back.
    isContinue = false;
    MsgAction::QueryExpedition(ACTION_QUIT, 0, 0, 0);
}

void ExpeditionLogic::QueryBox(int mode, int idx) {
    MsgAction::QueryExpedition(ACTION_BOX, idx, mode, 0);
    // Both arguments count from one. Box 5 of difficulty 2 is stored as 205, which
    // OnExpeditionStringInfo takes apart again; this needs box numbers below 100.
    pendingBoxes_.push_back(mode * 100 + idx);
}

void ExpeditionLogic::queryModeAward(int mode, int idx) {
    MsgAction::QueryExpedition(ACTION_FIRST, mode, idx, 0);
}

void ExpeditionLogic::QueryDailyReward() {
    MsgAction::QueryExpedition(ACTION_QUERY_DAILY, 0, 0, 0);
}

// Takes a zero-based difficulty. A reward already claimed is only shown; otherwise the claim goes
// out counted from one, so index 0 is sent as 1. The index is noted as pending only after the bag
// check has passed, so a refused claim leaves nothing waiting.
void ExpeditionLogic::GainDailyReward(int nDifficuty) {
    const std::vector<ExpeditionItem> rewards = getDailyRewards(nDifficuty);
    if (dailyRewards(nDifficuty) != 0) {
        ExpeditionAwardItemTip::instance()->Show(rewards);
        return;
    }
    if (ItemLogic::instance && !ItemLogic::instance->CheckPackageCount(DAILY_FREE_SLOTS, true, 1)) return;
    MsgAction::QueryExpedition(ACTION_GAIN_DAILY, nDifficuty + 1, 0, 0);
    pendingDaily_.push_back(nDifficuty);
}

void ExpeditionLogic::showAwards(const std::vector<ExpeditionItem>& items) {
    AwardItemsTip::Instance()->Open(awardText(items), 0, {}, AwardItemsTip::TITLE_TYPE_AWARD);
}

// Replies

void ExpeditionLogic::OnExpeditionStringInfo(const std::string& text) {
    // Each entry belongs to the difficulty index of its position. As the second entry,
    // "2-15-2-7-3" sets perExpedition_[1] to 2015, curExpedition_[1] to 2007 and the box mask to
    // 3.
    const std::vector<std::string> entries = split(text, '|');
    for (size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].empty()) continue;
        const std::vector<std::string> fields = split(entries[k], '-');
        std::vector<int> values;
        for (const std::string& field : fields) {
            if (const auto value = tryParseNumber<int>(field)) values.push_back(*value);
        }
        // Both counts are needed: the first catches missing or extra fields, the second a field
        // that is no number. A rejected entry leaves its difficulty as it was and does not shift
        // the entries after it.
        if (fields.size() != PROGRESS_FIELDS || values.size() != PROGRESS_FIELDS) {
            logError("expedition: progress entry '{}' does not read", entries[k]);
            continue;
        }
        const int index = static_cast<int>(k);
        const int today = values[2] * 1000 + values[3], mask = values[4];
        // The first value stored for an index does not count as a change, hence the contains test.
        // These comparisons, and the copy of the old mask, must come before the maps are
        // overwritten.
        const bool progressChanged = curExpedition_.contains(index) && curExpedition_[index] != today;
        const bool boxChanged = boxMask_.contains(index) && boxMask_[index] != mask;
        const int oldMask = boxMask(index);
        perExpedition_[index] = values[0] * 1000 + values[1];
        curExpedition_[index] = today;
        boxMask_[index] = mask;
        // A box asked for shows its items once the server says it is open.
        for (auto pending = pendingBoxes_.begin(); pending != pendingBoxes_.end();) {
            // Undoes the packing of QueryBox: 205 becomes mode 2 and box 4, now counted from zero
            // for the mask test. The mode stays one-based and is compared with index + 1.
            const int mode = *pending / 100, box = *pending % 100 - 1;
            const bool opened = mode == index + 1 && !ExpeditionUtils::GetExpeditionBoxAwardState(oldMask, box) &&
                                ExpeditionUtils::GetExpeditionBoxAwardState(mask, box);
            if (!opened) {
                ++pending;
                continue;
            }
            // erase already returns the next element, so the iterator is advanced by hand only for
            // claims that are kept.
            pending = pendingBoxes_.erase(pending);
            showAwards({{JIANG_LING_ICON_ID, JIANG_LING_AWARD_COUNT}});
        }
        if (progressChanged) {
            historyCanAwardMask_ = checkhistoryCanAward();
            refreshDailyReward();
        }
        if (boxChanged || mask == 0) {
            boxCanAwardMask_ = checkBoxCanAward();
            refreshPanel();
        }
        firstCanChanllenge_ = getFirstCanChanllenge(1) || getFirstCanChanllenge(2) || getFirstCanChanllenge(3);
    }
    fightPowerNotify = false;
    checkNotified();
    checkBoxAward();
}

void ExpeditionLogic::OnExpeditionAction(const ActionInfo& record) {
    const auto p1 = static_cast<int32_t>(record.param1), p2 = static_cast<int32_t>(record.param2);
    const auto p3 = static_cast<int32_t>(record.param3), p4 = static_cast<int32_t>(record.param4);
    switch (p1) {
        case ACTION_INFO:
        case ACTION_ENTER:
            startTimer();
            leftTime_ = MAX_TIME;
            totalDamage_ = dps_ = 0;
            atkExpedition_ = p2 * 1000 + p3;
            return;
        case ACTION_QUIT:
            closeTimer();
            refreshPanel();
            atkExpedition_ = NO_STAGE;
            return;
        case ACTION_HISTORY:
        case ACTION_FIRST: {
            if (p2 < 1 || p2 > MODE_COUNT) return logError("expedition: difficulty {} is none of the three", p2);
            // The previous bests are saved before the new one is written, so old and best can
            // differ only for the difficulty in this reply. With a best of 1004 and a reply for
            // level 5, old becomes 1004 and best 1005.
            for (const auto& [k, best] : maxExpedition_) oldExpedition_[k] = best;
            const int index = p2 - 1;
            maxExpedition_[index] = p2 * 1000 + p3;
            // A first best has nothing to compare with, so old takes the same value and no advance
            // shows.
            if (oldExpedition(index) == 0) oldExpedition_[index] = maxExpedition_[index];
            historyMask_[index] = p4;
            refreshDailyReward();
            historyCanAwardMask_ = checkhistoryCanAward();
            return;
        }
        case ACTION_QUERY_DAILY: {
            for (int k = 0; k < DAILY_REWARD_SLOTS; ++k) {
                // Holds the bit itself, not 0 or 1: slot 2 stores 4 when claimed. Readers must
                // compare with zero.
                const int claimed = p2 & (1 << k);
                const auto pending = std::ranges::find(pendingDaily_, k);
                // Relies on dailyRewards_ still holding the earlier state, so the assignment below
                // has to stay after this test.
                if (pending != pendingDaily_.end() && claimed && dailyRewards(k) == 0) {
                    pendingDaily_.erase(pending);
                    showAwards(getDailyRewards(k));
                }
                dailyRewards_[k] = claimed;
            }
            refreshDailyReward();
            checkDailyBoxAwardNotify();
            checkNotified();
            return;
        }
        default: return;
    }
}

// For "2 7 1|101 5-102 3" the stage is 2007, won, and finishItem_ becomes 101, 5, 102, 3: ids and
// amounts in turn. The items are read before the head so that they are in place when the win tip
// opens.
void ExpeditionLogic::OnFinish(const std::string& text) {
    finishItem_.clear();
    const std::vector<std::string> fields = split(text, '|');
    if (fields.size() > 1) {
        for (const std::string& entry : split(fields[1], '-')) {
            const std::vector<std::string> pair = split(entry, ' ');
            if (pair.empty() || pair[0].empty()) continue;
            if (pair.size() != 2) {
                logError("expedition: award entry '{}' does not read", entry);
                continue;
            }
            finishItem_.push_back(pair[0]);
            finishItem_.push_back(pair[1]);
        }
    }
    const std::vector<std::string> head = fields.empty() ? std::vector<std::string>{} : split(fields[0], ' ');
    std::vector<int> numbers;
    for (const std::string& part : head) {
        if (const auto value = tryParseNumber<int>(part)) numbers.push_back(*value);
    }
    if (head.size() != 3 || numbers.size() != 3) {
        return logError("expedition: the end of a stage '{}' does not read", text);
    }
    finishExpedition_ = numbers[0] * 1000 + numbers[1];
    if (numbers[2] == WON) {
        ExpeditionWinTip::instance()->Open(finishExpedition_);
        return;
    }
    QueryQuit();
    CommonFailTip::instance()->Open();
}

}  // namespace jade
