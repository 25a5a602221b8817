/*
 * Measures a freeze in server time: 10 frames last 10 times Entity::FRAME_MS milliseconds from the
 * call to start.
 */
#include "world/actors/freeze.h"

#include "core/game_main.h"
#include "scene/entity.h"

namespace jade {

void Freeze::start(int frames) {
    length_ = frames * Entity::FRAME_MS;
    start_ = GameMain::timerMgr->serverTime();
}

double Freeze::overdue() const {
    return GameMain::timerMgr->serverTime() - start_ - length_;
}

}  // namespace jade
