// How a living actor shows a hit.

#include "assets/data/my_json.h"
#include "assets/ui_resource.h"
#include "combat/skills/skill_logic.h"
#include "core/constants/system_const.h"
#include "core/game_main.h"
#include "core/lua/lua_hook.h"
#include "core/numbers.h"
#include "engine/render/camera.h"
#include "scene/effects/effect_text.h"
#include "world/actors/monster_utils.h"
#include "world/actors/role.h"
#include "world/map/map_logic.h"

namespace jade {
namespace {

using namespace SystemConst;

// The directions of EffectText
constexpr int DOWN = 2;
constexpr int UP = 6;
constexpr int DEGREES_PER_DIRECTION = 45;
constexpr int FULL_TURN = 360;

/// How far above the actor's feet a number starts, in the UI camera's units.
constexpr float NUMBER_RISE = 0.3f;
/// What good news is moved by, in design pixels, to keep clear of the damage.
const Vec3 GOOD_NEWS_OFFSET(0, -30, 0);
constexpr int TRAVEL_SPREAD = 50;

LuaHook luaonShowEffectText("luaonShowEffectText");

/// The one flag that decides how a hit looks.
int leadingFlagOf(int type) {
    // The client marks have no look of their own, so they are cleared first. Of the rest the
    // earliest in the priority list wins; a plain hit comes back as 0, which `showDamage` draws as
    // "other".
    type &= ~(BATTLE_CLIENT | BATTLE_CLIENT_LIFE);
    for (const int flag : BATTLE_TYPE_PRIORITY) {
        if (type & flag) return flag;
    }
    return type;
}

Ref<EffectText> requestTextOver(const Node& feet, float rise) {
    // The two cameras share only the screen, so the point goes from the world to the screen and
    // from there into the UI's world.
    const Vec3 point = GameMain::uiCamera->screenToWorld(GameMain::mainCamera->worldToScreen(feet.position()));
    const Ref<EffectText> text = EffectText::Request();
    text->node()->setPosition({point.x, point.y + rise, 0});
    return text;
}

void showGoodNews(EffectText& text, int64_t amount, const char* word, const char* sprites) {
    text.node()->setLocalPosition(text.node()->localPosition() + GOOD_NEWS_OFFSET);
    text.Show(amount, UP, UIResource::battleAtlas(), word, sprites, sprites, EffectText::DRIFT);
}

/// Of any actor but the hero.
void showDamage(const Ref<EffectText>& text, int64_t amount, int type, int direction, int skillType, bool onMonster) {
    const Ref<Atlas> atlas = UIResource::battleAtlas();
    if (type & BATTLE_IMMUNE) return text->Show(0, UP, atlas, "immune", "", "", EffectText::DRIFT);

    // A monster's text takes the angle in degrees, any other actor's an index of eighths of a
    // turn: 450 % 360 / 45 is 2, `DOWN`.
    const int dir = onMonster ? direction : direction % FULL_TURN / DEGREES_PER_DIRECTION;
    const auto show = [&](const char* word, const char* digits) {
        text->Show(amount, dir, atlas, word, "", digits, onMonster ? EffectText::ANGLE : EffectText::SWELL);
    };
    // The order ranks the looks: the skill's kind comes before the script hook, and the hook
    // before the flags. A script that answers true has dealt with the text itself.
    if (SkillLogic::isGodWeaponSkill(skillType)) return show("godweapon", "godweapon");
    if (SkillLogic::isPetSkill(skillType)) return show("pet", "pet");
    if (luaonShowEffectText.ask(false, text, amount, type, dir, skillType, onMonster)) return;
    if (type & BATTLE_CRIT) return show("crit", "crit");
    if (type & BATTLE_DOUBLEDMG) return show("doubledmg", "doubledmg");
    show("", "other");
}

}  // namespace

void Role::Attack(const std::string& actionType) {
    if (actionType != "0") PlayAction(actionType);
}

void Role::Hurt(const DamageEffect& damage, int direction, uint64_t attackerID, int skillType) {
    if (!IsUseable()) return;
    // The death callback below may remove this actor, so the handle is asked again before the
    // pop-up.
    const Handle<Role> self = this;
    if (damage.type != BATTLE_ADDBLOOD) {
        PlayAction(AnimationType::HURT);
        if ((damage.type & BATTLE_CLIENT) && roleType == RoleType::SIMULATOR) {
            // A simulated actor keeps its own life: 30 less a hit of 50 stops at 0. `dieToCall` is
            // moved out before it is called, so a further hit cannot report the same death twice.
            setLife(std::max(life_ - damage.data, 0));
            if (life_ == 0 && dieToCall) {
                updateLife = nullptr;
                std::exchange(dieToCall, nullptr)(id);
            }
        }
    }
    if (!self || !Active()) return;

    const uint64_t hero = GameMain::heroId();
    // Numbers appear only for hits by or on the hero, for healing, and on bosses of this one sort.
    // `damage.data` counts a loss as positive, so 120 is passed on as -120.
    const bool isNews =
        attackerID == hero || damage.targetID == hero || (damage.type & BATTLE_ADDBLOOD) ||
        MyJson::GetInt(MonsterUtils::getMonsterData(typeID), "sort") == MonsterUtils::MONSTERSORT_GODBATTLE_BOSS;
    if (isNews) ShowPopText(damage.type, -damage.data, direction, skillType);
}

void Role::HurtByFrame(int frame, const DamageEffect& damage, int direction, uint64_t attackerID, int skillType) {
    const Handle<Role> self = this;
    const auto hurt = [this, damage, direction, attackerID, skillType] {
        Hurt(damage, direction, attackerID, skillType);
    };
    // Frame 0 hits at once, inside this call, which is why the handle is checked below; otherwise
    // the closure's copies wait for the frame.
    frame == 0 ? hurt() : void(AddFrameTrigger({this, hurt}, frame));
    // A death held back by `isDelayDie` is played here, with the attacker as sponsor if there is a
    // map to look it up in. The flag is used up even when the actor is alive.
    if (self && std::exchange(isDelayDie, false) && !isAliving_) {
        dieAction(MapLogic::instance ? MapLogic::instance->getActor(attackerID) : nullptr, true);
    }
}

void Role::ShowPopText(int type, int number, int direction, int skillType) {
    if (number == 0) {
        if (!isHero() && (type & BATTLE_DODGE)) showGoodNews(*requestTextOver(*root, 0), 0, "dodge", "");
        return;
    }
    // Widened first, because the absolute value of the lowest int does not fit in an int.
    const int64_t amount = std::abs(int64_t{number});
    const Ref<EffectText> text = requestTextOver(*root, NUMBER_RISE);
    EffectText::moveLength = EffectText::MOVELENGTH + MathUtils::RandInt(TRAVEL_SPREAD);

    // Gains are sorted out before the hero is, so that his healing reads as "add" and not as a
    // loss.
    if (number > 0 || (type & BATTLE_ADDBLOOD)) return showGoodNews(*text, amount, "", "add");
    if (isHero()) return text->Show(amount, DOWN, UIResource::battleAtlas(), "", "remove", "remove", EffectText::DRIFT);
    const bool isMonster = roleType == RoleType::MONSTER || roleType == RoleType::SIMULATOR;
    showDamage(text, amount, leadingFlagOf(type), direction, skillType, isMonster);
}

}  // namespace jade
