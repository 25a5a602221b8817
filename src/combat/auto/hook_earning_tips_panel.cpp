/*
 * Presents the sums that HookEarningLogic keeps, without changing them. ShowPanel either opens the
 * tip, which fills it through onOpened, or refreshes one already open. When the scale tween ends
 * the light effect plays, and after a further delay a tap on the mask counts as a press of the
 * receive button. Scripts can refuse the opening and add to the texts after each refresh.
 */
#include "combat/auto/hook_earning_tips_panel.h"

#include "combat/auto/auto_fight_logic.h"
#include "combat/auto/hook_earning_logic.h"
#include "core/constants/game_fun_id.h"
#include "core/lua/lua_hook.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "core/time/time_utils.h"
#include "hud/panels/hud_panel.h"
#include "ui/framework/dialog_utils.h"

namespace jade {
namespace {

/// The id under which a script may take the tip over.
constexpr int SCRIPT_FUN_ID = 7100000;
/// So that a tap meant for the fight does not dismiss it unread.
constexpr int MASK_DELAY_MS = 700;

const LuaHook hookEaringCanOpen{"hookEaringCanOpen"};
const LuaHook luaRefreshAll{"HookEarningTipsPanel_RefreshAll"};

std::string countText(const char* what, int32_t count) {
    return count >= 1 ? what + toText(count) : "";
}

}  // namespace

void HookEarningTipsPanel::ShowPanel() {
    // The hook is tested before it is asked, so without a script the tip opens.
    if (hookEaringCanOpen && !hookEaringCanOpen.ask(false)) return;
    const Ref<HookEarningTipsPanel> tip = Instance();
    tip->isOpened ? tip->RefreshAll() : tip->Open();
}

void HookEarningTipsPanel::init() {
    originalFunID = SCRIPT_FUN_ID;
    parentLayer = GAME_UILAYER::GameMessageUI;
    disposesOnClose = true;
}

void HookEarningTipsPanel::onUIReady() {
    fields->tweenScale->onFinished.connect(this, &HookEarningTipsPanel::onUnfolded);
    fields->btnAutoFightSet->onClick.connect(this, &HookEarningTipsPanel::onClickAutoFightSet);
    fields->btnReceive->onClick.connect(this, &HookEarningTipsPanel::onClickReceive);
}

void HookEarningTipsPanel::delaySetPosition() {
    effects_.playOpenShow(fields->effectShowPos);
}

void HookEarningTipsPanel::onUnfolded() {
    effects_.playLight(fields->effectLightPos);
    after(MASK_DELAY_MS, [this] { onTap(fields->bgMask, {this, &HookEarningTipsPanel::onClickReceive}); });
}

void HookEarningTipsPanel::onClosed() {
    effects_.release();
}

void HookEarningTipsPanel::RefreshAll() {
    const HookEarnings& earnings = *HookEarningLogic::instance;
    // Whole seconds: 305,900 ms is passed on as 305.
    fields->txtOfflineTime->setText(TimeUtils::TimeSecToString(truncateTo<int64_t>(earnings.hookTime / 1000)));
    fields->txtAwardExp->setText(toText(earnings.hookExp));
    fields->txtAwardMoney->setText(toText(earnings.hookMoney));
    // Blanking all the labels first removes texts left from an earlier refresh, the scripts' own
    // among them, which is why the hook runs last.
    for (const Ref<Label>& label : fields->txtAwardEquips) label->setText("");
    fields->txtAwardEquips[0]->setText(countText("道具X", earnings.propsCount));
    fields->txtAwardEquips[1]->setText(countText("紫色装备X", earnings.equipCount));
    luaRefreshAll();
}

void HookEarningTipsPanel::onClickAutoFightSet() {
    DialogUtils::OpenDialog(GameFunID::SYSTEMSET_BASE);
    Close();
}

void HookEarningTipsPanel::onClickReceive() {
    // Nothing is collected here. The hint is taken away, and put back while auto fight runs so
    // that the tip can be opened again.
    HookEarningLogic::instance->UnregisterHint();
    if (AutoFightLogic::isAutoFighting()) HookEarningLogic::instance->RegisterHint();
    Close();
}

}  // namespace jade
