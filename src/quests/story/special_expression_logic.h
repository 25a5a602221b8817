#pragma once

#include <optional>

#include "core/logic/logic_base.h"
#include "core/time/timer_mgr.h"
#include "core/value.h"
#include "engine/base/math.h"

namespace jade {

class Mount;

/// The showcases of the opening: a taste of riding, of a god weapon and of a pet, the guided blink, and the fall from
/// the first map. They hang on the situations of the story, and the server knows nothing of them.
///
///   special_expression_logic.cpp        the hooks, the blink and the fall
///   special_expression_logic_flight.cpp the phoenix
///   special_expression_logic_loans.cpp  the god weapon and the pet
class SpecialExpressionLogic final : public LogicBase {
public:
    static inline Handle<SpecialExpressionLogic> instance;
    /// The hero moves on a script: it cannot be stopped, and the server is not told of its steps.
    static inline bool isSpecialMove = false;

    SpecialExpressionLogic();
    ~SpecialExpressionLogic() override;

    /// The server has reported the hero's jump to that node. True when the flight on the phoenix takes its place.
    bool IsSpecialJumpTo(const Ref<Row>& jump, uint16_t nodeX, uint16_t nodeY);
    /// Has the lent god weapon strike the story's monsters, at most once a second.
    void simulatorUseGodWeaponSkill();
    /// Holds the hero for four seconds, and then blinks for the player.
    void guideUseTeleport();
    /// The hero falls.
    static void ShowFirstChangeMap();
    /// Starts the main task in seven seconds, unless the player has set out by then.
    void AutoTaskAppear();
    /// Ends whatever holds the hero, who stays where the server has it.
    void releaseHero();

private:
    void init() override;
    void LoginOK() override;
    void onRelogin() override;
    void onMapChanged(int64_t mapID, int64_t pMapID, int64_t lastMapID) override;
    void onSituationEnd(int id);
    static void changePlayerClothes();
    void blink();
    void endTeleport();

    void firstEnterMapShowFenghuangMount();
    void removePhoenix();
    void onJumpEnd();
    void fly();
    void onFlightEnd();
    void endFlight();

    static bool isGodWeaponDue();
    void simulatorUseGodWeapon();
    void clearSimulatorUseGodWeapon();
    void checkPet();
    void showSimulatorPetAndPetSkill();
    void clearSimulatorPet();

    enum class Flight { None, Boarding, Flying, Landing };
    Flight flight_ = Flight::None;
    /// The one that waits on its rock.
    Ref<Mount> mount_;
    /// Where the server has the hero land.
    glm::u16vec2 firstJump_{0};
    /// The server reports the jump twice, and the first report has come.
    bool isJump_ = false;
    Timer delayJumpTimer_;

    /// The type of the lent god weapon's skill, while it is lent.
    std::optional<int32_t> lentSkillType_;
    double lastSimulatorUseGodWeaponSkill_ = 0;
    Timer lendTimer_;
    bool isShowSimulatorPetAndPetSkill_ = false;
    Timer petSkillTimer_;

    bool useTelePort_ = false;
    Timer telePortTimer_;
    Timer autoTaskTimer_;
};

}  // namespace jade
