/*
 * Presents new skills one after another. `Open` queues a skill, `showNext` takes the first that
 * has a row, `show` fills the overlay and starts the timer, the timer starts the flight, and the
 * end of the flight closes the overlay, runs the handler and calls `showNext` again. `shown_` is
 * the state that holds this together: while it is set, later skills stay in the queue.
 */
#include "combat/ui/skill_distribution_panel.h"

#include "assets/data/my_json.h"
#include "assets/textures/texture_slot.h"
#include "combat/skills/skill_utils.h"
#include "core/events/common_event.h"
#include "core/game_config.h"
#include "ui/framework/ui_mgr.h"
#include "widgets/input/pointer_listener.h"
#include "widgets/panel.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

// Milliseconds, for the timer; the flight below is in seconds, for the tween.
constexpr int SHOW_MS = 1000;
constexpr float FLIGHT_SECONDS = 1;
/// At which the icon is as large as a button's.
constexpr Vec3 LANDED_SCALE{0.56f};
constexpr float SCREEN_MARGIN = 20;

}  // namespace

// The icon's place is noted here, before a flight has moved it, because `show` puts it back there
// each time.
void SkillDistributionPanel::onBound() {
    oriIconPos_ = icon_->node()->localPosition();
    PointerListener::of(goCloseHandler_)->onClick.connect(this, &SkillDistributionPanel::onGoCloseHandler);
    node()->setActive(false);
}

void SkillDistributionPanel::Open(int32_t magicType, Action onShowCompleteHandler, Vec3 worldPos) {
    waiting_.push_back({magicType, std::move(onShowCompleteHandler), worldPos});
    showNext();
}

// Goes round again only when the entry it took has no row. Such an entry has already left the
// queue, so it cannot block those behind it.
void SkillDistributionPanel::showNext() {
    while (!shown_ && !waiting_.empty()) {
        SkillDisplayData next = std::move(waiting_.front());
        waiting_.pop_front();
        if (const Ref<Row> effect = SkillUtils::GetSkillEffectData(next.magicType)) {
            shown_ = std::move(next);
            show(effect);
        }
    }
}

void SkillDistributionPanel::show(const Ref<Row>& effect) {
    // Pixels divided by the scale give the layout's units: 1920 pixels at a scale of 1.5 are 1280
    // units, and the margin makes them 1300.
    const Vec2 screen = Vec2(GameConfig::PIXEL_WIDTH, GameConfig::PIXEL_HEIGHT) / GameConfig::REAL_UI_SCALE;
    goCloseHandler_->at<Widget>("")->setSize(glm::ivec2(screen + SCREEN_MARGIN));
    node()->setPosition(Vec3(0));
    // The bar is the first of the main screen's panels, and so lies under all the others.
    node()->at<Panel>("")->setDepth(UIMgr::GetParentLayer(GAME_UILAYER::GameFixedUI) + 1);
    node()->setActive(true);
    goContentPart_->setActive(true);

    for (const Ref<TextureWidget>& background : backgrounds_) {
        showTexture(*background, background->textureName, TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    }
    showTexture(*icon_, MyJson::GetString(effect, "rid"), TEXTURE_TYPE::MAIN_UI_SKILL_ICON);
    // The last flight left the icon shrunk and at a button, so both place and scale are set back.
    icon_->node()->setLocalPosition(oriIconPos_);
    icon_->node()->setLocalScale(Vec3(1));
    txtSkillName_->setText(MyJson::GetString(effect, "name"));
    flyTimer_.setTimeout({this, &SkillDistributionPanel::onFlyTimer}, SHOW_MS);
    // It stands over the middle of the screen as a result does, and the tips in the corner step aside for it alike.
    GameMain::evtMgr->dispatch(CommonEvent::RESULT_OPENED);
}

// A tap only cuts the wait short. Once the flight has begun the timer is no longer pending, and a
// tap does nothing.
void SkillDistributionPanel::onGoCloseHandler() {
    if (flyTimer_.pending()) onFlyTimer();
}

void SkillDistributionPanel::onFlyTimer() {
    // After a tap the timer has not yet run out; left alone, it would start the flight a second
    // time.
    flyTimer_.clear();
    goContentPart_->setActive(false);
    const Ref<Node> icon = icon_->node();
    Tween::scale(icon, LANDED_SCALE, FLIGHT_SECONDS);
    Tween::move(icon, icon->parent()->toLocal(shown_->worldPos), FLIGHT_SECONDS)
        ->onComplete({this, &SkillDistributionPanel::onTweenFinished});
}

void SkillDistributionPanel::onTweenFinished() {
    close();
    // `shown_` is emptied before the handler runs, so the handler already finds `isShowing()`
    // false, and may call `Open` itself.
    std::exchange(shown_, std::nullopt)->onShowCompleteHandler();
    showNext();
    // Sent only when no other skill has followed, so between two queued skills the tips are not
    // told that the middle is free.
    if (!shown_) GameMain::evtMgr->dispatch(CommonEvent::RESULT_CLOSED);
}

void SkillDistributionPanel::close() {
    Tween::stopAll(icon_->node());
    for (const Ref<TextureWidget>& background : backgrounds_) clearTexture(*background);
    clearTexture(*icon_);
    node()->setActive(false);
}

}  // namespace jade
