#include "hud/panels/main_botton_center_panel.h"

#include "core/constants/system_const.h"
#include "core/numbers.h"
#include "core/text/text.h"
#include "hud/main/world_logic.h"

namespace jade {

void MainBottonCenterPanel::onUIReady() {}

void MainBottonCenterPanel::onOpened() {
    UpdateUsePillCdUI();
}

void MainBottonCenterPanel::SetAutoRunTextActive(bool isShow) {
    if (isShow) fields->imgAutoFight->setActive(false);
    fields->imgAutoRun->setActive(isShow);
}

void MainBottonCenterPanel::SetAutoFightTextActive(bool isShow) {
    if (isShow) fields->imgAutoRun->setActive(false);
    fields->imgAutoFight->setActive(isShow);
}

void MainBottonCenterPanel::SetAutoFlyInfo(const Ref<AutoTransferInfo>& info) {
    fields->autoTransferButton->info = info;
    fields->autoTransferButton->node()->setActive(static_cast<bool>(info));
}

void MainBottonCenterPanel::UpdateUsePillCdUI() {
    const float left = WorldLogic::medicCD();
    fields->usePillCDMask->setFillAmount(left / SystemConst::USE_PILL_CD_TIME);
    fields->txtUsePillCD->node()->setActive(left > 0);
    fields->txtUsePillCD->setText(toText(truncateTo(std::ceil(left))));
}

}  // namespace jade
