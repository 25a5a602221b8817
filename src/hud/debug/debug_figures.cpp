/*
 * Builds the text paragraphs of the debug overlay from live counters. The memory figures come from
 * the C library's heap statistics and the script heap, the cache figures from walks over the
 * loaded models and effects, and the pool figures from a table of counter functions with a
 * threshold each. The host paragraph resolves a name through the system resolver. Each function
 * computes its text afresh on every call and keeps nothing, so a caller that wants to save work
 * has to hold on to the result.
 */
#include "hud/debug/debug_figures.h"

#include <malloc.h>
#include <netdb.h>

#include "assets/loading/load_task.h"
#include "combat/playback/flying_attacks.h"
#include "combat/playback/god_weapon_attacks.h"
#include "combat/playback/magic_data.h"
#include "combat/playback/magic_hurt.h"
#include "combat/playback/moving_attacks.h"
#include "combat/use/magic_records.h"
#include "core/events/event_mgr.h"
#include "core/game_main.h"
#include "core/lua/lua_env.h"
#include "core/lua/lua_mgr.h"
#include "core/map/map_node.h"
#include "core/text/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "scene/effects/effect_mgr.h"
#include "scene/effects/effect_text.h"
#include "scene/effects/link_effect.h"
#include "scene/entity_root.h"
#include "scene/kmesh.h"
#include "scene/materials/x_material.h"
#include "scene/model_loader.h"
#include "scene/smesh.h"
#include "ui/controls/tween_line.h"
#include "world/actors/map_item.h"
#include "world/actors/role_monster.h"

