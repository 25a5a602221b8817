/*
 * Clones the templates of the layout into their pools, each kind with its own counter for the
 * names, and makes itself reachable through `Instance` once its fields are bound.
 */
#include "ui/controls/pools_ui.h"

#include "assets/ui_atlas_utils.h"
#include "core/game_main.h"

namespace jade {
namespace {

Ref<Node> cloneInto(const Ref<Node>& pool, const Ref<Node>& original, std::string_view name, int& index) {
    const Ref<Node> copy = original->clone(pool);
    copy->resetLocalTransform();
    // The counter only grows, so the names run ItemRender0, ItemRender1 and so on.
    copy->setName(fmt::format("{}{}", name, index++));
    return copy;
}

}  // namespace

void PoolsUI::onBound() {
    Instance = this;
    node()->setParent(GameMain::GameDialogUI);
    // Reset after the move, because the local transform is relative to the new parent.
    node()->resetLocalTransform();
}

void PoolsUI::start() {
    UIAtlasUtils::SetTargetAtlasAndFont(node(), {});
}

Ref<Node> PoolsUI::CloneGoItemRender() {
    return cloneInto(traItemRenderPool, goItemRender, "ItemRender", itemRenderIndex_);
}

Ref<Node> PoolsUI::CloneGoClgBossSelect() {
    return cloneInto(traClgBossSelectPool, goClgBossRender, "ChallengeBossRender", clgBossRenderIndex_);
}

Ref<Node> PoolsUI::CloneGoRollNumberAdvance() {
    return cloneInto(traRollNumberAdvancePool, goRollNumberAdvance, "RollNumberAdvance", rollNumberAdvanceIndex_);
}

}  // namespace jade
