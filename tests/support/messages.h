#pragma once

#include <string>
#include <utility>
#include <vector>

#include "social/messages/message_logic.h"

namespace jade::test {

/// Records the texts that are floated or scrolled while it exists. It needs neither the hub nor any UI.
class Messages final : public Object {
public:
    Messages() {
        MessageLogic::shown.connect(this,
                                    [this](MessageLogic::Display, const std::string& text) { texts_.push_back(text); });
    }

    /// Those since the last take, oldest first.
    std::vector<std::string> take() { return std::exchange(texts_, {}); }

private:
    std::vector<std::string> texts_;
};

}  // namespace jade::test
