/*
 * Keeps one backdrop shown while at least one family of function ids asks for it, and runs a
 * separate black fade. `Open` and `Close` add and remove families in a set, and the backdrop goes
 * when the set empties. Ids in the exempt list pass through both calls without effect.
 */
#include "ui/framework/dialog_mask_panel.h"

#include "assets/loading/shipped_layout.h"
#include "core/constants/game_fun_id.h"
#include "core/constants/game_layer.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

std::set<int> INGORE_MASK_DIALOG_ID{
    GameFunID::LOGIN,
    GameFunID::CHAT_BASE,
    GameFunID::NPC_DIALOG,
    GameFunID::SITUATION_PLOT_TALK,
    GameFunID::FIRST_CHARGE,
    GameFunID::DAILY_CHARGE,
    GameFunID::SEVEN_TARGET,
    GameFunID::VIP,
    GameFunID::DISTRIBUTE_PREVIEW_TIPS,
    GameFunID::SHOP_RECHARGE,
    GameFunID::CREATE_ROLE,
};

}  // namespace

JADE_FIELDS(DialogMaskPanel, "DialogMaskPanel");

Ref<DialogMaskPanel> DialogMaskPanel::create() {
    const Ref<Node> node = loadShippedLayout("dialogMaskPanel/DialogMaskPanel")->clone(GameMain::GameDialogMaskUI);
    node->setLayerRecursively(GameLayer::UIDialogMask);
    node->setActive(true);
    Instance = bindFields<DialogMaskPanel>(node);
    return Instance;
}

// Add an id before it is first opened: once exempt, its `Close` returns early and leaves its
// family in the set.
void DialogMaskPanel::AddMaskGameFunID(int gameFunID) {
    INGORE_MASK_DIALOG_ID.insert(gameFunID);
}

void DialogMaskPanel::Open(int gameFunID) {
    if (INGORE_MASK_DIALOG_ID.contains(gameFunID)) return;
    // A set of families, not a count: 120001 and 120002 both enter as 12, so one `Close` of either
    // withdraws the request of both.
    askingFamilies_.insert(UIMgr::familyOf(gameFunID));
    dialogMask->setActive(true);
}

void DialogMaskPanel::Close(int gameFunID) {
    if (INGORE_MASK_DIALOG_ID.contains(gameFunID)) return;
    askingFamilies_.erase(UIMgr::familyOf(gameFunID));
    if (askingFamilies_.empty()) dialogMask->setActive(false);
}

void DialogMaskPanel::ShowFullScreenBlackMask(float fadeInTime, float fadeOutTime) {
    if (fade_) return;
    // Made transparent before it is activated, so the fade starts from a clear screen.
    fullScreenBlackMask->setAlpha(0);
    fullScreenBlackMask->node()->setActive(true);
    fade_ = make<TweenSequence>()
                ->append(Tween::fade(fullScreenBlackMask, 1, fadeInTime)->ease(Ease::OutQuad))
                ->append(Tween::fade(fullScreenBlackMask, 0, fadeOutTime)->ease(Ease::InQuad))
                ->onComplete({this, [this] { fullScreenBlackMask->node()->setActive(false); }});
}

}  // namespace jade
