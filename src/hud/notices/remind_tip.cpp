/*
 * Gives the corner tips their script veto and their slide to the place the layout sets.
 */
#include "hud/notices/remind_tip.h"

#include "core/lua/lua_hook.h"
#include "widgets/tween/tweener.h"

namespace jade {
namespace {

/// Beyond the bottom-right corner of the screen.
constexpr Vec3 SLIDE_FROM{2100, -1217, 0};
constexpr float SLIDE_SECONDS = 0.4f;

}  // namespace

bool RemindTip::isAllowedBy(const LuaHook& veto) {
    return !veto || veto().truthy();
}

void RemindTip::beforeUIReady() {
    remindPart_ = displayObject->at("remindPart");
    // Read before the first slide moves the node, or the card would come to rest off screen.
    remindPartInitPos_ = remindPart_->localPosition();
}

void RemindTip::playAnimation() {
    Tween::stop(slide_);
    remindPart_->setLocalPosition(SLIDE_FROM);
    remindPart_->at<AlphaTween>("")->restart();
    slide_ = Tween::move(remindPart_, remindPartInitPos_, SLIDE_SECONDS);
}

}  // namespace jade
