#pragma once

#include "core/events/event.h"
#include "core/value.h"

namespace jade::MessageEvents {

/// The twelve fields of a `TalkRecord`, in its order. Each is read by its text form, so scripts may give any type.
inline constexpr Event<Value, Value, Value, Value, Value, Value, Value, Value, Value, Value, Value, Value> MESSAGE_TALK{
    "message_talk"};

// For scripts
inline constexpr Event<Value> MESSAGE_CHAT_INSERT_TAG{"chatInsertTag"};
inline constexpr Event<Value> MESSAGE_CHAT_INSERT_DIRECT_STRING{"charInsertDirectString"};

}  // namespace jade::MessageEvents
