/*
 * Keeps, for each seal map, the monsters the server reports together with separate boss and
 * monster counts, and leads the hero from there into a team dungeon. A full list arrives as text
 * and replaces a map's entry, while a single change adjusts the entry of the current map. A click
 * or a finished auto run sets mMonster and then opens the entrance question; a yes goes through
 * the team checks to onEnter, which looks up the dungeon linked to that monster. So mMonster has
 * to be set before OnEntranceTalk is called.
 */
#include "modes/challenges/seal_monster_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/events/common_event.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/gate/distribute_utils.h"
#include "modes/challenges/seal_monster_panel.h"
#include "modes/dungeons/common_step_duplicate_logic.h"
#include "modes/dungeons/duplicate_strings.h"
#include "modes/dungeons/duplicate_utils.h"
#include "modes/dungeons/msg_duplicate.h"
#include "net/messages/msg_action.h"
#include "net/messages/msg_string.h"
#include "social/messages/message_logic.h"
#include "social/team/team_logic.h"
#include "social/team/team_records.h"
#include "ui/boxes/message_box.h"
#include "ui/framework/dialog_utils.h"
#include "ui/framework/ui_mgr.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_monster.h"
#include "world/actors/role_player.h"
#include "world/hero/player_info.h"
#include "world/map/map_logic.h"
#include "world/map/map_utils.h"
#include "world/walk/walk_logic.h"

