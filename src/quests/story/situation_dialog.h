#pragma once

#include "hud/panels/hud_panel.h"
#include "quests/story/speaker_model.h"
#include "widgets/label.h"

namespace jade {

struct SituationDialogFields : Fields {
    Field<Node> modelPos{this, "Panel/modelPos"};
    Field<Label> txtTalk{this, "Panel/txtTalk"};
};
JADE_FIELDS(SituationDialogFields, "SituationDialog");

/// The talk of a situation, whose id is its data: a bubble at the left edge that holds nobody up, and gives way to any
/// dialog.
class SituationDialog final : public HudPanel<SituationDialogFields> {
public:
    static void CloseSituationDialog();

private:
    void init() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onClosed() override;

    /// Goes on to the next line.
    void show();
    void onModelLoaded();

    Ref<SpeakerModel> speaker_ = make<SpeakerModel>();
    Vec3 showPos_;
    int count_ = 0;
};

}  // namespace jade
