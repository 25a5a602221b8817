// What a busy map costs the main thread: 100 armed players and 100 monsters that walk in view, with their names, life
// bars and shadows.

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

#include "core/lua/lua_mgr.h"
#include "core/numbers.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/renderer.h"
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
constexpr int WARM_UP_FRAMES = 120;
constexpr int FRAMES = 1200;
/// How far from the hero the crowd strays, in nodes.
constexpr int REACH = 7;
constexpr uint32_t FIRST_MONSTER_TYPE = 11001, MONSTER_TYPES = 7;
constexpr uint32_t SABRE = 101;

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
        enterWorld();
        gather();
        std::vector<double> times;
        for (int frame = -WARM_UP_FRAMES; frame < FRAMES; ++frame) {
            const double start = threadMilliseconds();
            playFrame();
            if (frame >= 0) times.push_back(threadMilliseconds() - start);
        }
        std::sort(times.begin(), times.end());
        fmt::print("crowd_cpu_ms {:.2f}\n", times[FRAMES / 2]);
        fmt::print("crowd_cpu_p99_ms {:.2f}\n", times[FRAMES * 99 / 100]);
        fmt::print("crowd_draw_calls {}\n", Renderer::stats().drawCalls);
    }

private:
    void gather() {
        LuaMgr::DoString("function maplogicluaIsChangeWeapon() return true end");
        for (int i = 0; i < EACH_KIND; ++i) {
            const Ref<RolePlayer> player =
                addPlayer(2000 + i, near(START_X), near(START_Y), fmt::format("江湖过客{}", i));
            player->SetCountry(1 + i % 2);
            player->SetGangName("青莲剑宗");
            player->ChangeWeapon(SABRE);
            const Ref<RoleMonster> monster =
                addMonster(3000 + i, FIRST_MONSTER_TYPE + i % MONSTER_TYPES, near(START_X), near(START_Y));
            monster->AttackedShow();
            walkers_.insert(walkers_.end(), {player, monster});
        }
        finishModels();
    }

    void playFrame() {
        for (const Ref<Role>& walker : walkers_) {
            if (!walker->isMoving()) walker->RunTo(near(START_X), near(START_Y));
        }
        FrameLoop::step(1.0 / 60);
        Renderer::renderFrame();
    }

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
