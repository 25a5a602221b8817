#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace jade {

class Value;

/// One received message, shared by the lists that keep it and the rows that show it.
struct ChatMessageData final : Object {
    /// The channel that it is filed under.
    int channel = 0;
    /// 0 for the system.
    uint64_t senderID = 0;
    int32_t senderProfession = 0;
    std::string senderName;
    /// With its links as markup. Show it through `ChatUtils::unescape`.
    std::string message;
    std::string receiverName;

    bool isVoice = false;
    /// Seconds.
    uint32_t voiceTime = 0;
    std::string voiceFileUrl;
    std::string voiceSpeechText;
};

/// Oldest first.
using ChatMessages = std::vector<Ref<ChatMessageData>>;

/// The messages in a list that a script has made; none when it is no list.
std::optional<ChatMessages> messagesIn(const Value& list);

}  // namespace jade
