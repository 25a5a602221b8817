#pragma once

#include <string_view>

#include "engine/platform/input.h"
#include "engine/scene/node.h"

// The player's hands. All of it goes through the real input path and hit testing, and steps the frames that takes.

namespace jade::test {

/// The screen point of the middle of a node's hit area; throws when it has none that shows.
Vec2 screenPointOf(const Ref<Node>& node);

void pressAt(Vec2 screenPoint);
/// In ten frames of 20 ms.
void dragBy(Vec2 pixels);
void release();

void tapAt(Vec2 screenPoint);
/// Whatever covers the node gets the tap instead.
void tap(const Ref<Node>& node);
void typeText(std::string_view text);
void typeKey(Key key);

}  // namespace jade::test
