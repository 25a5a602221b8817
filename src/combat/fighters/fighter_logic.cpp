// The registry of fighters, and the searches in it.

#include "combat/fighters/fighter_logic.h"

#include <algorithm>

#include "assets/data/my_json.h"
#include "combat/use/battle_logic.h"
#include "combat/use/combat_actors.h"
#include "core/map/point2d_utils.h"
#include "core/numbers.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role_player.h"

namespace jade {
namespace {

constexpr int FULL_TURN = 360;

int headingBetween(PackedNode from, PackedNode to) {
    return truncateTo(Point2DUtils::getDirection(worldOf(from), worldOf(to)));
}

void deselect(uint64_t id) {
    if (BattleLogic::instance) BattleLogic::instance->ClearTargetEnemy(id);
}

}  // namespace

// AddFighter does not ask this itself, so its caller has to. Monsters left out are found by none
// of the searches, which look only in the registry.
bool FighterLogic::NeedAddToFighters(const Ref<Row>& monsterData) {
    using namespace MonsterUtils;
    const int sort = MyJson::GetInt(monsterData, "sort");
    return monsterData && sort != MONSTERSORT_DARTCAR && sort != MONSTERSORT_WEDDINGCAR && sort != MONSTERSORT_EFFECT;
}

void FighterLogic::AddFighter(const Ref<Role>& role) {
    // A live role keeps its entry. One whose role is gone counts as absent, because GetFighter
    // locks the weak handle, and is overwritten.
    if (!GetFighter(role->id)) fighters[role->id] = role;
}

Ref<Role> FighterLogic::GetFighter(uint64_t id) {
    const auto found = fighters.find(id);
    return found == fighters.end() ? nullptr : found->second.lock();
}

void FighterLogic::RemoveFighter(uint64_t id) {
    deselect(id);
    fighters.erase(id);
}

void FighterLogic::RemoveAll() {
    deselect(0);
    fighters.clear();
}

// The range shrinks to the distance of each new best, so one pass is enough. With range 10 and
// roles at 7, 4 and 4 nodes, the second is returned: the third is not closer than 4. Distances are
// cut to whole nodes before they are compared. The accepts test comes last, so the attack rules
// run only for a role that would win so far.
Ref<Role> FighterLogic::nearest(int range, const Excluded* excluded,
                                const std::function<bool(const Ref<Role>&)>& accepts) {
    if (!GameMain::player) return nullptr;
    const PackedNode hero = nodeOf(*GameMain::player);
    Ref<Role> best;
    for (const auto& [id, role] : fighters) {
        if (!role || (excluded && std::find(excluded->begin(), excluded->end(), id) != excluded->end())) continue;
        const int distance = truncateTo(Point2DUtils::getDistance(hero.x, hero.y, role->nodeX, role->nodeY));
        if (distance >= range || !accepts(role)) continue;
        best = role;
        range = distance;
    }
    return best;
}

Ref<Role> FighterLogic::GetTargetFighterInRange(int range, uint64_t typeID, const Excluded* excluded) {
    return nearest(range, excluded, [typeID](const Ref<Role>& role) {
        // CheckFighter resets warned on each call, so a search wipes what an earlier test left
        // there. Read it straight after the test.
        return (typeID == 0 || role->typeID == typeID) && CheckFighter(role);
    });
}

Ref<Role> FighterLogic::GetFighterInRange(int range, Excluded* excluded) {
    const Ref<Role> found = GetTargetFighterInRange(range, 0, excluded);
    if (found || !excluded || excluded->empty()) return found;
    // With 7, 9 and 12 excluded and nobody else found, the list is emptied and 12 is given back,
    // or null if it has gone. The next call then starts a new round.
    return GetFighter(std::exchange(*excluded, {}).back());
}

Ref<Role> FighterLogic::GetPlayerFighterPrior(int range, const Excluded* excluded) {
    return nearest(range, excluded,
                   [](const Ref<Role>& role) { return role->roleType == RoleType::ROLE && role->isReady(); });
}

FighterLogic::Fighters FighterLogic::GetFightersInRange(int range, uint16_t nodeX, uint16_t nodeY,
                                                        const Ref<Role>& ignoreTarget, bool isSimulator) {
    Fighters found;
    for (const auto& [id, role] : fighters) {
        if (!role || role == ignoreTarget || (isSimulator && role->roleType != RoleType::SIMULATOR)) continue;
        if (isWithin(nodeOf(*role), {nodeX, nodeY}, range) && CheckFighter(role)) found.push_back(role);
    }
    return found;
}

FighterLogic::Fighters FighterLogic::GetFightersInFan(uint16_t startX, uint16_t startY, uint16_t nodeX, uint16_t nodeY,
                                                      int angle, int range, const Ref<Role>& ignoreTarget,
                                                      bool isSimulator) {
    const PackedNode start{startX, startY};
    const int heading = headingBetween(start, {nodeX, nodeY});
    Fighters found = GetFightersInRange(range, startX, startY, ignoreTarget, isSimulator);
    std::erase_if(found, [&](const Ref<Role>& role) {
        // Headings of 350 and 10 differ by 340, but the shorter way round is 20, so a fan of 60
        // degrees, 30 to each side, keeps the role.
        const int turn = std::abs(heading - headingBetween(start, nodeOf(*role)));
        // A role on the start node has no heading from there and stays in.
        return nodeOf(*role) != start && std::min(turn, FULL_TURN - turn) > angle / 2;
    });
    return found;
}

}  // namespace jade
