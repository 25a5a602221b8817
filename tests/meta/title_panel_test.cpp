// The bag's title tab and the total tip, fed with replies of command 1029.

#include "core/constants/game_fun_id.h"
#include "engine/loop/frame_loop.h"
#include "meta/titles/profile_title_logic.h"
#include "meta/titles/profile_title_panel.h"
#include "support/core.h"
#include "support/fake_network.h"
#include "support/hero.h"
#include "support/ui.h"
#include "ui/framework/dialog_utils.h"

namespace jade::test {
namespace {

constexpr int16_t TITLE = 1029;
constexpr uint64_t HERO = 1000001;

class TitlePanel : public UITest {
protected:
    TitlePanel() {
        createHero(10, 1);
        addLogic<ProfileTitleLogic>();
        runLoginHooks();
        DialogUtils::RegisterPanel<ProfileTitlePanel>(GameFunID::TITLE);
    }
    // Builds a server reply. With act 1 the text is a flat list of triples: title id, seconds left
    // (0 for no limit), and 1 if worn. "1-0-1-40-90-0" holds title 1, worn without limit, and
    // title 40 with 90 seconds left.
    void reply(uint8_t act, int32_t title, std::string_view text = "") {
        net.receive(TITLE,
                    bytes().writeByte(act).writeObjectId(HERO).writeObjectId(HERO).writeInt(title).writeString(text));
    }
    // Opens a group's tab before tapping in its list; cells count from zero.
    void select(int sort, int cell) {
        tap("btnSort" + std::to_string(sort));
        tap("titles" + std::to_string(sort) + "/btnTitle" + std::to_string(cell));
    }

    FakeNetwork net;
};

TEST_F(TitlePanel, CountsDownFromWhenTheReplyCame) {
    reply(1, 0, "1-0-1-40-90-0");
    openPanel(GameFunID::TITLE);
    settle();
    EXPECT_TRUE(shows("btnUnequipTitle")) << "the worn title is chosen first";
    EXPECT_FALSE(shows("leftTimeBG")) << "no limit";

    select(5, 0);
    EXPECT_TRUE(shows("btnEquipTitle"));
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf("txtLeftTime"), "[c][6bff1b]剩余时间：1分钟29秒");
    // Eleven seconds have passed since the first reply when the text is read. Counting the new 60
    // seconds from that older time would show 49 instead of 59.
    FrameLoop::advance(9000);
    reply(1, 0, "1-0-1-40-60-0");
    FrameLoop::advance(1000);
    EXPECT_EQ(textOf("txtLeftTime"), "[c][6bff1b]剩余时间：59秒") << "a fresh reply counts from its own time";
}

TEST_F(TitlePanel, AGrantedTitleGetsACellAndCanBeWorn) {
    reply(1, 0, "1-0-0");
    openPanel(GameFunID::TITLE);
    settle();
    EXPECT_TRUE(shows("titleNotActive") == false);
    // The grant arrives while the panel is open, so the list has to gain the cell without being
    // reopened. As a held title, 22 comes first in its group, hence cell 0.
    reply(1, 0, "1-0-0-22-0-0");
    select(3, 0);
    net.takeSent();
    tap("btnEquipTitle");
    // The request opens with act 5, then the hero's id twice, low byte first: 1000001 is 0x0F4241,
    // sent as 41 42 0f. Title 22 follows as 0x16.
    EXPECT_EQ(net.takeBodies(TITLE), std::vector<std::string>{"05"
                                                              "41420f0000000000"
                                                              "41420f0000000000"
                                                              "1600000000000000"
                                                              "0000000000000000"});
    // The title counts as worn once the server answers with act 5.
    reply(5, 22);
    EXPECT_TRUE(shows("btnUnequipTitle"));
    select(4, 1);
    EXPECT_TRUE(shows("titleNotActive")) << "a title not held shows its mark and no button";
    EXPECT_FALSE(shows("btnEquipTitle"));
}

}  // namespace
}  // namespace jade::test
