#pragma once

#include "combat/ui/skill_render.h"
#include "ui/framework/core_ui.h"

namespace jade {

/// One skill of the mount or the wings: its effect now and at the next level, what learning it takes, and a learn
/// button. Opened from the skill's cell; it stands aside while the item-source tip of a missing book is shown.
class RideSkillLearnDialog final : public PanelOf<SkillLearnFields>, public SingleUI<RideSkillLearnDialog> {
public:
    static constexpr Vec3 START_POS{-380, 300, 0};
    /// Where it stands while the source tip is beside it, and where that tip goes.
    static constexpr Vec3 ASIDE_OFFSET{-185, 0, 0};
    static constexpr Vec3 SOURCE_TIP_OFFSET{450, 0, 0};
    static constexpr float SLIDE_SECONDS = 0.4f;

    using CoreUI::Open;
    void Open(const Ref<SkillRender>& cell, bool isOnlyTip);
    /// After a skill reply, while it is ready.
    void updateDialogInfo();

    bool isMove() const { return isMove_; }
    /// Closed while aside for a book's sources, as with the growth dialog, it takes them along.
    void Close() override;

private:
    // It stands over the figure of the mount or the wings.
    void init() override { coversModels = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;

    void fill(int32_t type, int level, const SkillRender& cell);
    void onBtnLearnSkill();
    void onAside();
    void onSourceTipClosed();
    void tryClose();

    Handle<SkillRender> cell_;
    bool isOnlyTip_ = false;
    int needItemType_ = 0;
    bool isMove_ = false;
    /// A learn request is on its way; the skill's reply, or the next opening, clears it.
    bool isLearning_ = false;
};

}  // namespace jade
