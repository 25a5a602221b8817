/*
 * Plays an entrance for a row of tabs. A show records where each active tab stands as its goal,
 * moves the tabs to their starting places, and then a timer starts one animation per tick. The
 * last animation's completion calls settle, which is also how a running show is cut short, so both
 * ways leave the tabs at their goals and their hit areas enabled.
 */
#include "ui/controls/tab_animation.h"

#include "engine/scene/node.h"
#include "ui/controls/sigle_ui_animation.h"
#include "widgets/controls/toggle.h"
#include "widgets/input/hit_area.h"

namespace jade {

TabAnimation::TabAnimation(const std::vector<Ref<Toggle>>& tabs) {
    for (const Ref<Toggle>& tab : tabs) AddTab(tab->node());
}

void TabAnimation::ShowTabMove1(DIRECTION_TYPE type, float offset, float intervalTime, float moveTime) {
    // Must come before the tabs are moved, since show takes their current positions as the goals.
    // If it returns early, moves_ is empty and the loop does nothing.
    show(intervalTime, moveTime);
    // With an offset of 100, a tab whose goal is x = 40 starts at x = -60 from left to right; from
    // top to bottom, one at y = 10 starts at y = 110.
    const Vec3 shift(type == DIRECTION_TYPE::LEFT_TO_RIGHT ? -offset : 0,
                     type == DIRECTION_TYPE::TOP_TO_BOTTOM ? offset : 0, 0);
    for (const Move& move : moves_) move.tab->setLocalPosition(move.animation->endPos + shift);
}

void TabAnimation::ShowTabMove2(Vec3 startPos, float intervalTime, float moveTime) {
    show(intervalTime, moveTime);
    for (const Move& move : moves_) move.tab->setLocalPosition(startPos);
}

void TabAnimation::show(float intervalTime, float moveTime) {
    if (isDispose_ || allTabs_.empty()) return;
    wasShown_ = true;
    // Ends the previous show before positions are read; otherwise a tab caught halfway would take
    // that point as its goal.
    settle();
    for (const Ref<Node>& tab : allTabs_) {
        if (!tab->activeSelf()) continue;
        const Ref<SigleUIAnimation> animation = make<SigleUIAnimation>(tab);
        animation->endPos = tab->localPosition();
        animation->duration = moveTime;
        moves_.push_back({tab, animation});
        if (ignoreBoxColliders) continue;
        for (const Ref<HitArea>& collider : tab->getAllInChildren<HitArea>()) {
            collider->setEnabled(false);
            disabledColliders_.push_back(collider);
        }
    }
    if (moves_.empty()) return;
    // All moves last equally long and start in order, so the last one to start ends the show.
    moves_.back().animation->moveCompleteCallBack = {this, &TabAnimation::settle};
    playEndTimer_.setInterval({this, &TabAnimation::playNext}, static_cast<int>(intervalTime * 1000));
}

void TabAnimation::playNext() {
    const Ref<SigleUIAnimation> animation = moves_.at(index_++).animation;
    // Stops the timer with the last tab, so index_ does not run past the end. This precedes the
    // play call, and the local reference keeps the animation alive should settle empty moves_
    // meanwhile.
    if (index_ == moves_.size()) playEndTimer_.clear();
    animation->PlayMoveAnimation();
}

void TabAnimation::settle() {
    playEndTimer_.clear();
    index_ = 0;
    // The lists are emptied before they are walked, so a nested call finds nothing left to do.
    for (const Move& move : std::exchange(moves_, {})) {
        move.animation->Dispose();
        move.tab->setLocalPosition(move.animation->endPos);
    }
    for (const Ref<HitArea>& collider : std::exchange(disabledColliders_, {})) collider->setEnabled(true);
}

void TabAnimation::Clear() {
    settle();
    allTabs_.clear();
}

void TabAnimation::Dispose() {
    // A bar not yet shown stays usable, because isDispose_ would block later shows.
    if (!wasShown_) return;
    isDispose_ = true;
    Clear();
}

}  // namespace jade
