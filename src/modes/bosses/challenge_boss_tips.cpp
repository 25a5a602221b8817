/*
 * Fills two small pop-ups about challenge bosses: the list of a boss's recent killers and the
 * lucky-burst record of a boss kind. Both find their widgets in onUIReady, then onOpened reads the
 * value they were opened with and passes it to a public update method, which can be called again
 * later to redraw. The figures are read from ChallengeBossLogic::Instance at each redraw. When the
 * logic or the record is absent, the killer list shows placeholder rows, while the burst record
 * leaves its labels as they are.
 */
#include "modes/bosses/challenge_boss_tips.h"

#include <algorithm>

#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/controls/button.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/label.h"

namespace jade {
namespace {

constexpr auto NO_KILL_TIME = "--:--:--";
constexpr auto EMPTY_ROW_TIME = "00:00:00";
constexpr int64_t DAY_DIGITS = 1000000;
constexpr auto CLOSE_BUTTON = "Panel/title/btnClose";

/// The time of day of a moment written yyyyMMddHHmmss, as "HH:mm:ss".
std::string timeOfDay(int64_t moment) {
    if (moment == 0) return NO_KILL_TIME;
    // The last six digits are the time: 20240131094507 leaves 94507, which splits into 9, 45 and 7
    // and prints as "09:45:07".
    const int64_t digits = moment % DAY_DIGITS;
    return fmt::format("{:02}:{:02}:{:02}", digits / 10000, digits / 100 % 100, digits % 100);
}

void closeOnTap(CoreUI& tip) {
    PointerListener::of(tip.GetDisplayObject()->find(CLOSE_BUTTON))->onClick.connect(&tip, [&tip] { tip.Close(); });
}

}  // namespace

void ChallengeBossKillRecordTip_SingleInfo::Update(const std::string& killTime, const std::string& playerName,
                                                   const std::string& fightPower) {
    txtTime->setText(killTime);
    txtPlayerName->setText(playerName);
    txtFightPower->setText(fightPower);
}

void ChallengeBossKillRecordTip::init() {
    // It draws with the boss dialog's atlases.
    if (const Ref<DialogBase> dialog = UIMgr::GetDialog(GameFunID::CHALLENGE_BOSS_BASE)) {
        for (const auto& [name, atlas] : dialog->atlasDictionary) atlasDictionary[name] = atlas;
    }
    CoreUI::init();
    // The boss's figure stands where it opens.
    coversModels = true;
    // onUIReady appends to this list, so rows bound earlier must go first or update would fill
    // those too.
    _ListSingleInfos.clear();
}

void ChallengeBossKillRecordTip::onUIReady() {
    closeOnTap(*this);
    const Ref<Node> rows = displayObject->find("Panel/content/playerInfo");
    // The row nodes are numbered from 1 and the list from 0, so singleInfo1 becomes
    // _ListSingleInfos[0].
    for (int i = 1; i <= SHOW_KILLER_COUNT; ++i) {
        _ListSingleInfos.push_back(
            bindFields<ChallengeBossKillRecordTip_SingleInfo>(rows->find(fmt::format("singleInfo{}", i))));
    }
}

void ChallengeBossKillRecordTip::onOpened() {
    if (data.isNull()) return;
    update(static_cast<int>(data.asInteger()));
}

void ChallengeBossKillRecordTip::SortListDesc(std::vector<BossKillerInfo>& killers) {
    // Times written yyyyMMddHHmmss compare by date as plain numbers, and a time of 0 falls to the
    // end. Killers with equal times keep their order.
    std::stable_sort(killers.begin(), killers.end(),
                     [](const BossKillerInfo& a, const BossKillerInfo& b) { return a.killTime > b.killTime; });
}

void ChallengeBossKillRecordTip::follow(int32_t monsterType) {
    if (!data.isNull() && data.asInteger() == monsterType) update(monsterType);
}

void ChallengeBossKillRecordTip::update(int32_t monsterType) {
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    const auto found = hub ? hub->bossInfos.find(monsterType) : decltype(hub->bossInfos)::iterator{};
    // The test of hub comes first, so the empty iterator made above for a missing hub is not
    // compared.
    std::vector<BossKillerInfo>* killers =
        hub && found != hub->bossInfos.end() ? &found->second->killerInfoList : nullptr;
    // This sorts the logic's own list in place, so other readers see the new order as well.
    if (killers) SortListDesc(*killers);
    for (size_t i = 0; i < _ListSingleInfos.size(); ++i) {
        // With two killers, rows 0 and 1 show them and the remaining rows get the defaults.
        // Killers beyond the last row are not shown.
        if (killers && i < killers->size()) {
            const BossKillerInfo& killer = (*killers)[i];
            _ListSingleInfos[i]->Update(timeOfDay(killer.killTime), killer.userName, toText(killer.userFightPower));
        } else {
            _ListSingleInfos[i]->Update(EMPTY_ROW_TIME, ChallengeBossStrings::DEFAULT_KILLER_NAME, "0");
        }
    }
}

void ChallengeBossOutBurstTip::onUIReady() {
    txtCount = displayObject->find("Panel/contents/txtCount")->get<Label>();
    txtOHName = displayObject->find("Panel/contents/txtOHName")->get<Label>();
    closeOnTap(*this);
}

void ChallengeBossOutBurstTip::onOpened() {
    Update(data.isNull() ? ChallengeBossLogic::CHALLENGEBOSS_TYPE_WILD : static_cast<int>(data.asInteger()));
}

void ChallengeBossOutBurstTip::Update(int type) {
    const Ref<ChallengeBossLogic> hub = ChallengeBossLogic::Instance;
    // Update is public, so it can be called before onUIReady has found the labels.
    if (!hub || !txtCount) return;
    const auto found = hub->outBurst.find(type);
    if (found == hub->outBurst.end()) return;
    const auto entry = [&](const char* key) {
        const auto value = found->second.find(key);
        return value == found->second.end() ? std::string() : value->second;
    };
    using ChallengeBossStrings::OUT_BRUST_TIP_STRINGS;
    txtCount->setText(formatText(OUT_BRUST_TIP_STRINGS[0], entry("killNum")));
    txtOHName->setText(formatText(OUT_BRUST_TIP_STRINGS[1], entry("killName")));
}

}  // namespace jade