namespace jade::DebugFigures {
namespace {

constexpr int BYTES_TO_MB_SHIFT = 20;
/// A model with more clones gets a line of its own.
constexpr int COMMON_MODEL_COUNT = 10;

constexpr auto SKILL_COLOR = "11ff33";

// One row of the pool table. The counter is a plain function pointer, so a new pool needs only a
// static function that returns text in the shape below.
struct PoolLine {
    const char* label;
    /// "waiting/made/tracked"
    std::string (*effectCount)();
    // The line is left out while the made count is at or below this: with 500, a count of 500
    // stays hidden and 501 shows. With -1 the line shows even at 0.
    int shownAbove;
    const char* color = nullptr;
};

// Listeners have a single count, so zeros fill the outer places to give the three-part shape that
// pools() splits.
std::string listenerCounts() {
    return formatText("0/{0}/0", GameMain::evtMgr->listenerCount());
}

const PoolLine POOL_LINES[] = {
    {"特效总生成数:", &Effect::EffectCount, 500},
    {"怪物总生成数:", &RoleMonster::EffectCount, 100},
    {"特效文字总生成数:", &EffectText::EffectCount, 100},
    {"TweenLine生成数:", &TweenLine::EffectCount, 200},
    {"EntityRoot生成数:", &EntityRoot::EffectCount, 500},
    {"EventMgr.Item生成数:", &listenerCounts, 2000},
    {"LinkEffect生成数:", &LinkEffect::EffectCount, 20},
    {"MapItem生成数:", &MapItem::EffectCount, 200},
    {"LuaMagicAttack生成数:", &LuaMagicAttack::EffectCount, -1},
    {"MagicDamageInfo生成数:", &MagicDamageInfo::EffectCount, 1, SKILL_COLOR},
    {"MagicData生成数:", &MagicData::EffectCount, 1, SKILL_COLOR},
    {"MagicEffectInfo生成数:", &MagicEffectInfo::EffectCount, 1, SKILL_COLOR},
    {"MagicHurtNormal:", &MagicHurtNormal::EffectCount, -1, SKILL_COLOR},
    {"混元金斗生成数:", &MagicGodweapon1010Attack::EffectCount, -1},
    {"MagicGodWeaponNormalAttack生成数:", &MagicGodWeaponNormalAttack::EffectCount, -1},
    {"MagicAssault:", &MagicAssault::EffectCount, -1},
    {"MagicFlashMove:", &MagicFlashMove::EffectCount, -1},
    {"MagicRemoteAttack:", &MagicRemoteAttack::EffectCount, -1},
    {"MapNode生成数:", &MapNode::EffectCount, 2000},
};

// Counts all descendants but not the node itself. A node with two children, one of which has a
// child of its own, gives 2 + 1 = 3.
int getChildCount(const Node& node) {
    int count = node.childCount();
    for (const Ref<Node>& child : node.children()) count += getChildCount(*child);
    return count;
}

/// Adds the lines of the models with many clones, and gives the number of all clones.
int countModels(std::string& text) {
    int total = 0;
    for (const auto& [key, model] : GameMain::modelLoader->meshCache()) {
        total += model->count();
        if (model->count() > COMMON_MODEL_COUNT) text += fmt::format("{} count:{}\n", key, model->count());
    }
    return total;
}

struct EffectTotals {
    int clones = 0;
    /// Of the clones that are parked.
    int objects = 0;
    // Also gathered from the parked clones alone, unlike `clones`, which covers every clone of
    // each source.
    size_t particleSystems = 0;
};

EffectTotals countEffects() {
    EffectTotals totals;
    for (const auto& [url, source] : GameMain::effectMgr->kmeshs()) {
        totals.clones += source->count();
        for (const Ref<CachedModel>& clone : source->freeClones()) {
            // The 1 stands for the clone's root node, which getChildCount leaves out.
            totals.objects += 1 + getChildCount(*clone->mesh());
            totals.particleSystems += clone->mesh()->getAllInChildren<ParticleSystem>().size();
        }
    }
    return totals;
}

}  // namespace

std::string memory() {
    // The scripts allocate from the same heap as all else.
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added. The sum is
    // taken in bytes before the shift, which loses less to rounding than shifting each part.
    const size_t used = (heap.uordblks + heap.hblkhd) >> BYTES_TO_MB_SHIFT;
    // Capped at `used` because the subtraction below is unsigned and would wrap to a huge number
    // if the script figure were larger. With 300 used and 80 for scripts, the engine share is 220.
    const size_t scripts = std::min(LuaMgr::luaEnv().heapBytes() >> BYTES_TO_MB_SHIFT, used);
    return fmt::format("All Mem:{1}M{0}Engine:{2}M{0}Lua:{3}M\nAll R:{4}M{0}HeapSize:{5}M{0}UnUsedReserved:{6}M\n", GAP,
                       used, used - scripts, scripts, (heap.arena + heap.hblkhd) >> BYTES_TO_MB_SHIFT,
                       heap.arena >> BYTES_TO_MB_SHIFT, heap.fordblks >> BYTES_TO_MB_SHIFT);
}

std::string caches() {
    std::string text;
    // Runs before anything else is added, as it writes the lines of the numerous models into
    // `text` itself; the totals then follow them.
    const int models = countModels(text);
    const EffectTotals effects = countEffects();
    text += fmt::format("XMaterial:{}\nLoadTask:{}\n", XMaterial::EffectCount(), LoadTask::EffectCount());
    text += fmt::format("SMesh Count:{}/{}{}KMesh Count:{}/{}\n", models, SMesh::SMeshCount, GAP, effects.clones,
                        KMesh::idNext);
    text +=
        fmt::format("KMesh Object Count:{}{}KMesh particleCount:{}\n", effects.objects, GAP, effects.particleSystems);
    return text;
}

std::string pools() {
    std::string text;
    for (const PoolLine& pool : POOL_LINES) {
        const std::string counts = pool.effectCount();
        // Item 1 of the split is the made count, so "3/120/7" is compared by its 120.
        if (parseNumber<int64_t>(split(counts, '/').at(1)) <= pool.shownAbove) continue;
        const std::string line = pool.label + counts;
        text += (pool.color ? fmt::format("[{}]{}[-]", pool.color, line) : line) + '\n';
    }
    return text;
}

std::string host(const std::string& name) {
    char address[NI_MAXHOST] = "?";
    const char* family = "?";
    addrinfo* found = nullptr;
    // An empty name is not looked up at all. On that path, and when the lookup fails, the
    // placeholders stay and there is no result list to free.
    if (!name.empty() && getaddrinfo(name.c_str(), nullptr, nullptr, &found) == 0) {
        // Only the first address found is reported, and the flag asks for it in numeric form
        // instead of as a name.
        getnameinfo(found->ai_addr, found->ai_addrlen, address, sizeof(address), nullptr, 0, NI_NUMERICHOST);
        family = found->ai_family == AF_INET6 ? "IPv6" : "IPv4";
        freeaddrinfo(found);
    }
    return fmt::format("host:{} ip:{}  type:{}\n", name, address, family);
}

}  // namespace jade::DebugFigures
