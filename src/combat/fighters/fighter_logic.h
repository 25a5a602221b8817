#pragma once

#include <vector>

#include "core/logic/logic_base.h"
#include "core/ordered_map.h"

namespace jade {

class Role;

/// Who on the map can be fought, whether the hero may attack one of them now, and the searches for targets. All of it
/// is static. Ranges are nodes. With `needWarning` a refusal tells the player why, where there is a text for it.
class FighterLogic final : public LogicBase {
public:
    using Fighters = std::vector<Ref<Role>>;
    /// The ids that a search passes over.
    using Excluded = std::vector<uint64_t>;

    static inline Handle<FighterLogic> instance;

    /// The one test of whether the hero may attack a role now. False for null.
    static bool CheckFighter(const Ref<Role>& role, bool needWarning = false);
    /// Whether the last test told the player why it refused.
    static inline bool warned = false;
    // Its steps
    static bool checkIsMonster(const Ref<Role>& role, bool needWarning);
    static bool checkInMap();
    static bool checkPKMode(const Ref<Role>& role, bool needWarning);
    static bool checkBuff(const Ref<Role>& role, bool needWarning);

    // The nearest to the hero that is closer than `range`, or null. Of equally near ones, that which came first.

    /// One that may be attacked; with a `typeID`, only of that monster type.
    static Ref<Role> GetTargetFighterInRange(int range, uint64_t typeID = 0, const Excluded* excluded = nullptr);
    /// For cycling through targets: when all are excluded, empties the list and gives the last that was in it.
    static Ref<Role> GetFighterInRange(int range, Excluded* excluded = nullptr);
    /// A player, whether or not the rules allow an attack.
    static Ref<Role> GetPlayerFighterPrior(int range, const Excluded* excluded = nullptr);

    // All that may be attacked in an area, in the order in which they came; with `isSimulator` only simulated ones.

    /// In the square round a node.
    static Fighters GetFightersInRange(int range, uint16_t nodeX, uint16_t nodeY,
                                       const Ref<Role>& ignoreTarget = nullptr, bool isSimulator = false);
    /// In the square round the start, and within half of `angle` degrees of the way from there to the node.
    static Fighters GetFightersInFan(uint16_t startX, uint16_t startY, uint16_t nodeX, uint16_t nodeY, int angle,
                                     int range, const Ref<Role>& ignoreTarget = nullptr, bool isSimulator = false);

    // For the map. Removing a fighter also ends its selection.
    static bool NeedAddToFighters(const Ref<Row>& monsterData);
    static void AddFighter(const Ref<Role>& role);
    static Ref<Role> GetFighter(uint64_t id);
    static void RemoveFighter(uint64_t id);
    static void RemoveAll();

private:
    void init() override { instance = this; }
    void initLogin() override;
    void onRelogin() override { fighters.clear(); }

    static Ref<Role> nearest(int range, const Excluded* excluded, const std::function<bool(const Ref<Role>&)>& accepts);

    static inline OrderedMap<uint64_t, Handle<Role>> fighters;
};

}  // namespace jade
