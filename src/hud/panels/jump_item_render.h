#pragma once

#include <deque>

#include "core/time/timer_mgr.h"

namespace jade {

class ItemInfo;
class ItemRender;

/// What the hero gains flies to the bag button, one thing after another.
class JumpItemRender {
public:
    /// Dropped when many are waiting already.
    static void Request(const Ref<ItemInfo>& item, int num);

private:
    struct Gain {
        int32_t typeID;
        int32_t amount;
    };

    static void launchNext();
    static Ref<ItemRender> createItemRender(const Gain& gain);
    static void playMoveAnime(const Ref<ItemRender>& slot);
    static void animePlayEnd(const Ref<ItemRender>& slot);

    static inline std::deque<Gain> earnedItems;
    static inline Timer launchTimer;
};

}  // namespace jade
