#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "widgets/input/pointer.h"

namespace jade {

class Widget;

/// On or off; a click flips it. Of the toggles that share a group, hidden ones included, at most one is on, and a click
/// does not switch that one off unless it has `optionCanBeNone`. Code may always switch it off.
class Toggle final : public Cloned<Toggle, PointerHandler> {
public:
    static constexpr int NO_GROUP = 0;

    /// Raised inside the call that changes the value, and only by a change: first by the toggle of the group that goes
    /// off, then by the one that goes on.
    Signal<Ref<Toggle>> onChange;
    /// Lets a click switch off the toggle of its group that is on, which leaves the group with none.
    bool optionCanBeNone = false;

    bool value() const { return value_; }
    void setValue(bool value);
    /// Changes it, and the rest of its group, without a report.
    void setValueSilently(bool value);

    /// Before its first frame: sets the value silently. One that is then still on reports so at its first frame, when
    /// its listeners are in place. Later the call does nothing.
    void setStartsActive(bool startsActive);

    int group() const { return group_; }
    /// A group with a `scope` is apart from those of the same number elsewhere; a layout's groups are scoped by its
    /// root.
    /// When this brings two that are on together, the newcomer silently prevails, unless it merely starts active.
    void setGroup(int group, const Ref<Node>& scope = nullptr);

    /// A widget that shows only while the value is `shownWhen`. It is faded, so its node's active state stays free.
    void addMark(const Ref<Widget>& widget, bool shownWhen = true);

private:
    struct Mark {
        Handle<Widget> widget;
        bool shownWhen;
    };

    void awake() override;
    void start() override;
    void remap(const CloneMap& map) override;
    void clicked() override;

    void change(bool value, bool report);
    std::vector<Ref<Toggle>> rivals() const;
    void showMarks();

    bool value_ = false;
    bool started_ = false;
    /// On from the start, and not reported yet.
    bool reportOwed_ = false;
    int group_ = NO_GROUP;
    Handle<Node> scope_;
    std::vector<Mark> marks_;
};

}  // namespace jade
