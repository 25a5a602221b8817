#pragma once

#include "core/ordered_map.h"
#include "core/time/timer_mgr.h"

namespace jade {

class Label;

/// The count-down on the boss button: how long until the first of the listed bosses is back.
class MainTopRightNoticeTime final : public Object {
public:
    /// Gives the milliseconds until that type of monster is back.
    using TimeLeft = Callback<double(uint32_t monsterType)>;

    static const Ref<MainTopRightNoticeTime>& Instance();

    /// Before this, nothing is listed.
    void Init(const Ref<Node>& bossButton);
    void AddNoticeMonster(uint32_t monsterType, TimeLeft timeLeft);
    void RemoveNoticeTime(uint32_t monsterType);

private:
    void check();
    std::string text() const;

    Handle<Node> displayObject_;
    Handle<Label> txtTime_;
    OrderedMap<uint32_t, TimeLeft> noticeMonsters_;
    Timer checkTimer_;
};

}  // namespace jade
