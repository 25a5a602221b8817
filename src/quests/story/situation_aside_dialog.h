#pragma once

#include "quests/story/speaker_model.h"
#include "ui/framework/dialog_base.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/tween/tweener.h"

namespace jade {

/// Each list has the left side, then the right.
struct SituationAsideDialogFields : Fields {
    /// The name plates, which slide in with their speakers.
    FieldList<Node> modelPos{this, {"modelPosLeft", "modelPosRight"}};
    FieldList<Label> txtName{this, {"txtNameLeft", "txtNameRight"}};
    FieldList<Node> modelPosShow{this, {"modelPosShowLeft", "modelPosShowRight"}};
    FieldList<Node> modelPosHide{this, {"modelPosHideLeft", "modelPosHideRight"}};
    Field<Label> txtTalk{this, "txtTalk"};
    Field<AlphaTween> tweenAlphaTalk{this, "txtTalk"};
    Field<Node> box{this, "box"};
    Field<Button> btnEndSituation{this, "btnEndSituation"};
};
JADE_FIELDS(SituationAsideDialogFields, "SituationAsideDialog");

/// The narration of a situation, whose id is its data: the speakers come in from the left and the right by turns.
/// However it closes, that ends the situation.
class SituationAsideDialog final : public DialogOf<SituationAsideDialogFields> {
public:
    void Close() override;
    /// Closes all other dialogs too.
    void CloseSituationAsideDialog();

private:
    enum Side { LEFT, RIGHT };

    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { show(); }
    void onDisposed() override;
    void onAbandoned() override;

    int situationId() const;
    void endSituation();
    /// Goes on to the next line.
    void show();
    void hideSpeakers();
    SpeakerModel::Pose poseOf(uint32_t speaker) const;
    void onModelLoaded();

    Ref<SpeakerModel> speaker_ = make<SpeakerModel>();
    std::array<Vec3, 2> showPos_{};
    int count_ = 0;
    Side side_ = LEFT;
    Timer lineTimer_;
    bool isNormalClose_ = false;
    bool hasEnded_ = false;
};

}  // namespace jade
