// The AIs that differ from the base, and the choice among them.

#include "assets/data/my_json.h"
#include "combat/auto/auto_fight_logic.h"
#include "combat/skills/magic_types.h"
#include "combat/skills/skill_utils.h"
#include "combat/status/status_simulator_logic.h"
#include "combat/status/status_types.h"
#include "combat/use/battle_logic.h"
#include "core/events/event_mgr.h"
#include "core/numbers.h"
#include "quests/simulator/simulator_ai.h"
#include "quests/simulator/simulator_monster.h"
#include "quests/simulator/simulator_utils.h"
#include "quests/story/situation_logic.h"
#include "quests/story/special_expression_logic.h"

namespace jade {

namespace {

using namespace SituationsConst;
using SituationsEvent::SITUATIONS_END;
using SituationsEvent::SITUATIONS_STAR;

// Walks the points of its route in turn, one for each step that finds it standing still. The base
// loop comes first, so a hero in reach interrupts the patrol, and a point farther from home than
// warndistance makes it turn back.
class SimulatorMoveIdle final : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;

private:
    void walkTo() override {
        if (movePosition_.empty() || monster->isMoving()) return;
        // The index keeps growing and the remainder wraps it: with 3 points it visits 0, 1, 2 and
        // then 0 again. After a fight it goes on with the next point, not the first.
        const Cell point = movePosition_[moveIndex_++ % movePosition_.size()];
        monster->WalkTo(point.x, point.y);
    }

    const std::vector<Cell> movePosition_ = SimulatorUtils::routeOf(simulatorData);
    size_t moveIndex_ = 0;
};

// An empty start means no loop and no appearsituation. The init and dispose of the base still
// apply, so the hero's appear status is given all the same.
class SimulatorMoveAlways final : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;
    void start() override {}
};

/// A character that leaves the fight on a cue of the story.
class StoryCharacterAI : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;

protected:
    static constexpr int FLEEING_SPEED = 300;

    /// Stops fighting, and runs `exit`, when that event comes for that situation.
    template <class F>
    void exitOn(Event<int> event, int situation, F exit) {
        // The event comes for every situation, so the id is compared first. The loop ends before
        // the exit runs, or a later step could turn the character back to fight or send it home.
        GameMain::evtMgr->listen(event, this, [this, situation, exit](int id) {
            if (id != situation) return;
            endLoop();
            exit();
        });
    }

    void dieAt(Cell cell) {
        // A chase may have left a trigger waiting, which would make it attack on its way out.
        monster->ClearRangeTrigger();
        monster->WalkTo(cell.x, cell.y);
        // If the walk did not begin, no end of a move would come to call die, so it dies on the
        // spot.
        if (!monster->isMoving()) return die();
        monster->onMoveEndHandler = {this, &StoryCharacterAI::die};
    }

    // Ends the character without a blow from the hero. The life is 0 before dieToCall runs, so
    // attack and loop already treat it as dead. dieToCall must be set, and is taken out of the
    // monster before the call, so that it reports one death.
    void die() {
        monster->onMoveEndHandler = nullptr;
        monster->setLife(0);
        std::exchange(monster->dieToCall, nullptr)(monster->id);
    }
};

/// Casts its chains from a corner of the dais.
class SimulatorJiangziyaAI final : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;

private:
    static constexpr int FIRST_ATTACK_DELAY_MS = 500;
    static constexpr std::array<Cell, 4> CORNERS{{{148, 130}, {148, 139}, {162, 129}, {162, 140}}};

    // The base start does not wait for this: it goes on to its appearsituation, and the first step
    // follows half a second later.
    void startLoop() override {
        GameMain::timerMgr->setTimeout({this, [this] { SimulatorBaseAI::startLoop(); }}, FIRST_ATTACK_DELAY_MS);
    }

    void useMagic(uint64_t skillID, uint64_t targetID, Cell aim) override {
        if (SkillUtils::GetSkillType(skillID) == MagicTypes::MAGICTYPE_1004) {
            // It jumps before the cast, so the skill starts from the new corner, while the aim
            // stays on the node where the target was found.
            const Cell corner = CORNERS[MathUtils::RandInt(CORNERS.size())];
            monster->FlashTo(corner.x, corner.y);
        }
        SimulatorBaseAI::useMagic(skillID, targetID, aim);
    }
};

