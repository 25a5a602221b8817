/*
 * Keeps game time as a whole number of microseconds that `beginFrame` advances, and answers wall
 * and steady time from the system clocks or, once virtual, from game time. What `nowMs` and
 * `steadyMs` read is atomic or constant; the frame's length and count are plain variables.
 */
#include "engine/loop/clock.h"

#include <atomic>
#include <chrono>

namespace jade {
namespace {

using namespace std::chrono;

const steady_clock::time_point started = steady_clock::now();
std::atomic<bool> virtualClock = false;
std::atomic<int64_t> gameMicros = 0;
/// The virtual wall time at game time zero.
std::atomic<int64_t> virtualEpochMs = 0;
float frameSeconds = 0;
int64_t frames = 0;

int64_t gameMs() {
    return gameMicros / 1000;
}

}  // namespace

float Clock::deltaTime() {
    return frameSeconds;
}

double Clock::time() {
    return duration<double>(microseconds(gameMicros)).count();
}

int64_t Clock::frameCount() {
    return frames;
}

int64_t Clock::nowMs() {
    if (virtualClock) return virtualEpochMs + gameMs();
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::steadyMs() {
    return virtualClock ? gameMs() : duration_cast<milliseconds>(steady_clock::now() - started).count();
}

void Clock::setVirtual(int64_t nowMs) {
    // At game time 5000 ms, `setVirtual(100000)` stores 95000, so `nowMs` gives 100000. The epoch
    // is stored before the flag that makes other threads use it.
    virtualEpochMs = nowMs - gameMs();
    virtualClock = true;
}

bool Clock::isVirtual() {
    return virtualClock;
}

void Clock::beginFrame(int64_t deltaMicros) {
    gameMicros += deltaMicros;
    frameSeconds = duration<float>(microseconds(deltaMicros)).count();
    ++frames;
}

}  // namespace jade
