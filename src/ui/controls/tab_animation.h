#pragma once

#include <vector>

#include "core/time/timer_mgr.h"
#include "engine/base/math.h"

namespace jade {

class HitArea;
class SigleUIAnimation;
class Toggle;

enum class DIRECTION_TYPE { LEFT_TO_RIGHT, TOP_TO_BOTTOM };

/// Slides the active tabs into the places where they stand, one after another. They take no clicks until the last has
/// arrived. Times are seconds.
class TabAnimation final : public Object {
public:
    bool ignoreBoxColliders = false;

    explicit TabAnimation(std::vector<Ref<Node>> tabs = {}) : allTabs_(std::move(tabs)) {}
    explicit TabAnimation(const std::vector<Ref<Toggle>>& tabs);

    void AddTab(const Ref<Node>& newTab) { allTabs_.push_back(newTab); }

    /// Each comes from `offset` away. A show that still runs is brought to its end first.
    void ShowTabMove1(DIRECTION_TYPE type, float offset, float intervalTime, float moveTime);
    /// All come from one local position.
    void ShowTabMove2(Vec3 startPos, float intervalTime, float moveTime);

    /// Brings a show to its end, and forgets the tabs.
    void Clear();
    /// `Clear` for good; it does nothing before the first show.
    void Dispose();

private:
    struct Move {
        Ref<Node> tab;
        Ref<SigleUIAnimation> animation;
    };

    void show(float intervalTime, float moveTime);
    void playNext();
    void settle();

    std::vector<Ref<Node>> allTabs_;
    /// Of the show that runs.
    std::vector<Move> moves_;
    std::vector<Ref<HitArea>> disabledColliders_;
    size_t index_ = 0;
    Timer playEndTimer_;
    bool wasShown_ = false;
    bool isDispose_ = false;
};

}  // namespace jade
