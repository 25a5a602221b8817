#pragma once

#include "combat/use/magic_records.h"
#include "support/world.h"
#include "world/actors/role_monster.h"

namespace jade::test {

/// A `WorldTest` in which the hero can fight.
class CombatTest : public WorldTest {
public:
    /// A sample monster whose damage the client works out; WOLF leaves it to the server.
    static constexpr uint32_t GINSENG = 11001;

    struct Hit {
        uint64_t victim;
        int32_t amount;
        int32_t flags = 0;
    };
    struct Cast {
        uint64_t caster = HERO_ID;
        uint64_t target = 0;
        uint16_t type = 0;
        PackedNode aim;
        uint32_t param = 1;
        std::vector<Hit> hits;
    };

    CombatTest();

    /// `enterWorld`, with the profession's eight skills at level 1 and full stamina.
    void enterArmed(uint32_t profession = 1, int level = 50);

    // What the server sends
    void learn(int32_t type, uint16_t level = 1, int32_t cooldownMs = 0);
    void receiveCast(const Cast& cast);
    void receiveMagicAction(const MagicActionInfo& action);
    void attachStatus(uint64_t roleID, uint32_t type, uint32_t value = 0);
    void detachStatus(uint64_t roleID, uint32_t type);

    /// The skill requests sent since the last take: "use 104 on 500 at 33,30", "raise 104", "query", and for a cast
    /// that the client has worked out "cast 101 on 500 to 37030: 500-38(1024)".
    std::vector<std::string> takeRequests();
    /// Lets time pass, with the loads that it starts.
    static void pass(int milliseconds);
};

}  // namespace jade::test
