#pragma once

#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace jade {

class Effect;
class EventDispatcher;
class Node;
class Tween;
class Weapon;

/// The first-recharge weapon of the hero's profession, turning (or sliding) with its effect, as the first-recharge
/// dialog and its bubble show it over a widget.
class FirstChargeWeapon final : public Object {
public:
    static constexpr std::array FIRSTCHARFE_WEAPON_ID{10124101, 10124201, 10124401, 10124801};
    static constexpr std::array FIRSTCHARFE_WEAPON_RID{"10200", "20200", "40200", "80200"};
    static constexpr std::array FIRSTCHARGE_WEAPON_EFFECT{"fx_wq_bd200_1_right_arms1", "fx_wq_lg200_1_right_arms1",
                                                          "fx_wq_yh300_1_right_arms1", "fx_wq_yf200_1_right_arms1"};

    struct Pose {
        Vec3 offset;
        Vec3 rotation;
        float scale = 1;
    };

    /// Professions outside 1 to 3 count as 4.
    static size_t indexOf(uint32_t profession);

    /// Takes a weapon from the pool and stands it over `anchor`. `playsSound` plays the first recharge's sound each
    /// time the weapon starts to move.
    void show(uint32_t profession, const Ref<Node>& anchor, Pose pose, bool playsSound);
    /// After the anchor has moved: places the weapon again, and restarts its motion.
    void place(const Ref<Node>& anchor, Vec3 offset);
    void release();
    bool hasWeapon() const;
    const Ref<Weapon>& weapon() const { return weapon_; }

private:
    void onMeshReady(const Ref<EventDispatcher>& sender);
    void startMotion();

    Ref<Weapon> weapon_;
    Ref<Node> weaponMesh_;
    Ref<Tween> tweener_;
    Ref<Effect> weaponEffect_;
    uint32_t profession_ = 0;
    bool playsSound_ = false;
};

}  // namespace jade
