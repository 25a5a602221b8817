// Letting virtual time pass, in step with the world outside the process.

#include "assets/loading/load_mgr.h"
#include "core/numbers.h"
#include "driver.h"
#include "engine/loop/clock.h"
#include "engine/loop/frame_loop.h"
#include "engine/render/renderer.h"
#include "net/net_activity.h"

namespace jade::driver {
namespace {

using namespace std::chrono_literals;

constexpr auto LONGEST_TRANSFER_WAIT = 2s;
constexpr auto LONGEST_DECODE_WAIT = 250ms;

Value links(Game&, const Row&) {
    ValueList all;
    for (const NetActivity::Link& link : NetActivity::links()) {
        all.push_back(Value::list(link.localPort, link.sent, link.received));
    }
    return all;
}

void runFrame(Window* shown) {
    NetActivity::waitForTransfers(LONGEST_TRANSFER_WAIT);
    if (LoadMgr::instance) LoadMgr::instance->waitForPreparing(LONGEST_DECODE_WAIT);
    if (shown) shown->pumpEvents();
    FrameLoop::advance(Clock::FIXED_STEP_MS);
    if (!shown) return;
    Renderer::renderFrame();
    shown->present();
}

/// Runs that many frames, but stops after one in which a game connection was used: the server answers first.
Value frames(Game& game, const Row& request) {
    const int wanted = request.get("count").as<int>();
    const Value before = links(game, request);
    int count = 0;
    do {
        runFrame(game.window.offscreen ? nullptr : game.application.window());
    } while (++count < wanted && links(game, request) == before);
    return Row::of({{"count", count}, {"links", links(game, request)}, {"quit", FrameLoop::quitRequested()}});
}

Value setTime(Game&, const Row& request) {
    Clock::setVirtual(request.get("ms").asInteger());
    return {};
}

/// The game's own dice (names, turns, spots around an NPC), so that a journey plays the same way each time.
Value seed(Game&, const Row& request) {
    MathUtils::seedRandom(static_cast<uint32_t>(request.get("value").asInteger()));
    return {};
}

}  // namespace

void addTimeCommands(Commands& commands) {
    commands.insert({{"links", &links}, {"frames", &frames}, {"set_time", &setTime}, {"seed", &seed}});
}

}  // namespace jade::driver
