/*
 * Picks the chat messages out of a script's list, in order, and skips items of other types.
 */
#include "social/chat/chat_message_data.h"

#include "core/value.h"

namespace jade {

std::optional<ChatMessages> messagesIn(const Value& list) {
    const Ref<Row> table = list.objectIf<Row>();
    // An empty table counts as an empty list.
    if (!list.isList() && !(table && table->empty())) return std::nullopt;
    ChatMessages messages;
    for (const Value& item : list.asList()) {
        if (const auto message = item.objectIf<ChatMessageData>()) messages.push_back(message);
    }
    return messages;
}

}  // namespace jade
