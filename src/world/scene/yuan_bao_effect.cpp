/*
 * Plays a short flourish over the UI: sparks appear at random points, wait, fly to one common
 * target and vanish there, and the last one leaves a flash. The target is worked out once per call
 * and shared by the tweens. The caller gets nothing back, so the callbacks release the sparks and
 * the flash themselves.
 */
#include "world/scene/yuan_bao_effect.h"

#include "core/game_config.h"
#include "core/game_main.h"
#include "core/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "scene/effects/effect.h"
#include "ui/framework/core_ui.h"
#include "widgets/tween/tween.h"

namespace jade {
namespace {

constexpr int SPARKS = 4;
/// Where sparks start, in the space of the widgets' camera.
constexpr Vec2 START_LOW{0.7f, -0.8f}, START_HIGH{1.1f, -0.4f};
constexpr Vec2 TARGET_OFFSET{-470, 80};
constexpr float WAIT_SECONDS = 0.5f, FLIGHT_SECONDS = 1.5f;
constexpr auto FLASH_EFFECT = "fx_yuanbaoshouji";
constexpr int FLASH_MS = 3000;

// A draw of 250 gives 0.25. The cast comes before the division, which would otherwise drop the
// fraction.
float randomShare() {
    constexpr int STEPS = 1000;
    return static_cast<float>(MathUtils::RandInt(STEPS + 1)) / STEPS;
}

Ref<Effect> showOverUI(const std::string& effectID, const Ref<Node>& parent, Vec3 position) {
    const Ref<Effect> effect = Effect::Request(effectID);
    effect->isUI = effect->isCoverUI = true;
    effect->parent = parent;
    effect->setPosition(position);
    effect->doLoad();
    return effect;
}

Vec3 targetInWorld() {
    // Pixels are divided by the UI scale before the offset is added: 1000 by 600 pixels at scale 2
    // give (-250, 150), and with the offset (-720, 230).
    const Vec2 halfScreen(-(GameConfig::PIXEL_WIDTH / 2), GameConfig::PIXEL_HEIGHT / 2);
    return GameMain::uiCamera->screenToWorld({TARGET_OFFSET + halfScreen / GameConfig::REAL_UI_SCALE, 0});
}

}  // namespace

void yuanBaoEffect(const std::string& effectID) {
    const Vec3 endPos = targetInWorld();
    for (int i = 0; i < SPARKS; ++i) {
        // Each axis has its own share: 0.5 and 0.25 give (0.9, -0.7).
        const Vec2 startPos = glm::mix(START_LOW, START_HIGH, Vec2(randomShare(), randomShare()));
        const Ref<Effect> spark = showOverUI(effectID, nullptr, CoreUI::GetCamera3DPosition({}, {startPos, 0}));
        const auto land = [spark = Handle<Effect>(spark), endPos, isLast = i == SPARKS - 1] {
            Effect::Release(spark);
            if (!isLast) return;
            // Ingots come mostly under a window, which hides the map's effects: the flash stays with the sparks.
            const Handle<Effect> flash = showOverUI(FLASH_EFFECT, nullptr, GameMain::RootUIActor->toLocal(endPos));
            GameMain::timerMgr->setTimeout(unowned([flash] { Effect::Release(flash); }), FLASH_MS);
        };
        // A spark lands about 2 seconds after the call, 0.5 waiting and 1.5 flying; the flash goes
        // some 3 seconds later.
        Tween::vector({spark, &Effect::position}, {spark, &Effect::setPosition}, GameMain::RootUIActor->toLocal(endPos),
                      FLIGHT_SECONDS)
            ->ease(Ease::InBack)
            ->delay(WAIT_SECONDS)
            ->onComplete(unowned(land));
    }
}

}  // namespace jade