/// The first map's boss. Once it is hurt, its great blow throws the hero out of the sky.
class SimulatorXianyaohetiAI final : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;

    void start() override {
        StatusSimulatorLogic::AddStatus(GameMain::heroId(), StatusTypes::STATUS_SPECIAL_EXPRESSION, STATUS_KEEP_MS);
        SimulatorBaseAI::start();
    }

    void dispose() override {
        SimulatorBaseAI::dispose();
        StatusSimulatorLogic::RemoveStatus(StatusTypes::STATUS_SPECIAL_EXPRESSION, GameMain::heroId());
    }

private:
    static constexpr uint64_t STATUS_KEEP_MS = 999999;
    static constexpr int LIFE_TO_LOSE = 700;

    void useMagic(uint64_t skillID, uint64_t targetID, Cell aim) override {
        if (!BattleLogic::instance->GetTargetEnemy()) return;
        SimulatorBaseAI::useMagic(skillID, targetID, aim);
        // The exchange stands last, so the flag is set when the other two tests have passed and
        // not before. A loss of exactly 700 is not enough, 701 is, and a cast other than magic1
        // leaves the blow for later.
        if (!isMagic1(skillID) || lifeLost() <= LIFE_TO_LOSE || std::exchange(showFirstChangeMap_, true)) return;
        endLoop();
        SpecialExpressionLogic::ShowFirstChangeMap();
    }

    bool showFirstChangeMap_ = false;
};

class SimulatorZixiagongXianzudiziAI final : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;

private:
    static constexpr int LIFE_TO_LOSE = 200;

    // The life is checked after the base step, even when that step returned early. Ending the loop
    // makes the situation start once.
    void loop() override {
        SimulatorBaseAI::loop();
        if (lifeLost() <= LIFE_TO_LOSE) return;
        endLoop();
        // Comes last, since the situation may end the group and this AI with it.
        SituationLogic::instance->StartSituation(SITUATION_XIANZUDIZI);
    }
};

class SimulatorNezhaInDonghai final : public StoryCharacterAI {
public:
    using StoryCharacterAI::StoryCharacterAI;

    void start() override {
        // Listens before the base start, which may itself start a situation; the cue could
        // otherwise pass unheard.
        exitOn(SITUATIONS_STAR, SITUATION_NEZHA_IN_DONGHAI, [this] {
            monster->addSpeed = FLEEING_SPEED;
            dieAt({128, 167});
        });
        SimulatorBaseAI::start();
    }
};

class SimulatorNezhaInChentangguan final : public StoryCharacterAI {
public:
    using StoryCharacterAI::StoryCharacterAI;

    void start() override {
        // Its cue is started by SimulatorDonghailongwangInChentangguan1, once that one is hurt
        // enough. It falls where it stands, with no walk to an exit.
        exitOn(SITUATIONS_STAR, SITUATION_LONGWANG1, [this] {
            monster->PlayAction(AnimationType::DIE);
            die();
        });
        SimulatorBaseAI::start();
    }
};

class SimulatorDonghailongwangInChentangguan1 final : public SimulatorBaseAI {
public:
    using SimulatorBaseAI::SimulatorBaseAI;

private:
    static constexpr int LIFE_TO_LOSE = 2000;

    void useMagic(uint64_t skillID, uint64_t targetID, Cell aim) override {
        SimulatorBaseAI::useMagic(skillID, targetID, aim);
        // Needs a magic1 cast with more than 2000 life lost, and the flag lets it through once.
        // The loop is not ended here, so it fights on after the situation has started.
        if (!isMagic1(skillID) || lifeLost() <= LIFE_TO_LOSE || std::exchange(startSituation_, true)) return;
        SituationLogic::instance->StartSituation(SITUATION_LONGWANG1);
    }

    bool startSituation_ = false;
};

class SimulatorDonghailongwangInChentangguan final : public StoryCharacterAI {
public:
    using StoryCharacterAI::StoryCharacterAI;

