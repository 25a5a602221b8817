#pragma once

#include "engine/base/object.h"

namespace jade {

class Node;

/// The dark patch on the ground under an actor.
class PlayerShadow final : public Object {
public:
    static Ref<PlayerShadow> Request();
    static void Release(const Ref<PlayerShadow>& shadow);

    PlayerShadow();

    void setParent(const Ref<Node>& parent);
    void SetActive(bool active);

    /// For its pool.
    void Reset();
    void Dispose();

private:
    Ref<Node> shadow_;
};

}  // namespace jade
