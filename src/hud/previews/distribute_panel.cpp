/*
 * Shows a gate row's name, description and icon, then flies the icon to its place and announces
 * the opening. The row stays in `data` from start to end. Opening starts a timer; that timer, or
 * an earlier tap on the card, leads to the flight, and the end of the flight closes the panel and
 * sends the two events. Closing undoes what the flight changed and tells by `isFinished_` whether
 * the panel ran its course.
 */
#include "hud/previews/distribute_panel.h"

#include "assets/data/my_json.h"
#include "core/events/common_event.h"
#include "hud/gate/distribute_logic.h"
#include "hud/panels/hud_panel.h"
#include "hud/panels/module_icon_render.h"
#include "social/messages/message_utils.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr int SHOW_TIME = 3000;
constexpr float FLIGHT_SECONDS = 0.8f;

}  // namespace

void DistributePanel::onUIReady() {
    oriPosition_ = fields->icon->localPosition();
    onTap(fields->card, {this, &DistributePanel::fly});
}

void DistributePanel::onOpened() {
    const auto row = data.as<Ref<Row>>();
    isFinished_ = false;
    closeTimer_.setTimeout(whileOpen(&DistributePanel::fly), SHOW_TIME);
    fields->card->setActive(true);
    fields->txtTitle->setText(MyJson::GetString(row, "name"));
    fields->txtDesc->setText(MessageUtils::FormatString(MyJson::GetString(row, "desc")));
    showTexture(*fields->texLightBg, "kaifang_guang", TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    showIcon(MyJson::GetString(row, "iconid"));
}

void DistributePanel::showIcon(const std::string& iconID) {
    const auto fallBack = [this, iconID] {
        // An id that brought no texture is tried once more as the empty id. The check for an empty
        // one ends the chain there.
        if (!iconID.empty() && !fields->iconTexture->mainTexture()) showIcon("");
    };
    FunctionIcon(iconID).showOn(*fields->iconSprite, *fields->iconTexture, whileOpen(fallBack));
}

void DistributePanel::fly() {
    // After a tap the timer is still running and would start a second flight.
    closeTimer_.clear();
    fields->card->setActive(false);
    const Ref<DistributeData> record = DistributeLogic::GetData(data.as<Ref<Row>>()->get("id"));
    // With no drawn icon to fly to, the flight is left out, but the events must still go out.
    if (!record || !record->render) return finish();

    const Vec3 target = displayObject->toLocal(record->render->spriteIcon->worldPoint(Pivot::TopLeft));
    Tween::move(fields->icon, target, FLIGHT_SECONDS)
        ->ease(Ease::OutBack)
        ->onComplete(whileOpen(&DistributePanel::finish));
}

void DistributePanel::finish() {
    const int opened = MyJson::GetInt(data.as<Ref<Row>>(), "id");
    // Set ahead of Close, since onClosed reads it.
    isFinished_ = true;
    Close();
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_OPEN_TAG, opened);
    GameMain::evtMgr->dispatch(CommonEvent::DISTRIBUTE_OPEN_TAG_SHOW, opened);
}

void DistributePanel::onClosed() {
    // A close in mid-flight leaves the icon on its way, so it is stopped and put back for the next
    // opening.
    Tween::stopAll(fields->icon);
    fields->icon->setLocalPosition(oriPosition_);
    clearTexture(*fields->iconTexture);
    clearTexture(*fields->texLightBg);
    // Whatever waits behind this announcement must not wait for an event that will not come.
    if (isFinished_ || !DistributeLogic::instance) return;
    GameMain::timerMgr->setTimeout({DistributeLogic::instance.get(), &DistributeLogic::checkWaittingList}, 0);
}

}  // namespace jade
