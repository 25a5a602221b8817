#include "widgets/controls/toggle.h"

#include "widgets/input/hit_area.h"
#include "widgets/widget.h"

namespace jade {
namespace {

/// Every toggle that has woken, shown or not. Groups are small and change rarely, so they are found by search.
std::vector<Handle<Toggle>> toggles;

}  // namespace

void Toggle::setValue(bool value) {
    change(value, true);
}

void Toggle::setValueSilently(bool value) {
    change(value, false);
}

void Toggle::setStartsActive(bool startsActive) {
    if (started_) return;
    change(startsActive, false);
    reportOwed_ = startsActive;
}

void Toggle::setGroup(int group, const Ref<Node>& scope) {
    group_ = group;
    scope_ = scope;
    if (value_ && !rivals().empty()) change(!reportOwed_, false);
}

void Toggle::addMark(const Ref<Widget>& widget, bool shownWhen) {
    marks_.push_back({widget, shownWhen});
    showMarks();
}

void Toggle::awake() {
    started_ = false;
    node()->getOrAdd<HitArea>();
    std::erase_if(toggles, [](const Handle<Toggle>& toggle) { return !toggle; });
    toggles.emplace_back(this);
}

void Toggle::start() {
    started_ = true;
    // A copy of a toggle that was on gives way to it.
    if (value_ && !rivals().empty()) change(false, false);
    if (std::exchange(reportOwed_, false)) onChange(this);
}

void Toggle::remap(const CloneMap& map) {
    map(scope_);
    for (Mark& mark : marks_) map(mark.widget);
}

void Toggle::clicked() {
    if (!value_ || group_ == NO_GROUP || optionCanBeNone) setValue(!value_);
}

void Toggle::change(bool value, bool report) {
    const Ref<Toggle> self = this;
    // Its listeners have not yet heard that it started on, so to them it is off.
    const bool reported = value_ && !std::exchange(reportOwed_, false);
    value_ = value;
    showMarks();
    if (value) {
        for (const Ref<Toggle>& rival : rivals()) {
            if (value_) rival->change(false, report);
        }
    }
    // A rival's listener may have made another choice meanwhile.
    if (report && value != reported && value_ == value) onChange(self);
}

/// The others of its group that are on.
std::vector<Ref<Toggle>> Toggle::rivals() const {
    std::vector<Ref<Toggle>> found;
    if (group_ == NO_GROUP) return found;
    for (const Ref<Toggle> other : toggles) {
        if (!other || other == this || other->isDestroyed()) continue;
        if (other->value_ && other->group_ == group_ && other->scope_ == scope_) found.push_back(other);
    }
    return found;
}

void Toggle::showMarks() {
    for (const Mark& mark : marks_) {
        if (mark.widget) mark.widget->setAlpha(mark.shownWhen == value_ ? 1 : 0);
    }
}

}  // namespace jade
