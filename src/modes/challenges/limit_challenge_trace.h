/*
 * Declares a trace panel whose nodes are bound by path, and whose opening and redisplay share one
 * refresh.
 */
#pragma once

#include "items/slot/item_render.h"
#include "modes/challenges/limit_challenge_logic.h"
#include "modes/dungeons/trace_panel.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"

namespace jade {

// Only a Ref to it is held here, so a forward declaration does and the renderer's header is
// included by the source file alone.
class ProfileImageNumRender;

struct LimitChallengeTraceField : Fields {
    Field<Node> goTracePart{this, "goTracePart"};
    Field<Label> txtDuplicateName{this, "goTracePart/txtDuplicateName"};
    Field<Node> awardItems{this, "goTracePart/awardItems"};
    Field<Node> awardItems2{this, "goTracePart/awardItems2"};
    Field<Node> fightPowerObj{this, "goTracePart/fightPowerObj"};
    Field<Label> txtLeftTime{this, "goTracePart/txtLeftTime"};
    Field<Button> btnOpen{this, "btnOpen"};
    Field<Button> btnClose{this, "btnClose"};
};
JADE_FIELDS(LimitChallengeTraceField, "limitChallengeTrace");

/// The trace of a running limit challenge: the level, its awards and random awards, its suggested fight power and the
/// time left.
class LimitChallengeTrace final : public TracePanelOf<LimitChallengeTraceField> {
public:
    static constexpr int HIDE_OFFSET = 460;
    static constexpr float ITEM_SCALE = 0.65f;

    void ReDisplay() override { RefreshData(); }
    // The countdown is pushed in through UpdateTime, so this hook has nothing to do.
    void RefreshLeftTime() override {}
    void RefreshData();
    void UpdateTime(int leftTime);

private:
    void onUIReady() override;
    void onOpened() override { RefreshData(); }
    void onDisposed() override;
    static void refreshAward(const ItemSlots& slots, const std::optional<LimitChallengeAwards>& awards);

    // Filled in onUIReady from awardItems and awardItems2 and emptied in onDisposed; a refresh
    // changes what the slots show, not the lists.
    ItemSlots itemRenders, itemRenders2;
    Ref<ProfileImageNumRender> mFightPower;
};

}  // namespace jade
