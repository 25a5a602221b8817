#pragma once

#include "engine/scene/node.h"

namespace jade {

/// The nodes of the scene from which the map's pictures hang. Start-up sets them and keeps this as GameMain::gameMap.
class GameMapDisplayRoot final : public Component {
public:
    /// Carries the map scene.
    Ref<Node> mapRoot;

    // The far background, and the two copies of it that scroll.
    Ref<Node> mapbackground;
    Ref<Node> mapBackgroundMove;
    Ref<Node> first;
    Ref<Node> second;

    // The layer above the actors, and its two copies.
    Ref<Node> maptop;
    Ref<Node> topfirst;
    Ref<Node> topsecond;
};

}  // namespace jade
