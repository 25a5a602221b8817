#include "core/constants/game_fun_id.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "hud/main_screen_fixture.h"
#include "modes/bosses/challenge_boss_logic.h"
#include "modes/bosses/challenge_dreamland_logic.h"
#include "modes/bosses/dreamland_trace_panel.h"
#include "ui/framework/dialog_utils.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

// The trace stands at the window's left edge, so that the dreamland's entry hint and its leaving countdown, placed
// from it, stood in the middle of one width only: on a wide window the hint hung far left of the middle.
TEST_F(MainScreenTest, TheDreamlandsHintAndCountdownStandInTheMiddleOfAnyWidth) {
    addLogic<ChallengeBossLogic>();
    addLogic<ChallengeDreamlandLogic>();
    enter();
    DialogUtils::OpenPanel(GameFunID::TRACE_DREAMLAND_BOSS, GameMain::GameFixedUI, nullptr, {});
    settle();
    const Ref<DreamlandTracePanel> trace = UIMgr::GetOpenedUI<DreamlandTracePanel>(GameFunID::TRACE_DREAMLAND_BOSS);
    ASSERT_TRUE(trace);
    trace->fields->centerPart->setActive(true);
    trace->fields->goMidTimePart->setActive(true);
    for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(2400, 1080), glm::ivec2(1280, 720)}) {
        Screen::setSize(size);
        wait(100);
        for (const char* part : {"DreamlandTracePanel/centerPart/bg", "DreamlandTracePanel/midTimePart"}) {
            const Vec3 middle = find(part)->get<Widget>()->worldPoint(Pivot::Center);
            EXPECT_NEAR(GameMain::uiCamera->worldToScreen(middle).x, size.x / 2.0f, 2) << size.x << ", " << part;
        }
    }
}

}  // namespace
}  // namespace jade::test
