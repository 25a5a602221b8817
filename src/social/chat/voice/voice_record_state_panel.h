#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/sprite.h"

namespace jade {

class Tween;

struct VoiceRecordStatePanelFields : Fields {
    Field<Node> voiceRecordingTips{this, "voiceRecordingTips"};
    Field<Sprite> voiceTimeProgress{this, "voiceTimeProgress"};
    Field<Node> cancelRecordTips{this, "cancelRecordTips"};
};
JADE_FIELDS(VoiceRecordStatePanelFields, "VoiceRecordStatePanel");

/// The countdown that shows while a voice button is held.
class VoiceRecordStatePanel final : public PanelOf<VoiceRecordStatePanelFields>,
                                    public SingleUI<VoiceRecordStatePanel> {
public:
    /// At the end of the countdown. Closing forgets it.
    Action recordTimeOverHandler;

    void Close() override;
    /// Chooses between the release-to-cancel tip and the recording tip, also for a panel that is still on its way.
    void AcitivityCancleRecord(bool isShow);

private:
    void onOpened() override { StartRecord(); }
    void StartRecord();
    void showCancelTip(bool isShow);
    double GetProgress() const { return fields->voiceTimeProgress->fillAmount(); }
    void SetProgress(double value) { fields->voiceTimeProgress->setFillAmount(static_cast<float>(value)); }
    void recordTimeOver() { recordTimeOverHandler(); }

    Handle<Tween> tweenerRecordCountDown_;
    /// The tip that the finger asks for, until the panel closes.
    bool isCancelWanted_ = false;
};

}  // namespace jade
