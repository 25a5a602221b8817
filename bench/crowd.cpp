// What a busy map costs the main thread: 100 armed players and 100 monsters that walk in view, with their names, life
// bars and shadows, under the main screen and among 50 effects; then how that grows when the crowd doubles.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "core/lua/lua_mgr.h"
#include "core/numbers.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/renderer.h"
#include "hud/gate/distribute_logic.h"
#include "hud/main/world_logic.h"
#include "scene/effects/effect.h"
#include "support/paths.h"
#include "support/scene.h"
#include "support/world.h"
#include "world/actors/role_monster.h"

// Without a GPU the driver would transform every vertex on this thread, so these two stand in for its own. What it
// spends on state and uploads still counts.
extern "C" void glDrawElements(unsigned, int, unsigned, const void*) {}
extern "C" void glClear(unsigned) {}

namespace jade::test {
namespace {

constexpr int EACH_KIND = 100;
/// A pool keeps one object fewer than its capacity, and that of the monsters, made for 100, logs an error for each
/// monster that it has no room for. So the crowd doubles with one monster fewer and one player more, and the monsters
/// that leave it again all find their place.
constexpr int MONSTERS_THAT_RETURN = EACH_KIND - 1;
constexpr int WARM_UP_FRAMES = 60;
/// The crowd grows and shrinks again each round, so that both sizes meet the same load on a shared machine.
constexpr int ROUNDS = 4;
constexpr int FRAMES_A_ROUND = 300;
/// How far from the hero the crowd strays, in nodes.
constexpr int REACH = 7;
constexpr uint32_t FIRST_MONSTER_TYPE = 11001, MONSTER_TYPES = 7;
constexpr uint32_t SABRE = 101;
constexpr int EFFECTS = 50;
/// Some loop and some end by themselves, and are then replaced.
constexpr std::array EFFECT_IDS{"fx_guaiwu_jdgh", "fx_hit_fire",    "fx_cj_chuansong",   "fx_sabre_slam",
                                "fx_area_frost",  "fx_bolt_jade",   "fx_zhujue_shengji", "fx_sabre_whirl",
                                "fx_cj_tiaoyue",  "fx_slash_arcane"};
/// Of the main screen's first opening.
constexpr int SCREEN_OPENING_MS = 1200;

double threadMilliseconds() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

uint16_t near(uint16_t start) {
    return start - REACH + MathUtils::RandInt(2 * REACH + 1);
}

class Crowd final : public WorldTest {
public:
    void TestBody() override {
        addLogic<WorldLogic>();
        addLogic<DistributeLogic>();
        enterWorld();
        GameMain::isLoginOK = true;
        finishLoads();
        FrameLoop::advance(SCREEN_OPENING_MS);
        settle();
        LuaMgr::DoString("function maplogicluaIsChangeWeapon() return true end");

        gather(0, EACH_KIND, EACH_KIND);
        std::vector<double> times, doubled;
        int drawCalls = 0;
        for (int round = 0; round < ROUNDS; ++round) {
            measure(times);
            drawCalls = Renderer::stats().drawCalls;
            gather(EACH_KIND, 2 * EACH_KIND - MONSTERS_THAT_RETURN, MONSTERS_THAT_RETURN);
            measure(doubled);
            disperse(2 * EACH_KIND);
        }
        std::sort(times.begin(), times.end());
        std::sort(doubled.begin(), doubled.end());
        fmt::print("crowd_cpu_ms {:.2f}\n", median(times));
        fmt::print("crowd_cpu_p99_ms {:.2f}\n", times[times.size() * 99 / 100]);
        fmt::print("crowd_draw_calls {}\n", drawCalls);
        fmt::print("crowd_growth {:.2f}\n", median(doubled) / median(times));
    }

private:
    /// Adds the times of the frames after the warm-up, in milliseconds.
    void measure(std::vector<double>& times) {
        for (int frame = -WARM_UP_FRAMES; frame < FRAMES_A_ROUND; ++frame) {
            const double start = threadMilliseconds();
            playFrame();
            if (frame >= 0) times.push_back(threadMilliseconds() - start);
        }
    }

    static double median(const std::vector<double>& sorted) { return sorted[sorted.size() / 2]; }

    /// That many more players and monsters, their ids from `first` on.
    void gather(int first, int players, int monsters) {
        for (int i = first; i < first + std::max(players, monsters); ++i) {
            if (i < first + players) {
                const Ref<RolePlayer> player =
                    addPlayer(2000 + i, near(START_X), near(START_Y), fmt::format("江湖过客{}", i));
                player->SetCountry(1 + i % 2);
                player->SetGangName("青莲剑宗");
                player->ChangeWeapon(SABRE);
                walkers_.push_back(player);
            }
            if (i < first + monsters) {
                const Ref<RoleMonster> monster =
                    addMonster(3000 + i, FIRST_MONSTER_TYPE + i % MONSTER_TYPES, near(START_X), near(START_Y));
                monster->AttackedShow();
                walkers_.push_back(monster);
            }
        }
        finishModels();
    }

    /// The last `count` who came leave.
    void disperse(int count) {
        for (int i = 0; i < count; ++i) {
            map().ActorOut(walkers_.back());
            walkers_.pop_back();
        }
    }

    /// Keeps EFFECTS playing among the crowd.
    void keepEffectsUp() {
        for (size_t i = 0; i < effects_.size(); ++i) {
            if (effects_[i]) continue;
            const Ref<Effect> effect = Effect::Request(EFFECT_IDS[i % EFFECT_IDS.size()], false);
            effect->nodeX = near(START_X);
            effect->nodeY = near(START_Y);
            effect->doLoad();
            effects_[i] = effect;
        }
    }

    void playFrame() {
        for (const Ref<Role>& walker : walkers_) {
            if (!walker->isMoving()) walker->RunTo(near(START_X), near(START_Y));
        }
        keepEffectsUp();
        FrameLoop::step(1.0 / 60);
        Renderer::renderFrame();
    }

    std::array<Handle<Effect>, EFFECTS> effects_;
    std::vector<Ref<Role>> walkers_;
};

}  // namespace
}  // namespace jade::test

int main() {
    using namespace jade;
    Clock::setVirtual(Clock::nowMs());
    MathUtils::seedRandom(1);
    test::startUIWithPictures();
    test::Crowd().TestBody();
    std::fflush(stdout);
    test::removeScratchDir();
    exitProcess(takeFaults().empty() ? 0 : 1);
}
