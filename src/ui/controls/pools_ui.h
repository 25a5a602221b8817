#pragma once

#include "widgets/fields.h"

namespace jade {

/// Makes the display objects of the cells that come in great numbers, and houses them while they wait in their pools.
/// Start-up adds it to a clone of the layout "PoolsUI".
class PoolsUI final : public Fields {
public:
    static inline Handle<PoolsUI> Instance;

    Field<Node> traItemRenderPool{this, "traItemRenderPool"};
    Field<Node> traClgBossSelectPool{this, "traClgBossSelectPool"};
    Field<Node> traRollNumberAdvancePool{this, "traRollNumberAdvancePool"};

    /// A new copy under its pool's root, where nothing shows, with a name that no other has.
    Ref<Node> CloneGoItemRender();
    Ref<Node> CloneGoClgBossSelect();
    Ref<Node> CloneGoRollNumberAdvance();

private:
    void onBound() override;
    void start() override;

    Field<Node> goItemRender{this, "goItemRender"};
    Field<Node> goClgBossRender{this, "goClgBossRender"};
    Field<Node> goRollNumberAdvance{this, "goRollNumberAdvance"};

    int itemRenderIndex_ = 0;
    int clgBossRenderIndex_ = 0;
    int rollNumberAdvanceIndex_ = 0;
};
JADE_FIELDS(PoolsUI, "PoolsUI");

}  // namespace jade
