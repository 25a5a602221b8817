// Opening the locked slots of bag and storage: with time online, with keys, or with gold for the keys that are missing.

#include "assets/data/db_utils.h"
#include "assets/data/my_json.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/notices/emoney_shortage_dialog.h"
#include "items/logic/item_info_logic.h"
#include "items/logic/item_logic.h"
#include "items/model/item_strings.h"
#include "items/panels/open_master_key_tips.h"
#include "net/messages/msg_action.h"
#include "social/messages/message_logic.h"
#include "world/hero/player_info.h"

namespace jade {
namespace {

constexpr auto& TEXTS = ItemStrings::PACKAGE_OPEN_GRID_STIRNGS;
constexpr auto KEYS = TEXTS[1], GOLD = TEXTS[2], AND = TEXTS[3], COSTS = TEXTS[7], FREE = TEXTS[8];
constexpr auto GAINS = TEXTS[9], WAIT = TEXTS[10], AT_ONCE = TEXTS[11];
constexpr auto GAIN_LINE = "[BDD6EA]{0}[-]: [6bff1b]+{1}[-]";
constexpr auto GAIN_GAP = "    ";

// A grid that is neither bag nor storage has 0 open slots.
int openSlots(int grid) {
    if (grid == ItemLogic::GRID_PACKAGE) return GameMain::playerInfo->packageCount();
    return grid == ItemLogic::GRID_STORAGE ? GameMain::playerInfo->storageCount() : 0;
}

/// What a grid with this many open slots grants, and what the next one costs.
Ref<Row> slotRow(int grid, int slots) {
    // Grid and slot count share one key: grid 1 with 48 slots reads row 1048. The keys of two
    // grids stay apart as long as a grid has fewer than 1000 slots.
    constexpr int ROWS_PER_GRID = 1000;
    return DBUtils::GetPackageOpen(grid * ROWS_PER_GRID + slots);
}

std::string gainsText(const Ref<Row>& now, const Ref<Row>& then) {
    using namespace PropertyUtils;
    std::string text;
    for (const int type : PROPERTY_BASE_TYPES) {
        const char* column = PROPERTY_INDEX2NAME.at(type);
        const int gain = MyJson::GetInt(then, column) - MyJson::GetInt(now, column);
        // Without a row for the present state there is nothing to compare with, so no gain is
        // listed. Values that stay equal or fall are left out too.
        if (!now || gain < 1) continue;
        text += formatText(GAIN_LINE, property(type), gain);
        if (type != PROPERTY_BASE_TYPES.back()) text += GAIN_GAP;
    }
    return text;
}

std::string waitText(int64_t milliseconds, int slots) {
    const int64_t seconds = milliseconds / MS_PER_SECOND;
    // Empty once no wait is left. Parts of a second are cut off, so 1999 ms are shown as 1 second.
    return milliseconds > 0 ? formatText(WAIT, TimeUtils::TimeSecToString(seconds), slots) : "";
}

// Names just the parts that cost something: 2 keys and no gold give the keys alone, both are
// joined by AND, and neither gives FREE.
std::string costText(int keys, int gold) {
    if (keys < 1 && gold < 1) return FREE;
    std::vector<std::string> costs;
    if (keys > 0) costs.push_back(formatText(KEYS, keys));
    if (gold > 0) costs.push_back(formatText(GOLD, gold));
    return COSTS + join(costs, AND);
}

}  // namespace

void ItemLogic::onMasterKey(const ActionInfo& action) {
    // The login and the reconnect ask for the slots' countdown right after the items.
    if (ItemInfoLogic::instance) ItemInfoLogic::instance->OnItemSetEnded();
    // An answer also comes after a login without an unlock having been asked for, so the count
    // must not fall below 0.
    if (unlocksAsked_ > 0) --unlocksAsked_;
    // param1 is the number of seconds left: 90 puts the end 90000 ms after the present server
    // time. A negative value is stored as -1, which isNextSlotFree takes as already due.
    const double due = timerMgr->serverTime() + static_cast<double>(action.param1) * MS_PER_SECOND;
    packageLockTime = action.param1 >= 0 ? truncateTo<int64_t>(due) : -1;
    UpdateCount(GRID_PACKAGE);
}

bool ItemLogic::isNextSlotFree(int grid) const {
    // Time online opens slots of the bag alone; the storage has no countdown here.
    return grid == GRID_PACKAGE && timerMgr->serverTime() >= static_cast<double>(packageLockTime);
}

void ItemLogic::OpenMasterKey(int grid, int targetIndex) {
    // While answers are awaited the number of open slots is out of date, and a price worked out
    // from it would be wrong.
    if (unlocksAsked_ > 0) return;
    const int open = openSlots(grid);
    int keysNeeded = 0;
    int64_t wait = 0;
    // The row for n open slots holds the price of slot n + 1. From 50 to 53 the rows 50, 51 and 52
    // are added up; if the next slot is already free, row 50 is left out.
    for (int slots = isNextSlotFree(grid) ? open + 1 : open; slots < targetIndex; ++slots) {
        const Ref<Row> row = slotRow(grid, slots);
        keysNeeded += MyJson::GetInt(row, "need");
        // The countdown of the next slot is already running, so what remains of it counts; later
        // slots count with their full time.
        wait += slots == open ? truncateTo<int64_t>(static_cast<double>(packageLockTime) - timerMgr->serverTime())
                              : MyJson::GetLong(row, "time") * MS_PER_MINUTE;
    }
    // Keys in the bag are used first and the missing ones are paid for: 5 needed and 3 at hand
    // make 3 keys and twice KEY_PRICE in gold.
    const int keysUsed = static_cast<int>(std::min<int64_t>(CheckItemCountInPackage(ITEM_UN_LOCK), keysNeeded));
    const int gold = KEY_PRICE * (keysNeeded - keysUsed);

    const std::string gains = gainsText(slotRow(grid, open), slotRow(grid, targetIndex));
    // The wait is worked out for both grids but shown for the bag alone.
    const std::string cost = waitText(grid == GRID_PACKAGE ? wait : 0, targetIndex - open) + costText(keysUsed, gold);
    OpenMasterKeyTips::Show(formatText(AT_ONCE, cost), formatText(GAINS, gains),
                            {this, [=, this] { onConfirmOpenMasterKey(grid, targetIndex, keysNeeded, gold, gains); }});
}

void ItemLogic::onConfirmOpenMasterKey(int grid, int targetIndex, int keysNeeded, int gold, const std::string& gains) {
    // Tested again, because other unlocks may have been asked for while the dialog was open.
    if (unlocksAsked_ > 0) return;
    if (std::cmp_less(GameMain::playerInfo->emoney(), gold)) return EmoneyShortageDialog::Instance()->Open();
    // Read again, since a slot may have opened while the player was deciding. If the target is
    // already reached, the loop sends nothing.
    const int open = openSlots(grid);
    for (int slots = open; slots < targetIndex; ++slots) {
        MsgAction::OpenMasterKey(grid, slots == open && isNextSlotFree(grid) ? 0 : keysNeeded);
        // One request goes out per slot, and onMasterKey takes one off the count for an answer.
        // OpenMasterKey stays closed until the count is back at 0.
        ++unlocksAsked_;
    }
    MessageLogic::ShowErrorMessage(gains);
}

}  // namespace jade