    void start() override {
        const auto flee = [this] {
            monster->addSpeed = FLEEING_SPEED;
            dieAt({166, 58});
        };
        // Waits for the end of its situation, where the others wait for a start. The loop stops at
        // the event and the flight begins 5 seconds later. The listener holds its own copy of
        // flee, because the local one is gone when start returns.
        exitOn(SITUATIONS_END, SITUATION_LONGWANG, [this, flee] {
            delayTimer_.setTimeout({this, flee}, FLEE_DELAY_MS);
        });
        SimulatorBaseAI::start();
    }

private:
    static constexpr int FLEE_DELAY_MS = 5000;

    // A member, so the delay belongs to this AI and not to the shared timer manager.
    Timer delayTimer_;
};

/// Where the two of the Moon River leave the map.
constexpr glm::u16vec2 RIVER_EXIT{48, 9};

class SimulatorDonghailongwangInYueLiangHe final : public StoryCharacterAI {
public:
    using StoryCharacterAI::StoryCharacterAI;

private:
    static constexpr int LIFE_TO_LOSE = 3000;

    // The loss is looked at when it casts, whatever the skill, so it leaves after its own next
    // attack and not at the moment it is hurt. Starting the situation is also the cue on which
    // SimulatorNezhaInYueLiangHe is dragged to the same exit.
    void useMagic(uint64_t skillID, uint64_t targetID, Cell aim) override {
        SimulatorBaseAI::useMagic(skillID, targetID, aim);
        if (lifeLost() <= LIFE_TO_LOSE) return;
        endLoop();
        AutoFightLogic::Stop();
        dieAt(RIVER_EXIT);
        SituationLogic::instance->StartSituation(SITUATION_DONGHAILONGWANG);
    }
};

class SimulatorNezhaInYueLiangHe final : public StoryCharacterAI {
public:
    using StoryCharacterAI::StoryCharacterAI;

    void start() override {
        exitOn(SITUATIONS_STAR, SITUATION_DONGHAILONGWANG, [this] {
            monster->addSpeed = DRAGGED_SPEED;
            dieAt(RIVER_EXIT);
            monster->PlayAction(AnimationType::DIE);
        });
        SimulatorBaseAI::start();
    }

private:
    // Negative, so it moves slower than its usual pace, where the fleeing characters gain speed.
    static constexpr int DRAGGED_SPEED = -50;
};

}  // namespace

// The row's type is asked before the id, so a row with one of the two moving types gets that AI
// even if its id has a character of its own. An id without a case gets the plain guard. The
// monster's group, type and node must be set by now, since the constructors read them.
Ref<ISimulatorAI> SimulatorFactory::Creat(int simulatorID, const Ref<SimulatorMonster>& monster,
                                          const Ref<RolePlayer>& hero) {
    using namespace SimulatorIdConst;
    switch (MyJson::GetInt(SimulatorUtils::GetSimulatorData(simulatorID), "type")) {
        case SIMULATOR_AI_TYPE_MOVE_IDLE: return make<SimulatorMoveIdle>(monster, hero);
        case SIMULATOR_AI_TYPE_MOVE_ALWALYS: return make<SimulatorMoveAlways>(monster, hero);
    }
    switch (simulatorID) {
        case JIANGZIYA: return make<SimulatorJiangziyaAI>(monster, hero);
        case XIANYAOHETI: return make<SimulatorXianyaohetiAI>(monster, hero);
        case XIANZUDIZI: return make<SimulatorZixiagongXianzudiziAI>(monster, hero);
        case NEZHA_DONGHAILONGGONG: return make<SimulatorNezhaInDonghai>(monster, hero);
        case NEZHA_CHENTANGGUAN: return make<SimulatorNezhaInChentangguan>(monster, hero);
        case CHENTANGGUAN_LONGWANG_1: return make<SimulatorDonghailongwangInChentangguan1>(monster, hero);
        case CHENTANGGUAN_LONGWANG: return make<SimulatorDonghailongwangInChentangguan>(monster, hero);
        case DONGHAILONGWANG_YUELIANGHE: return make<SimulatorDonghailongwangInYueLiangHe>(monster, hero);
        case NEZHA_YUELIANGHE: return make<SimulatorNezhaInYueLiangHe>(monster, hero);
        default: return make<SimulatorBaseAI>(monster, hero);
    }
}

}  // namespace jade
