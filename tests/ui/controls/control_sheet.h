#pragma once

#include "assets/ui_atlas_utils.h"
#include "core/game_main.h"
#include "engine/data/bundle.h"
#include "engine/loop/frame_loop.h"
#include "support/paths.h"
#include "support/ui.h"

namespace jade::test {

/// A packed layout on the dialog layer.
inline Ref<Node> showLayout(const std::string& name) {
    startUI();
    const Ref<Bundle> bundle = Bundle::fromFile(contentDir() + "/plain/ui/" + name);
    const Ref<Node> root = bundle->require<Node>(name)->clone(GameMain::GameDialogUI);
    UIAtlasUtils::SetTargetAtlasAndFont(root);
    return root;
}

/// Shows one of each of the shared controls.
struct SheetTest : testing::Test {
    Ref<Node> sheet = showLayout("SharedControls");
};

}  // namespace jade::test
