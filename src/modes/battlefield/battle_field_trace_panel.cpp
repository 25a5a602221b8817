/*
 * Keeps a side panel with one row per boss, its countdown, and the hero's remaining qi. The rows
 * are built from the logic's boss list, and each refresh copies state and time into them by
 * position; a click on a row sends the hero to that boss. Once the qi falls below 0 the panel
 * counts down and asks the server to take the hero out. Closing stops that countdown and readies
 * the panel for another visit.
 */
#include "modes/battlefield/battle_field_trace_panel.h"

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/battlefield/battle_field_const.h"
#include "modes/battlefield/battle_field_logic.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/dungeons/duplicate_strings.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using BattleFieldStrings::BATTLE_FIELD_STRINGS;

constexpr auto ORANGE = "[ff8916]{0}[-]";
constexpr auto TOP_TIP = "Panel/TopTip";

BattleFieldLogic* battleField() {
    return BattleFieldLogic::instance.get();
}

}  // namespace

// A row

void BattleFieldBossInfoRender::setDisplayObject(const Ref<Node>& value) {
    displayObject = value;
    txtBossName = value->at<Label>("txtBossName");
    txtBossLevel = value->at<Label>("txtBossLevel");
    txtBossTime = value->at<Label>("txtBossTime");
    goLight = value->at("light");
    const Ref<PointerListener> pointer = PointerListener::of(value);
    pointer->onClick.connect(this, &BattleFieldBossInfoRender::onClickBoss);
    pointer->onPress.connect(this, &BattleFieldBossInfoRender::onRenderPress);
}

// The caller sets isAlive first, because the countdown drawn at the end depends on it. For a boss
// that the monster table lacks, monsterData stays null and the row ignores time updates and
// clicks.
void BattleFieldBossInfoRender::Update(const std::map<std::string, int32_t>& info) {
    bossInfo = info;
    monsterData = MonsterUtils::getMonsterData(static_cast<uint32_t>(info.at("id")));
    if (!monsterData) return;
    txtBossName->setText(formatText(ORANGE, MyJson::GetString(monsterData, "name")));
    txtBossLevel->setText(
        formatText(ORANGE, std::string(BATTLE_FIELD_STRINGS[5]) + toText(MyJson::GetInt(monsterData, "level"))));
    RefreshBossTime(info.at("time"));
}

void BattleFieldBossInfoRender::RefreshBossTime(int64_t leftTime) {
    if (!monsterData) return;
    // The time comes in seconds and the formatter takes milliseconds, so 90 is passed as 90000. A
    // living boss shows the fixed text whatever its time, and so does a dead one whose time has
    // run down to 0.
    if (!isAlive && leftTime > 0) {
        txtBossTime->setText(formatText(ORANGE, BATTLE_FIELD_STRINGS[6] + TimeUtils::TimeMSToString(leftTime * 1000)));
    } else {
        txtBossTime->setText(ChallengeBossStrings::CHALLENGEBOSS_STRINGS[0]);
    }
}

void BattleFieldBossInfoRender::onClickBoss() {
    if (!monsterData) return;
    // Automatic fighting is stopped first, so that it does not compete with the run for the hero.
    AutoFightLogic::Stop();
    // The target comes from the monster table and not from the boss list. The coordinates are
    // narrowed to 16 bits, so they have to lie between 0 and 65535.
    MapLogic::instance->AutoRunToMpos(MyJson::GetLong(monsterData, "mapid"),
                                      static_cast<uint16_t>(MyJson::GetInt(monsterData, "posx")),
                                      static_cast<uint16_t>(MyJson::GetInt(monsterData, "posy")), true, 0, true, true,
                                      static_cast<uint64_t>(MyJson::GetInt(monsterData, "id")));
}

void BattleFieldBossInfoRender::onRenderPress(bool state) {
    goLight->setActive(state);
}

// The panel

void BattleFieldTracePanel::onUIReady() {
    if (GameMain::GameDialogUI) displayObject->setParent(GameMain::GameDialogUI);
    slidesAway(fields->tracePanel, fields->btnOpen, fields->btnClose, HIDE_OFFSET);
    initBossInfoRenders();
    PointerListener::of(fields->bubble)->onClick.connect(this, &BattleFieldTracePanel::closeBubble);
    PointerListener::of(fields->btnMap)->onClick.connect(this, [] {
        DialogUtils::OpenDialog(GameFunID::LITTLE_MAP, {}, false);
    });
    goTopTip = displayObject->at(TOP_TIP);
    txtTopTip = goTopTip->at<Label>("txtTip");
    // Hidden until the first tick of autoExit, which fills it with the seconds left.
    goTopTip->setActive(false);
}

