#pragma once

#include "items/panels/item_guide_tips.h"

namespace jade {

/// Tells where the item for a skill's upgrade can be got, beside the window that asks. That window hears of its close
/// through RemindStrings::CLOSE_SKILL_ITEM_GUIDE_TIPS.
class SkillItemGuideTips final : public ItemSourcesPanel, public SingleUI<SkillItemGuideTips> {
public:
    /// `needid` is an item type; `pos` is the tip's top-left corner on the dialog layer.
    static void Show(int needid, Vec3 pos);
    /// Closes it to make way for another window.
    static void TryClose();
    /// For a window that slid its `body` aside to show the sources and is being closed by another way than its own
    /// closers, as with its dialog: the slide stops, the sources close, and the body stands at `home` again.
    static void CloseBeside(const Ref<Node>& body, Vec3 home);

    void Close() override;

private:
    void delaySetPosition() override { setPosition(pos_.x, pos_.y); }
    bool hidesLink(const std::string&) const override { return false; }
    void onSourceFollowed() override { TryClose(); }

    Vec3 pos_;
    bool isOpenOtherUI_ = false;
};

}  // namespace jade
