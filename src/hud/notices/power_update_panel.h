#pragma once

#include <optional>

#include "core/time/timer_mgr.h"
#include "widgets/fields.h"
#include "widgets/sprite.h"
#include "widgets/tween/tween.h"

namespace jade {

class DialogBase;
class RollNumberPanel;

/// Shows a change of the hero's fight power: the total rolls to its new value, while the difference glides in beside
/// it, rests, and glides on. It waits out of the game, and while a loading screen, a story, a new function's banner, a
/// result or a full-screen dialog other than the one where the change came stands where it would, and then shows the
/// latest change whole. Start-up makes the one there is.
class PowerUpdatePanel final : public Fields {
public:
    static inline Handle<PowerUpdatePanel> instance;

    /// Puts a copy of the layout on the message layer, hidden.
    static void create(const Ref<Node>& layout);

    /// Starts over, whatever it is showing.
    void UpdateFightPower(int64_t newFightPower, int64_t oldFightPower);
    /// The hero has changed, and the power is counted once the burst of changes has passed: whether a tip or question
    /// stands now, not then, decides whether the change belongs over it.
    void NoteChange();

private:
    static constexpr int DIGIT_COUNT = 12;

    void onBound() override;

    bool hasRisen() const { return newFightPower_ > oldFightPower_; }
    /// The open full-screen dialog nearest the top of the stack, if any.
    static Handle<DialogBase> topFullScreenDialog();
    /// Whether something that must be seen or tapped whole is up.
    bool covered() const;
    /// Plays the effect of a rise, or shows a drop at once.
    void begin();
    /// Holds the panel back while something covers, and starts it over once that has gone.
    void onWatchTimer();
    /// Where it usually stands, or above the NPC's talk box while that is open.
    void place();
    void resetPanel();
    void show();
    void refreshAddPower();
    /// Moves the difference to that height, and fades it in (+1) or out (-1) on the way.
    Ref<Tween> glide(float toY, float fade);
    void onTweenerComplete();
    void onDelayTimer();
    void hidePanel();
    void onAlphaTimer();

    Field<Widget> goTotalFightPower{this, "goTotalFightPower"};
    Field<Node> goRollValues{this, "goRollValues"};
    Field<Node> goEffectPos{this, "goEffectPos"};
    Field<Widget> goAddNumsPanel{this, "goAddNumsPanel"};
    Field<Node> goAddValues{this, "goAddValues"};
    Field<Sprite> imgJianTou{this, "imgJianTou"};
    FieldList<Sprite> numImgs{this, "goAddValues/imgNum{}", 1, DIGIT_COUNT};

    Ref<RollNumberPanel> rollNumPanel_;
    int64_t newFightPower_ = 0;
    int64_t oldFightPower_ = 0;
    /// What is left of the final fade.
    int curAlphaTime_ = 0;
    Ref<Tween> addTweener_;
    Timer effectTimer_;
    Timer delayTimer_;
    Timer hideTimer_;
    Timer alphaTimer_;
    Timer watchTimer_;
    bool waiting_ = false;
    /// The full-screen dialog over which the change came, if any.
    Handle<DialogBase> shownOver_;
    /// Whether the change came while a tip or question stood open, as a pill's tip that raises the power: then it
    /// belongs over them.
    bool isOverCover_ = false;
    /// Whether a tip or question stood when the hero changed, until the power that change makes is counted.
    std::optional<bool> coveredAtChange_;
};

}  // namespace jade
