#pragma once

#include <deque>

#include "core/time/timer_mgr.h"
#include "widgets/fields.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

/// A new skill that waits for its turn.
struct SkillDisplayData {
    int32_t magicType = 0;
    Action onShowCompleteHandler;
    /// Of its button.
    Vec3 worldPos;
};

/// The skill bar's overlay that presents a new skill for a second, and then flies its icon to its button.
class SkillDistributionPanel final : public Fields {
public:
    /// Skills show in the order of their coming. One without a row is dropped, and its handler never runs.
    void Open(int32_t magicType, Action onShowCompleteHandler, Vec3 worldPos);
    bool isShowing() const { return shown_.has_value(); }

private:
    void onBound() override;
    void showNext();
    void show(const Ref<Row>& effect);
    void onGoCloseHandler();
    void onFlyTimer();
    void onTweenFinished();
    void close();

    Field<Node> goCloseHandler_{this, "goCloseHandler"};
    Field<Node> goContentPart_{this, "goContentPart"};
    Field<TextureWidget> icon_{this, "icon"};
    Field<Label> txtSkillName_{this, "txtSkillName"};
    /// The layout names their textures.
    FieldList<TextureWidget> backgrounds_{
        this, {"texLightBg", "texLeftIconBg", "texRightIconBg", "texLeftSkillNameBg", "texRightSkillNameBg"}};

    std::deque<SkillDisplayData> waiting_;
    std::optional<SkillDisplayData> shown_;
    Timer flyTimer_;
    Vec3 oriIconPos_;
};

}  // namespace jade