void BattleFieldTracePanel::onOpened() {
    if (battleField()) battleField()->QueryBattleField(BattleFieldLogic::QUERY_XIANQI);
    fields->bubble->setActive(false);
}

void BattleFieldTracePanel::initBossInfoRenders() {
    if (!battleField()) return;
    bossInfo = battleField()->BossInfo();
    // The template is shown while it is copied, so that the copies start visible, and is hidden
    // again once they are made.
    fields->bossRenderObj->setActive(true);
    for (const BattleFieldBoss& record : bossInfo->records) {
        const Ref<Node> copy = fields->bossRenderObj->clone(Ref<Node>(fields->bossRenderObj->parent()));
        copy->setLocalScale(Vec3(1));
        const Ref<BattleFieldBossInfoRender> row = make<BattleFieldBossInfoRender>();
        row->setDisplayObject(copy);
        // Set before Update, which draws the countdown from it.
        row->isAlive = record.at("alive") == 1;
        row->Update(record);
        bossInfoRenders.push_back(row);
    }
    fields->bossRenderObj->setActive(false);
    fields->grid->Reposition();
}

void BattleFieldTracePanel::RefreshBossTime() {
    // A refresh may come before the UI is bound, when there is nothing to draw on yet.
    if (!fields || !battleField()) return;
    bossInfo = battleField()->BossInfo();
    // Covers a panel that was ready before the boss list arrived. Once rows exist no more are
    // added, and the loop stops at the shorter of rows and records.
    if (bossInfoRenders.empty()) initBossInfoRenders();
    for (size_t i = 0; i < bossInfoRenders.size() && i < bossInfo->records.size(); ++i) {
        const BattleFieldBoss& record = bossInfo->records[i];
        bossInfoRenders[i]->isAlive = record.at("alive") == 1;
        bossInfoRenders[i]->RefreshBossTime(record.at("time"));
    }
}

// A qi of 0 is still shown as a value; only one below 0 starts the countdown. From then on isOver
// makes further values ignored, so a repeated message cannot start the countdown again.
void BattleFieldTracePanel::RefreshXianqi(int32_t xianqiValue) {
    if (isOver) return;
    xianqi = xianqiValue;
    if (xianqiValue >= 0) return fields->txtXianqi->setText(formatText(BATTLE_FIELD_STRINGS[13], xianqiValue));
    exitTime = BattleFieldConst::BATTLE_FIELD_EXIT_TIME;
    fields->txtXianqi->setText(BATTLE_FIELD_STRINGS[14]);
    exitTimerID.setInterval(whileOpen(&BattleFieldTracePanel::autoExit), EXIT_TICK_MS);
    isOver = true;
}

// Counts first and tests afterwards: from a start of 3 the ticks show 2, 1 and 0, and the fourth
// one sends the request to leave.
void BattleFieldTracePanel::autoExit() {
    --exitTime;
    if (exitTime < 0) {
        // Stopped before the request goes out, so that it is sent once and not at each further
        // tick.
        exitTimerID.clear();
        fields->txtXianqi->setText("");
        if (battleField()) battleField()->QueryBattleField(BattleFieldLogic::QUERY_EXIT);
        return;
    }
    fields->txtXianqi->setText(BATTLE_FIELD_STRINGS[14]);
    goTopTip->setActive(true);
    txtTopTip->setText(formatText(DuplicateStrings::STR_LEAVEL_ING, exitTime));
}

void BattleFieldTracePanel::closeBubble() {
    fields->bubble->setActive(false);
    bubbleTimerID.clear();
}

void BattleFieldTracePanel::onClosed() {
    TracePanelOf::onClosed();
    goTopTip->setActive(false);
    bubbleTimerID.clear();
    // Closing before the countdown ends drops it, so no request to leave follows from here.
    exitTimerID.clear();
    // Lets the logic drop its handle to this panel, which it would otherwise go on refreshing.
    if (battleField()) battleField()->forgetTracePanel(this);
    // Only the panel's hold on the boss list goes: the logic's list stays for its followers' countdowns.
    bossInfoRenders.clear();
    bossInfo = nullptr;
    // Without this the next opening would ignore each qi value and never start a countdown.
    isOver = false;
}

}  // namespace jade
