/*
 * Turns press, slide and release on a node into starting, cancelling and sending a recording
 * through ChatLogic.
 */
#include "social/chat/voice/voice_button.h"

#include "social/chat/chat_logic.h"
#include "social/chat/voice/voice_record_state_panel.h"

namespace jade {

void VoiceButton::on(const Ref<Node>& node, int channel, const std::string& chatFriendName) {
    const Ref<VoiceButton> button = node->getOrAdd<VoiceButton>();
    button->channel_ = channel;
    button->chatFriendName_ = chatFriendName;
}

void VoiceButton::pressed(bool down) {
    if (down) {
        // A previous hold that ended off the button leaves this true.
        isCancelRecord_ = false;
        return ChatLogic::instance->StartRecord(channel_, chatFriendName_);
    }
    if (const auto panel = VoiceRecordStatePanel::existing()) panel->Close();
    // Stopping comes before sending, and happens for a cancelled recording too.
    ChatLogic::instance->StopRecord();
    if (!isCancelRecord_) ChatLogic::instance->SendRecord();
}

void VoiceButton::draggedOver(bool over) {
    // Ignores a pointer that was pressed down on another node.
    if (Pointer::pressedObject() != node()) return;
    isCancelRecord_ = !over;
    if (const auto panel = VoiceRecordStatePanel::existing()) panel->AcitivityCancleRecord(isCancelRecord_);
}

}  // namespace jade
