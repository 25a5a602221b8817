/*
 * Runs the side panel shown on a world boss's map: awards, damage ranking, time left, inspiring
 * and the way out. The current map decides the boss row, and most parts are drawn from that row
 * together with the boss logic's data. Opening resets the panel to the award tab and sends the
 * hero running to the boss. The ranking methods draw only while their tab is shown, since
 * switching to it draws the latest data. Leaving can start from a finished run or from coming near
 * the exit, and both end in leave().
 */
#include "modes/bosses/world_boss_trace_panel.h"

#include <cmath>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "modes/bosses/boss_pages.h"
#include "modes/bosses/challenge_boss_strings.h"
#include "modes/bosses/challenge_boss_utils.h"
#include "social/messages/message_logic.h"
#include "ui/controls/tabbar.h"
#include "widgets/controls/grid.h"
#include "widgets/input/pointer_listener.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"
#include "world/hero/player_events.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"

namespace jade {
namespace {

using namespace ChallengeBossStrings;
using namespace ChallengeBossConst;

// Must match the rows in the layout, which are found by name as goDamageRender1 to
// goDamageRender5.
constexpr int RANK_ROWS = 5;
constexpr float HIDE_OFFSET = 400;
/// Within this many nodes of the exit the hero leaves the map.
constexpr double EXIT_REACH = 3.0;
// A fight with less than this left is shown as not running.
constexpr int MIN_SHOWN_SECONDS = 2;
// This item's amount depends on the number of entries: 5 up to and including 6 entries, 1 from the
// 7th on.
constexpr int32_t MANY_ENTRIES_ITEM = 95001373;
constexpr int MANY_ENTRIES_AMOUNT = 5, FEW_ENTRIES_LIMIT = 6;
// The lowest boss levels for the second and third list of ranking awards.
constexpr int SECOND_LIST_LEVEL = 70, THIRD_LIST_LEVEL = 110;

ChallengeBossLogic* hub() {
    return ChallengeBossLogic::Instance.get();
}

// Gives 0 when there is no map logic.
int64_t currentMap() {
    return MapLogic::instance ? MapLogic::instance->pMapID() : 0;
}

// Fills the slots with a fixed list of items, taking each amount from the callback. With 3 ids and
// 5 slots, the last two slots are hidden; ids beyond the number of slots are not shown.
void fillFixed(const ItemSlots& slots, const auto& ids, auto amountOf) {
    std::vector<Ref<ItemRender>> list = BossRewards::listOf(slots);
    for (size_t k = 0; k < list.size(); ++k) {
        list[k]->displayObject()->setActive(k < ids.size());
        if (k < ids.size()) BossRewards::refreshItemRender(list[k], ids[k], amountOf(ids[k]));
    }
}

}  // namespace

// A ranking row

WorldTraceDamageRender::WorldTraceDamageRender(const Ref<Node>& row, int rank)
    : goDamageRender(row),
      txtRank(row->at<Label>("txtRank")),
      txtName(row->at<Label>("txtName")),
      txtDamage(row->at<Label>("txtDamage")),
      rank(rank) {}

// Colours for the first three ranks, with one shared colour for the rest.
std::string WorldTraceDamageRender::getTextColor(int rank) {
    switch (rank) {
        case 1: return "ff3838";
        case 2: return "ff8916";
        case 3: return "0ab7ff";
        default: return "bdd6ea";
    }
}

void WorldTraceDamageRender::Update() {
    // A row without a player is left blank, rather than showing a rank with a damage of 0.
    if (playerName.empty()) {
        for (const Ref<Label>& label : {txtRank, txtName, txtDamage}) label->setText("");
        return;
    }
    const std::string colour = getTextColor(rank);
    txtRank->setText(formatText("[{0}]{1}[-]", colour, rank));
    txtName->setText(formatText("[{0}]{1}[-]", colour, playerName));
    txtDamage->setText(formatText("[{0}]{1}[-]", colour, damage));
}

// Changes the damage alone; the rank and the name stay as Update last drew them.
void WorldTraceDamageRender::RefreshDamage(int64_t value) {
    damage = value;
    txtDamage->setText(formatText("[{0}]{1}[-]", getTextColor(rank), damage));
}

// A boss's life

WorldTraceLifeRender::WorldTraceLifeRender(const Ref<Node>& cell)
    : goLifeRender(cell),
      txtBossName(cell->at<Label>("txtBossName")),
      txtLevel(cell->at<Label>("txtLevel")),
      pbLife(cell->at<ProgressBar>("pbLife")),
      goDied(cell->at("labelDied")),
      goFight(cell->at("imgFight")),
      goLine(cell->at("line")) {}

// Copies the cell beside its original, with the same position and scale, and binds a new object to
// the copy's own labels. The monster type and level are not carried over; the caller sets them.
Ref<WorldTraceLifeRender> WorldTraceLifeRender::Clone() const {
    const Ref<Node> copy = goLifeRender->clone(Ref<Node>(goLifeRender->parent()));
    copy->setLocalPosition(goLifeRender->localPosition());
    copy->setLocalScale(goLifeRender->localScale());
    return make<WorldTraceLifeRender>(copy);
}

void WorldTraceLifeRender::Update() {
    const Ref<Row> monster = MonsterUtils::getMonsterData(monsterType);
    txtBossName->setText(monster ? formatText("[ff8916]{0}[-]", MyJson::GetString(monster, "name")) : "");
    txtLevel->setText(formatText("[6bff1b]{0}[-]", level));
    goDied->setActive(!isSurvice);
    goFight->setActive(isSurvice);
    // The casts keep the fraction, so 30 of 120 gives 0.25 where whole division would give 0. A
    // maximum of 0 shows an empty bar instead of dividing by it.
    pbLife->setValue(maxLife > 0 ? static_cast<float>(curLife) / static_cast<float>(maxLife) : 0);
}

void WorldTraceLifeRender::RefreshLife(int life) {
    curLife = life;
    pbLife->setValue(maxLife > 0 ? static_cast<float>(curLife) / static_cast<float>(maxLife) : 0);
}

// The panel

void WorldBossTracePanel::onUIReady() {
    mTabbar = make<Tabbar>(std::vector<Ref<Toggle>>{fields->togBoss, fields->togDamage}, 0);
    mTabbar->selectHandler = {this, &WorldBossTracePanel::onTab};
    slidesAway(fields->goTracePart, fields->btnOpen->node(), fields->btnClose->node(), HIDE_OFFSET);
    fields->btnExit->onClick.connect(this, &WorldBossTracePanel::onBtnExitClick);
    fields->btnInspire->onClick.connect(this, &WorldBossTracePanel::onBtnInspireClick);
    fields->goContentBoss->setActive(false);
    mWorldTraceLifeRender = make<WorldTraceLifeRender>(fields->goLifeRender);

    _bossData = ChallengeBossUtils::GetWorldBossDataByMapID(static_cast<int32_t>(currentMap()));
    // The three slot lists are made once here and kept over closing and reopening; onDisposed
    // clears them.
    BossRewards::placeSlots(_ListKillItem, fields->traKillItems, 1);
    BossRewards::placeSlots(_ListRankItem, fields->traRankItems, 1);
    BossRewards::placeSlots(_ListOneItem, fields->traOneItems, 1);
    for (int i = 1; i <= RANK_ROWS; ++i) {
        // The rank is fixed by the row's place, from 1. Players are later moved between rows, not
        // rows between ranks.
        _arrDamageRenders.push_back(
            make<WorldTraceDamageRender>(fields->goContentDamage->at(fmt::format("goDamageRender{}", i)), i));
    }
    const Ref<Row> map = MapUtils::GetMapData(currentMap());
    // The exit's position on the map; zeros are taken to mean that there is no exit.
    exitPosX = MyJson::GetUShort(map, "exportsx");
    exitPosY = MyJson::GetUShort(map, "exportsy");

    fields->btnTipClose->onClick.connect(this, [this] { fields->goInspireTip->setActive(false); });
    PointerListener::of(fields->goTipMaskBg)->onClick.connect(this, [this] { fields->goInspireTip->setActive(false); });
    fields->btnTipInspire->onClick.connect(this, &WorldBossTracePanel::onBtnTipInspireClick);
}

// The move listener lasts while the panel is open, so a hero walking elsewhere later does not set
// off the exit check.
void WorldBossTracePanel::onOpened() {
    listenWhileOpen(PlayerEvents::PLAYER_MOVING, [this] { onPlayerMoving(); });
    RefeshPanel();
}

// Starts the panel afresh for the current map: old rank dropped, award tab chosen, time and
// inspire button redrawn, and the run to the boss begun.
void WorldBossTracePanel::RefeshPanel() {
    if (!fields) return;
    // Dropped first, so the damage tab cannot show the hero's rank from an earlier fight.
    if (hub()) hub()->clearMyRankInfo();
    _bossData = ChallengeBossUtils::GetWorldBossDataByMapID(static_cast<int32_t>(currentMap()));
    mTabbar->SetSelectedItem(fields->togBoss);
    // Called directly as well, so the content is drawn even if the tab was already selected and
    // its selection reports no change.
    onTab(fields->togBoss);
    UpdateTopLeftTime();
    UpdateBtnInspire();
    // On a map without a world boss the panel is still drawn, but there is nowhere to run.
    if (!_bossData) return;
    const int32_t type = MyJson::GetInt(_bossData, "monsterType");
    const Ref<Row> monster = MonsterUtils::getMonsterData(type);
    MapLogic::instance->AutoRunToMpos(currentMap(), MyJson::GetUShort(monster, "posx"),
                                      MyJson::GetUShort(monster, "posy"), true, 0, true, true,
                                      static_cast<uint64_t>(type));
}

bool WorldBossTracePanel::isDamageTab() const {
    return fields && fields->togDamage->value();
}

// Shows one content part and draws it at once, as its updates were skipped while it was hidden.
void WorldBossTracePanel::onTab(const Ref<Toggle>& tab) {
    const bool damage = tab == fields->togDamage;
    fields->goContentDamage->setActive(damage);
    fields->goContentAward->setActive(!damage);
    if (!damage) return UpdateContentAwardPart();
    if (hub()) {
        UpdateContentDamagePart(hub()->playerRankInfos());
        // A null pointer tells UpdateSelfDamage that the hero has no rank yet.
        UpdateSelfDamage(hub()->hasMyRankInfo() ? &hub()->myRankInfo() : nullptr);
    }
}

void WorldBossTracePanel::UpdateContentAwardPart() {
    if (_bossData) {
        BossRewards::refreshBossDropItems(BossRewards::listOf(_ListKillItem), MyJson::GetString(_bossData, "itemType"));
    }
    const int entries = hub() ? hub()->worldBossEnterTime : 0;
    fillFixed(_ListOneItem, WORLD_BOSS_ONE_ITEMS, [&](int32_t id) {
        return id == MANY_ENTRIES_ITEM && entries <= FEW_ENTRIES_LIMIT ? MANY_ENTRIES_AMOUNT : 1;
    });
    const int level = MyJson::GetInt(_bossData, "level");
    const auto ones = [](int32_t) { return 1; };
    // Tested from the highest limit down: level 110 takes the third list, 109 the second and 69
    // the first. The other way round, a level of 110 would stop at the second.
    if (level >= THIRD_LIST_LEVEL) {
        fillFixed(_ListRankItem, WORLD_BOSS_RANK_ITEMS_110, ones);
    } else if (level >= SECOND_LIST_LEVEL) {
        fillFixed(_ListRankItem, WORLD_BOSS_RANK_ITEMS_70, ones);
    } else {
        fillFixed(_ListRankItem, WORLD_BOSS_RANK_ITEMS_40, ones);
    }
}

void WorldBossTracePanel::UpdateContentDamagePart(const std::map<uint32_t, WorldBossRankInfo>& ranks) {
    if (!isDamageTab()) return;
    for (size_t i = 0; i < _arrDamageRenders.size(); ++i) {
        const Ref<WorldTraceDamageRender>& row = _arrDamageRenders[i];
        // Ranks are keyed from 1 and rows from 0, so row 0 looks up rank 1. A rank missing from
        // the map empties its row, which removes a player left from an earlier update.
        const auto found = ranks.find(static_cast<uint32_t>(i + 1));
        row->playerName = found == ranks.end() ? "" : found->second.name;
        row->damage = found == ranks.end() ? 0 : found->second.score;
        row->Update();
    }
}

// Accepts null for a hero without a rank: the rank text is then empty and the damage 0.
void WorldBossTracePanel::UpdateSelfDamage(const BattleFieldInfoAction* mine) {
    if (!isDamageTab()) return;
    fields->txtSeftRank->setText(mine ? formatText(WORLD_BOSS_TRACE_PANEL[0], mine->position) : "");
    fields->txtSelfDamage->setText(formatText("[8aa9c2]{0}[-]", mine ? mine->score : 0));
}

void WorldBossTracePanel::UpdateTopLeftTime() {
    if (!fields) return;
    fields->goTopPart->setActive(static_cast<bool>(_bossData));
    if (!_bossData || !hub()) return;
    const auto found = hub()->bossInfos.find(MyJson::GetInt(_bossData, "monsterType"));
    // Milliseconds cut to whole seconds: 1999 becomes 1, which is below the limit, while 2000
    // becomes 2 and is shown. A boss with no info counts as 0 seconds.
    const int64_t seconds = found == hub()->bossInfos.end() ? 0 : truncateTo<int64_t>(found->second->overTime / 1000);
    // The test for a found entry must stay first, since the next one reads through it.
    const bool fighting =
        found != hub()->bossInfos.end() && found->second->isAlive == 1 && seconds >= MIN_SHOWN_SECONDS;
    fields->txtLeftTime->setText(fighting ? formatText(WORLD_BOSS_TRACE_PANEL[1], TimeUtils::FormatTimeSec(seconds))
                                          : WORLD_BOSS_TRACE_PANEL[2]);
}

// The boss list

void WorldBossTracePanel::initWorldTraceLifeRenders() {
    // The original is switched on for the copying and off again afterwards, so that just the
    // copies stay visible.
    mWorldTraceLifeRender->SetActive(true);
    for (const Ref<Row>& row : ChallengeBossUtils::GetGlobalBossData()) {
        const int type = MyJson::GetInt(row, "monsterType");
        // A type that already has a cell is skipped, so calling this again adds no second cell for
        // it.
        if (_DictLifeRender.contains(type)) continue;
        const Ref<WorldTraceLifeRender> cell = mWorldTraceLifeRender->Clone();
        cell->monsterType = type;
        cell->level = MyJson::GetInt(row, "level");
        _DictLifeRender[type] = cell;
    }
    mWorldTraceLifeRender->SetActive(false);
    // Laid out after the original is hidden and all copies exist.
    if (const Ref<Grid> grid = fields->gridContentBoss->get<Grid>()) grid->Reposition();
}

void WorldBossTracePanel::UpdateContentBossPart() {
    if (!hub()) return;
    for (const auto& [type, cell] : _DictLifeRender) {
        const auto found = hub()->bossInfos.find(type);
        // A boss without info keeps its last drawn state.
        if (found == hub()->bossInfos.end()) continue;
        cell->isSurvice = found->second->isAlive == 1;
        cell->Update();
    }
}

// Inspiring

int WorldBossTracePanel::inspireCount() const {
    // The count is kept per map, so inspiring on one boss's map does not count on another's. No
    // entry means 0.
    if (!hub()) return 0;
    const auto found = hub()->inspireCountDict.find(currentMap());
    return found == hub()->inspireCountDict.end() ? 0 : found->second;
}

// False also when the map has no boss, the logic is absent or the boss has no info, so callers
// need no tests of their own for these.
bool WorldBossTracePanel::isBossAlive() const {
    if (!_bossData || !hub()) return false;
    const auto found = hub()->bossInfos.find(MyJson::GetInt(_bossData, "monsterType"));
    return found != hub()->bossInfos.end() && found->second->isAlive == 1;
}

void WorldBossTracePanel::UpdateBtnInspire() {
    if (!fields) return;
    // Lights the effect while the boss can be inspired against: the activity is running, the count
    // is below its maximum and the boss is alive. The click tests the same three conditions.
    fields->goBtnEffect->setActive(ChallengeBossLogic::CheckWorldBossActivityTime(false) &&
                                   inspireCount() < ChallengeBossConst::MAX_INSPIRE_COUNT && isBossAlive());
}

void WorldBossTracePanel::onBtnInspireClick() {
    if (!ChallengeBossLogic::CheckWorldBossActivityTime(true)) return;
    if (!isBossAlive()) return MessageLogic::ShowErrorMessage(INSPIRE_BOSS_DIED);
    if (inspireCount() >= ChallengeBossConst::MAX_INSPIRE_COUNT)
        return MessageLogic::ShowErrorMessage(ChallengeBossStrings::MAX_INSPIRE_COUNT);
    // Must be active before UpdateInspireTip is called, because that method does nothing for a
    // hidden question.
    fields->goInspireTip->setActive(true);
    // The question is a part of the trace: the boss's bar and the other pieces opened on the layer since would lie
    // over it and its close button.
    raise();
    UpdateInspireTip(false);
}

// Redraws the open question. goOn chooses the text that tells the bonus gained so far; without it,
// the text gives the bonus per step, the largest possible bonus and the price.
void WorldBossTracePanel::UpdateInspireTip(bool goOn) {
    if (!fields || !fields->goInspireTip->activeSelf()) return;
    const int count = inspireCount();
    // Handled before the price is read, so a count at the maximum is not used as an index into the
    // price table.
    if (count >= ChallengeBossConst::MAX_INSPIRE_COUNT) {
        fields->txtTipContent->setText(formatText(INSPIRE_TIP_STRINGS[2], count, count * INSPIRE_ADD_DEMAGE_PERCENT));
        fields->txtTipInspire->setText(INSPIRE_TIP_STRINGS[5]);
        return;
    }
    // The count so far is the index of the next price: with none bought, entry 0 is the price of
    // the first.
    const int cost = INSPIRE_EMONEY_COST[static_cast<size_t>(count)];
    if (goOn) {
        fields->txtTipContent->setText(
            formatText(INSPIRE_TIP_STRINGS[1], count, count * INSPIRE_ADD_DEMAGE_PERCENT, cost));
        fields->txtTipInspire->setText(INSPIRE_TIP_STRINGS[4]);
    } else {
        fields->txtTipContent->setText(formatText(INSPIRE_TIP_STRINGS[0], INSPIRE_ADD_DEMAGE_PERCENT,
                                                  INSPIRE_ADD_DEMAGE_PERCENT * ChallengeBossConst::MAX_INSPIRE_COUNT,
                                                  cost));
        fields->txtTipInspire->setText(INSPIRE_TIP_STRINGS[3]);
    }
}

// Checks everything again, as the boss may have died or the count grown while the question stood
// open.
void WorldBossTracePanel::onBtnTipInspireClick() {
    if (!isBossAlive()) return MessageLogic::ShowErrorMessage(INSPIRE_BOSS_DIED);
    const int count = inspireCount();
    if (count >= ChallengeBossConst::MAX_INSPIRE_COUNT) return fields->goInspireTip->setActive(false);
    const auto cost = static_cast<uint32_t>(INSPIRE_EMONEY_COST[static_cast<size_t>(count)]);
    // One kind of money must cover the whole price; the two are not added. With a price of 100,
    // holding 60 of each is refused. The logic is known to exist here, because isBossAlive is
    // false without it.
    if (GameMain::playerInfo->emoney2() >= cost || GameMain::playerInfo->emoney() >= cost) {
        return hub()->ToBuyWorldBossInspire();
    }
    MessageLogic::ShowErrorMessage(INSPIRE_NOT_HAVE_EMONEY);
}

// Leaving

void WorldBossTracePanel::onBtnExitClick() {
    // Without a full exit position, the current fight and run are left alone.
    if (exitPosX == 0 || exitPosY == 0) return;
    AutoFightLogic::Stop();
    MapLogic& map = *MapLogic::instance;
    // The old run is stopped before the listener below exists, so its end cannot be taken for the
    // arrival at the exit.
    map.StopAutoRun();
    map.AutoRunToMpos(currentMap(), exitPosX, exitPosY, false, 0, true, false);
    // This object stands for the wait and owns the listener. A second press replaces it, which
    // gives up the earlier wait.
    exitRun_ = make<Object>();
    GameMain::evtMgr->listen(CommonEvent::MAP_AUTORUN_END, exitRun_.get(), [this] { leave(); });
}

// Lets the hero leave by walking to the exit himself, without the exit button.
void WorldBossTracePanel::onPlayerMoving() {
    if (!GameMain::player || (exitPosX == 0 && exitPosY == 0)) return;
    const double dx = static_cast<double>(GameMain::player->nodeX) - exitPosX;
    const double dy = static_cast<double>(GameMain::player->nodeY) - exitPosY;
    // Straight-line distance in nodes: 2 across and 2 down is about 2.83 and leaves the map, while
    // exactly 3 does not.
    if (std::sqrt(dx * dx + dy * dy) < EXIT_REACH) leave();
}

void WorldBossTracePanel::leave() {
    // The wait is dropped first, so the end of the run cannot ask to leave a second time.
    stopWaitingForExit();
    ChallengeBossLogic::LeaveWorldBossMap();
}

void WorldBossTracePanel::stopWaitingForExit() {
    exitRun_.reset();
}

void WorldBossTracePanel::onClosed() {
    TracePanelOf::onClosed();
    // A run to the exit that ends after the panel is gone must not take the hero out of anywhere else.
    stopWaitingForExit();
}

// Lets go of what onUIReady created. This waits for disposal, not closing, because reopening uses
// the same slots and rows again.
void WorldBossTracePanel::onDisposed() {
    _ListKillItem.clear();
    _ListRankItem.clear();
    _ListOneItem.clear();
    _arrDamageRenders.clear();
    _DictLifeRender.clear();
    mWorldTraceLifeRender = nullptr;
    _bossData = nullptr;
}

}  // namespace jade