namespace jade {

namespace {

using SealMonsterStrings::SEAL_MONSTER_STRINGS;

constexpr Event<> UPDATE_SEALMONSTER_LIST_INFO{"update_sealmonster_list_info"};
constexpr Event<> UPDATE_SEALMONSTER_INFO{"update_sealmonster_info"};
constexpr int CAME = 1;

int64_t currentMap() {
    // Gives 0 while there is no map logic, which isSealMap turns down because 0 is not in its
    // list.
    return MapLogic::instance ? MapLogic::instance->pMapID() : 0;
}

bool isSealMap(int64_t mapID) {
    return std::ranges::find(SealMonsterLogic::MAPS_HAS_SEAL_MONSTER, mapID) !=
           SealMonsterLogic::MAPS_HAS_SEAL_MONSTER.end();
}

int mapLevel(int mapID) {
    return MyJson::GetInt(MapUtils::GetMapData(mapID), "level");
}

}  // namespace

bool SealMonsterLogic::isSealMonsterDuplicateID(int duplicateID) {
    // Both ends belong to the range: 4 and 13 are seal dungeons, 14 is not.
    return duplicateID >= DUPLICATE_ID_START && duplicateID <= DUPLICATE_ID_END;
}

// Hooks

void SealMonsterLogic::init() {
    instance = this;
    MsgString::route(MsgString::STRING_TYPE_QUERY_SEAL_MONSTER_INFO, {this, &SealMonsterLogic::OnQuerySealMonsterInfo});
    MsgAction::route(MsgAction::ACTION_ON_UPDATE_SEAL_MONSTER,
                     {this, [this](const ActionInfo& action) {
                          OnUpdateSealMonster(static_cast<int32_t>(action.param1), static_cast<int32_t>(action.param2),
                                              static_cast<int32_t>(action.param3), static_cast<int32_t>(action.param4));
                      }});
    evtMgr->listen(CommonEvent::DISTRIBUTE_DELAY_CHECK_LOGIN_OK_COMPLETED, this, &SealMonsterLogic::checkNotified);
}

void SealMonsterLogic::initReady() {
    if (isLoginOk()) return;
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    for (int id = DUPLICATE_ID_START; steps && id <= DUPLICATE_ID_END; ++id) {
        steps->SetTracePanelTypebyDuplicateID(id, GameFunID::TRACE_UNLOCK_DUPLICATE);
    }
}

void SealMonsterLogic::LoginOK() {
    QueryDuplicateFinishTimes();
    QueryCanClgMapSealMonInfos();
}

void SealMonsterLogic::MidNight() {
    QueryDuplicateFinishTimes();
}

void SealMonsterLogic::onRelogin() {
    isShowNotice = true;
    // Links, lists, counts and the pending panel refresh are dropped, so that nothing of them is
    // carried into the next login. The links are filled again by the next getDuplicate.
    links.clear();
    mMonster = nullptr;
    awardIDs = {1, 7, 95000322};
    _DictSealMonInfos.clear();
    _DictMapBossCounts.clear();
    _DictMapMonsterCounts.clear();
    _updateInfosPanelTimer.clear();
    calcCount_ = 0;
    _targetNodeX = _targetNodeY = 0;
    // Cancelled only when a run is being listened for, which is what runListening_ records.
    if (runListening_) evtMgr->cancel(CommonEvent::MAP_AUTORUN_END, this, &SealMonsterLogic::onAutoRunEnd);
    runListening_ = false;
}

void SealMonsterLogic::onMapChanged(int64_t /*mapID*/, int64_t pMapID, int64_t lastMapID) {
    // The question was asked beside a monster of the map left: a member whose leader takes the team in would find it
    // still asking over the dungeon.
    entranceQuestion_.reset();
    // The finish counts may have changed inside the dungeon, so they are asked for on the way out;
    // a move that stays on the dungeon's map asks nothing.
    if (pMapID != SEAL_MONSTER_MAPID && lastMapID == SEAL_MONSTER_MAPID) QueryDuplicateFinishTimes();
    // A map above the hero's level is not asked for, the same rule that QueryCanClgMapSealMonInfos
    // applies to all six maps.
    if (isSealMap(pMapID) && PlayerInfo::heroLevel() >= mapLevel(static_cast<int>(pMapID))) {
        ToQuerySealMonsterInfo(static_cast<int>(pMapID));
    }
}

// Requests

void SealMonsterLogic::ToQuerySealMonsterInfo(int mapID) {
    MsgAction::ToQuerySealMonsterInfo(mapID);
}

void SealMonsterLogic::QueryCanClgMapSealMonInfos() {
    for (const int mapID : MAPS_HAS_SEAL_MONSTER) {
        if (mapLevel(mapID) <= PlayerInfo::heroLevel()) ToQuerySealMonsterInfo(mapID);
    }
}

void SealMonsterLogic::QueryDuplicateFinishTimes() {
    // Starts a new tally for AddFinishCount. The ids 4 to 13 make ten requests and
    // MAX_FINISH_COUNT is 10, so with one call for each id the tenth announces the round.
    calcCount_ = 0;
    for (int id = DUPLICATE_ID_START; id <= DUPLICATE_ID_END; ++id) MsgDuplicate::ToQueryDuplicate(id);
}

void SealMonsterLogic::AddFinishCount(int /*times*/) {
    // The tally is not reset here: an eleventh call announces again, until the next query sets it
    // back to 0.
    if (++calcCount_ >= MAX_FINISH_COUNT) checkNotified();
}

void SealMonsterLogic::checkNotified() {
    evtMgr->dispatch(DuplicateStrings::DUPLICATE_COUNT_CHANGED);
}

// Replies

void SealMonsterLogic::OnQuerySealMonsterInfo(const std::string& text) {
    // The text is a map id followed by triples of type, x and y, parted by bars:
    // "1006|4010101|12|30" puts one boss on node 12, 30 of map 1006.
    if (text.empty()) return;
    const std::vector<std::string> fields = split(text, '|');
    const auto mapID = tryParseNumber<int>(fields[0]);
    if (!mapID) return logError("seal monsters: the list '{}' names no map", text);
    std::vector<SealMonsterInfo>& list = _DictSealMonInfos[*mapID];
    // A reply holds the whole state of the map, so list and counts start again from nothing. A
    // text with only a map id leaves the map known but without monsters.
    list.clear();
    _DictMapBossCounts[*mapID] = _DictMapMonsterCounts[*mapID] = 0;
    // A triple is read only whole: a lone id at the end is left out.
    for (size_t k = 1; k + 2 < fields.size(); k += 3) {
        const auto type = tryParseNumber<int>(fields[k]);
        const auto x = tryParseNumber<int>(fields[k + 1]), y = tryParseNumber<int>(fields[k + 2]);
        // A bad entry is skipped by its full width of three fields, so the triples after it still
        // line up.
        if (!type || !x || !y) {
            logError("seal monsters: an entry of '{}' does not read", text);
            continue;
        }
        list.push_back({*mapID, *type, *x, *y});
        addCount(*mapID, *type, 1);
    }
    // Without the map id, whole triples must remain: seven fields leave 6, which passes, while six
    // leave 5 and are logged. The whole entries before the remnant have been taken in by then.
    if ((fields.size() - 1) % 3 != 0) logError("seal monsters: the list '{}' ends in a part of an entry", text);
    // Several maps may be asked for in one go; the first reply starts the delay, and those that
    // arrive while it is pending share its single refresh.
    if (_updateInfosPanelTimer.pending()) return;
    _updateInfosPanelTimer.setTimeout({this, &SealMonsterLogic::onUpdateInfosPanelTimer}, PANEL_REFRESH_DELAY);
}

void SealMonsterLogic::onUpdateInfosPanelTimer() {
    if (const Ref<SealMonsterPanel> panel = UIMgr::GetOpenedUI<SealMonsterPanel>(GameFunID::DUPLICATE_SEAL_MONSTER)) {
        panel->UpdateSealMonInfosPanel();
    }
    _updateInfosPanelTimer.clear();
    evtMgr->dispatch(UPDATE_SEALMONSTER_LIST_INFO);
}

void SealMonsterLogic::addCount(int mapID, int monsterID, int delta) {
    // The two id ranges do not overlap, as one ends at 4010509 and the other begins at 4010601. An
    // id outside both stays in the list but is not counted.
    if (isBoss(monsterID)) _DictMapBossCounts[mapID] += delta;
    if (isMonster(monsterID)) _DictMapMonsterCounts[mapID] += delta;
}

void SealMonsterLogic::OnUpdateSealMonster(int state, int monsterID, int x, int y) {
    const int64_t map = currentMap();
    // The change carries no map id, so it is taken to concern the map the hero is on. Passing the
    // check also means that the id fits the int it is cast to below.
    if (!isSealMap(map)) return logError("seal monsters: a change for map {}, which has none", map);
    const int mapID = static_cast<int>(map);
    if (state == CAME) {
        _DictSealMonInfos[mapID].push_back({mapID, monsterID, x, y});
        // try_emplace leaves a count that exists alone; it makes sure that a map first heard of
        // here has both counts, although addCount touches one at most.
        _DictMapBossCounts.try_emplace(mapID, 0);
        _DictMapMonsterCounts.try_emplace(mapID, 0);
        addCount(mapID, monsterID, 1);
    } else if (const auto known = _DictSealMonInfos.find(mapID); known != _DictSealMonInfos.end()) {
        // The one that stood where the server says; failing that, the first of its kind.
        std::vector<SealMonsterInfo>& list = known->second;
        auto gone = std::ranges::find_if(list, [&](const SealMonsterInfo& info) {
            return info.monsterID == monsterID && info.x == x && info.y == y;
        });
        if (gone == list.end()) gone = std::ranges::find(list, monsterID, &SealMonsterInfo::monsterID);
        // The count goes down only when an entry was really taken out, which keeps the counts in
        // step with the list.
        if (gone != list.end()) {
            list.erase(gone);
            addCount(mapID, monsterID, -1);
        }
    }
    evtMgr->dispatch(UPDATE_SEALMONSTER_INFO);
}

// Questions

int SealMonsterLogic::GetBossCountByMapID(int mapID) const {
    // A map not reported yet reads as 0; find is used because operator[] would insert an entry and
    // cannot be called in a const method.
    const auto known = _DictMapBossCounts.find(mapID);
    return known == _DictMapBossCounts.end() ? 0 : known->second;
}

int SealMonsterLogic::GetMonsterCountByMapID(int mapID) const {
    const auto known = _DictMapMonsterCounts.find(mapID);
    return known == _DictMapMonsterCounts.end() ? 0 : known->second;
}

std::vector<SealMonsterInfo> SealMonsterLogic::GetSealMonInfos(int mapID) const {
    const auto known = _DictSealMonInfos.find(mapID);
    // The caller gets a copy, which stays valid when a later reply rebuilds the list.
    return known == _DictSealMonInfos.end() ? std::vector<SealMonsterInfo>{} : known->second;
}

std::vector<int> SealMonsterLogic::GetCanClgMapIDs() const {
    // Maps with something left to fight come first, and within both groups the higher map level
    // leads. With levels 40, 50 and 60 and only the first map occupied, the order is 40, 60, 50.
    // The dictionary yields its ids in ascending order and the sort is stable, so maps of equal
    // level stay in id order.
    std::vector<int> some, none;
    for (const auto& [mapID, list] : _DictSealMonInfos) {
        (GetBossCountByMapID(mapID) + GetMonsterCountByMapID(mapID) > 0 ? some : none).push_back(mapID);
    }
    const auto higherFirst = [](int a, int b) { return mapLevel(a) > mapLevel(b); };
    std::ranges::stable_sort(some, higherFirst);
    std::ranges::stable_sort(none, higherFirst);
    some.insert(some.end(), none.begin(), none.end());
    return some;
}

// Going to one

void SealMonsterLogic::OnClickSealMonster(const Ref<RoleMonster>& monster) {
    // Set before anything else, since the talk at once and the range trigger later both reach
    // onEnter through it.
    mMonster = monster;
    const Ref<PlayerInfo> hero = GameMain::playerInfo;
    const Ref<RolePlayer> actor = GameMain::player;
    if (!hero || !actor) return;
    // The casts to int let the difference go below zero before abs takes it, whichever side the
    // hero stands on.
    const int dx = std::abs(static_cast<int>(monster->nodeX) - static_cast<int>(hero->nodeX));
    const int dy = std::abs(static_cast<int>(monster->nodeY) - static_cast<int>(hero->nodeY));
    // Each axis is measured on its own, so the range is a square: 3 and 3 nodes away talks at
    // once, 4 and 0 away has to walk.
    if (dx <= TALK_RANGE && dy <= TALK_RANGE) return OnEntranceTalk();
    actor->rangeTrigger({this, [this](const ValueList&) { rangeTrigger(); }}, TALK_RANGE, monster->nodeX,
                        monster->nodeY);
    // A walk under way to another place would end out of range, and the range trigger just replaced would wait on
    // for good: the tap would do nothing, and neither would the one before it.
    const Ref<WalkLogic> walk = WalkLogic::instance;
    if (!walk) return;
    const bool goesThere = walk->targetNodeX == monster->nodeX && walk->targetNodeY == monster->nodeY;
    // A walk that already leads to this node is left to go on; a standing hero, or one bound for
    // another place, is sent here.
    if (!actor->isMoving() || !goesThere) walk->runPlayerTo(monster->nodeX, monster->nodeY, true, true, false);
}

void SealMonsterLogic::rangeTrigger() {
    OnEntranceTalk();
}

void SealMonsterLogic::ToGoChallengeByMapID(int mapID) {
    const auto known = _DictSealMonInfos.find(mapID);
    if (known == _DictSealMonInfos.end()) return;
    // Both are checked because an entry outside the two id ranges is listed without being counted,
    // and because the draw below needs at least one entry.
    if (GetBossCountByMapID(mapID) + GetMonsterCountByMapID(mapID) <= 0 || known->second.empty()) {
        MessageBox5::instance()->ShowInfoConfirm(std::string(SEAL_MONSTER_STRINGS[11]));
        return;
    }
    const std::vector<SealMonsterInfo>& list = known->second;
    // One of the map's monsters is drawn at random. It is copied, so the steps below do not depend
    // on a list that a reply may rebuild.
    const SealMonsterInfo info = list[static_cast<size_t>(MathUtils::RandInt(static_cast<int>(list.size())))];
    AutoFightLogic::Stop();
    const Ref<MapLogic> map = MapLogic::instance;
    if (!map) return;
    // The former run is stopped before the new target is written: if its end reached onAutoRunEnd
    // after that, the target would be set back to 0.
    map->StopAutoRun();
    // Cancelling first keeps a single registration when a second run is started before the first
    // has ended.
    if (runListening_) evtMgr->cancel(CommonEvent::MAP_AUTORUN_END, this, &SealMonsterLogic::onAutoRunEnd);
    evtMgr->listen(CommonEvent::MAP_AUTORUN_END, this, &SealMonsterLogic::onAutoRunEnd);
    runListening_ = true;
    _targetNodeX = static_cast<uint16_t>(info.x);
    _targetNodeY = static_cast<uint16_t>(info.y);
    // No NPC stands there to walk up to: the run ends on the monster's node itself.
    map->AutoRunToMpos(mapID, _targetNodeX, _targetNodeY, true, 0, true, false);
    if (UIMgr::GetOpenedDialog(GameFunID::DUPLICATE_BASE)) DialogUtils::CloseDialog(GameFunID::DUPLICATE_BASE, true);
}

void SealMonsterLogic::onAutoRunEnd(WalkEndType /*type*/) {
    // The listener serves one run and goes with the first end reported, however that run ended, as
    // the type is not looked at.
    evtMgr->cancel(CommonEvent::MAP_AUTORUN_END, this, &SealMonsterLogic::onAutoRunEnd);
    runListening_ = false;
    const Ref<PlayerInfo> hero = GameMain::playerInfo;
    // A target with 0 on either axis counts as none.
    if (_targetNodeX != 0 && _targetNodeY != 0 && hero) {
        // For a target at 100, 80 a hero at 104, 76 is near, with 4 nodes on both axes; one at
        // 106, 80 is not.
        const bool near = std::abs(static_cast<int>(hero->nodeX) - _targetNodeX) <= ARRIVE_RANGE &&
                          std::abs(static_cast<int>(hero->nodeY) - _targetNodeY) <= ARRIVE_RANGE;
        // The entrance is that of the monster standing at the target, not of one clicked before.
        if (near) {
            mMonster = monsterAt(_targetNodeX, _targetNodeY);
            OnEntranceTalk();
        }
    }
    // Cleared whether or not the hero came near, so a later end cannot use this target again.
    _targetNodeX = _targetNodeY = 0;
}

Ref<RoleMonster> SealMonsterLogic::monsterAt(int x, int y) const {
    const Ref<MapLogic> map = MapLogic::instance;
    if (!map) return nullptr;
    Ref<RoleMonster> nearest;
    // Starting one above the range, the strict comparison below lets in gaps of 0 to 5.
    int best = ARRIVE_RANGE + 1;
    for (const auto& [id, monster] : map->roleMonsters) {
        // Other monsters near the target are passed over: the sort in the monster's table row
        // decides, not its id.
        if (!monster ||
            MyJson::GetInt(MonsterUtils::getMonsterData(monster->typeID), "sort") != MonsterUtils::MONSTERSORT_SEAL) {
            continue;
        }
        // The gap is the larger of the two axis distances, the same square as in onAutoRunEnd: 2
        // and 4 nodes away make 4. Of two equal gaps the one met first stays.
        const int gap =
            std::max(std::abs(static_cast<int>(monster->nodeX) - x), std::abs(static_cast<int>(monster->nodeY) - y));
        if (gap < best) best = gap, nearest = monster;
    }
    return nearest;
}

// Entering

void SealMonsterLogic::OnEntranceTalk() {
    // Once the player has switched the question off, only the question is skipped; the team checks
    // still run.
    if (!isShowNotice) return onCheckEnter();
    // Each question gets a new owner for its two answers, and the assignment lets go of the owner
    // of the one before.
    entranceQuestion_ = make<Object>();
    MessageBox3::instance()->Show3(std::string(SEAL_MONSTER_STRINGS[0]),
                                   {entranceQuestion_, [this](bool remind) { onCheckCallBack(remind); }},
                                   {entranceQuestion_, [this](bool confirmed) { OnBtnClickConfirm(confirmed); }});
}

void SealMonsterLogic::OnBtnClickConfirm(bool confirmed) {
    if (confirmed) onCheckEnter();
}

void SealMonsterLogic::onCheckEnter() {
    // The checks go from the team as a whole to its single members, and the first that fails shows
    // its message and ends the attempt. The leader test comes before the size test, so a member
    // who does not lead is told that first.
    const Ref<TeamLogic> teams = TeamLogic::instance;
    const Ref<TeamInfoAction> team = teams && teams->hasTeam() ? teams->myTeam() : nullptr;
    if (!team) return MessageLogic::ShowErrorMessage(std::string(SEAL_MONSTER_STRINGS[2]));
    if (!GameMain::playerInfo || GameMain::playerInfo->id != team->leaderid) {
        return MessageLogic::ShowErrorMessage(std::string(SEAL_MONSTER_STRINGS[1]));
    }
    if (team->infos.size() < MIN_MEMBERS) return MessageLogic::ShowErrorMessage(std::string(SEAL_MONSTER_STRINGS[3]));
    const Ref<Row> open = DistributeUtils::GetDistributeData(GameFunID::DUPLICATE_SEAL_MONSTER);
    // Without the function's row there is no level to hold the members to, so the attempt ends
    // with no message.
    if (!open) return;
    const int needLevel = MyJson::GetInt(open, "level");
    for (const Ref<TeamMemberInfo>& member : team->infos) {
        if (!member) continue;
        if (member->level < needLevel) {
            return MessageLogic::ShowErrorMessage(formatText(SEAL_MONSTER_STRINGS[4], member->name, needLevel));
        }
        // One member on another map holds back the whole team, since all are compared with the map
        // the hero is on.
        if (member->mapid != currentMap()) {
            return MessageLogic::ShowErrorMessage(formatText(SEAL_MONSTER_STRINGS[5], member->name));
        }
    }
    onEnter();
}

void SealMonsterLogic::onEnter() {
    // The monster may have gone while the question was open; without it no request is sent.
    const Ref<RoleMonster> monster = mMonster.lock();
    if (!monster) return;
    const Ref<Row> dungeon = getDuplicate(static_cast<int>(monster->typeID));
    const Ref<CommonStepDuplicateLogic> steps = CommonStepDuplicateLogic::Instance;
    if (!dungeon || !steps) return;
    // The type id has served to find the dungeon; the id sent along names this particular monster.
    steps->ToEnter(MyJson::GetInt(dungeon, "duplicateid"), MyJson::GetInt(dungeon, "difficulty"),
                   static_cast<int32_t>(monster->id));
}

void SealMonsterLogic::initDuplicate() {
    for (const Ref<Row>& row : MonsterUtils::getMonsterDataBySort(MonsterUtils::MONSTERSORT_SEAL)) {
        const int monsterID = MyJson::GetInt(row, "id");
        // A seal type without a linked dungeon gets no entry, which getDuplicate reports as none.
        if (const Ref<Row> dungeon = DuplicateUtils::GetDuplicateByLinkMonster(monsterID)) {
            links[monsterID] = MyJson::GetInt(dungeon, "id");
        }
    }
}

Ref<Row> SealMonsterLogic::getDuplicate(int monsterID) {
    // The table is built on first use and again after onRelogin has emptied it.
    if (links.empty()) initDuplicate();
    const auto link = links.find(monsterID);
    if (link == links.end() || link->second == 0) return nullptr;
    return DuplicateUtils::GetDuplicateByType(link->second);
}

}  // namespace jade
