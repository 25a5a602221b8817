#pragma once

#include <string>

#include "widgets/input/pointer.h"

namespace jade {

/// Press to talk: records while its node is held, and sends on release unless the finger has slid off.
class VoiceButton final : public PointerHandler {
public:
    /// Makes a node that takes the pointer such a button; for one that is already, changes where it speaks to.
    static void on(const Ref<Node>& node, int channel, const std::string& chatFriendName = {});

private:
    void pressed(bool down) override;
    void draggedOver(bool over) override;

    int channel_ = 0;
    std::string chatFriendName_;
    bool isCancelRecord_ = false;
};

}  // namespace jade
