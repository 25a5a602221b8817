/*
 * Runs the countdown of a voice recording. A tween fills the progress sprite from 0 to 1 over
 * `VOICE_MAX_TIME` and at the end calls the owner's handler, while one of two tips is shown. The
 * wish to cancel is stored apart from the tips, so that `StartRecord` can apply it.
 */
#include "social/chat/voice/voice_record_state_panel.h"

#include "social/chat/chat_const.h"
#include "widgets/tween/tween.h"

namespace jade {

void VoiceRecordStatePanel::Close() {
    recordTimeOverHandler.reset();
    isCancelWanted_ = false;
    // The tween holds callbacks into this panel, and its completion would otherwise still reach
    // `recordTimeOver`.
    Tween::stop(tweenerRecordCountDown_);
    CoreUI::Close();
}

void VoiceRecordStatePanel::StartRecord() {
    SetProgress(0);
    showCancelTip(isCancelWanted_);
    Tween::stop(tweenerRecordCountDown_);
    tweenerRecordCountDown_ = Tween::value({this, &VoiceRecordStatePanel::GetProgress},
                                           {this, &VoiceRecordStatePanel::SetProgress}, 1, ChatConst::VOICE_MAX_TIME)
                                  ->onComplete({this, &VoiceRecordStatePanel::recordTimeOver});
}

void VoiceRecordStatePanel::AcitivityCancleRecord(bool isShow) {
    // The first opening waits for the layout, and the finger may slide off meanwhile.
    isCancelWanted_ = isShow;
    if (isOpened) showCancelTip(isShow);
}

void VoiceRecordStatePanel::showCancelTip(bool isShow) {
    fields->cancelRecordTips->setActive(isShow);
    fields->voiceRecordingTips->setActive(!isShow);
}

}  // namespace jade
