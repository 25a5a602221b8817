#pragma once

#include "core/time/timer_mgr.h"
#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

class MagicCD;
class RolePlayer;
class SimulatorMonster;

/// What a simulated monster does. The monster calls these as it loads, when its model is there, and as it goes.
class ISimulatorAI : public Object {
public:
    virtual void init() = 0;
    virtual void start() = 0;
    /// Ends its life, and with it its timers and listeners.
    virtual void dispose() = 0;
};

/// Guards the node where its monster appeared: fights the hero who comes near, and otherwise idles, paces or fights
/// another group. The columns of its group's row say how. The characters of the story derive from it.
class SimulatorBaseAI : public ISimulatorAI {
public:
    SimulatorBaseAI(const Ref<SimulatorMonster>& actor, const Ref<RolePlayer>& hero);
    ~SimulatorBaseAI() override;

    void init() override;
    void start() override;
    void dispose() override;

protected:
    using Cell = glm::u16vec2;

    virtual void startLoop();
    virtual void loop();
    /// One step of a patrol.
    virtual void walkTo() {}
    virtual void useMagic(uint64_t skillID, uint64_t targetID, Cell aim);

    /// From now on its loop does nothing.
    void endLoop() { loopTimer_.clear(); }
    int lifeLost() const;
    bool isMagic1(uint64_t skillID) const;

    Handle<SimulatorMonster> monster;
    Ref<Row> simulatorData;

private:
    int setting(std::string_view column) const;
    bool canMove() const;
    bool canAttack() const;
    int attackRange() const;
    bool fightHero();
    void walkHome();
    void idleAtHome();
    void attack(uint64_t targetID);
    uint64_t getSkill();
    bool takeCooldown(uint64_t skillID);

    Handle<RolePlayer> player_;
    Ref<Row> monsterData_;
    Cell home_;
    /// It is on its way home, and heeds nothing.
    bool isBack_ = false;
    Timer loopTimer_;
    Ref<MagicCD> magicCD_;
};

namespace SimulatorFactory {

// A row's "type". With any other, the row's id chooses the AI.
inline constexpr int SIMULATOR_AI_TYPE_MOVE_IDLE = 1;     ///< It patrols its route while it has nothing to fight.
inline constexpr int SIMULATOR_AI_TYPE_MOVE_ALWALYS = 2;  ///< Its group walks it along the route; it never fights.

Ref<ISimulatorAI> Creat(int simulatorID, const Ref<SimulatorMonster>& monster, const Ref<RolePlayer>& hero);

}  // namespace SimulatorFactory

}  // namespace jade
