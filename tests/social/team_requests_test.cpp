/*
 * Checks that long lists of applications and invitations scroll far enough to show their last row
 * clear of the buttons. Both tests turn automatic acceptance off, send the requests through askAll
 * and share one geometric check.
 */
#include "social/team_fixture.h"
#include "widgets/widget.h"

namespace jade::test {
namespace {

constexpr int REQUESTS = 6;
constexpr uint64_t FIRST_ASKER = 3'000'000;

Rect boundsOf(std::string_view path) {
    return widgetBounds(find(path).get(), nullptr).value();
}

class TeamRequests : public Teams {
protected:
    /// Scrolled to its end, the last request stands above the dialog's buttons.
    void expectTheLastRowReachable(const std::string& dialog) {
        // The assertion below leaves only this helper when it fails, not the calling test, so
        // callers make this their last step.
        const Ref<ScrollView> view = find(dialog + "/listScrollView")->get<ScrollView>();
        ASSERT_TRUE(view->shouldMoveVertically());
        view->SetDragAmount(0, 1);
        settle();
        EXPECT_EQ(textOf(formatText("{0}/row{1}/txtName", dialog, REQUESTS)), "求者5（60级）");
        EXPECT_GT(boundsOf(formatText("{0}/row{1}", dialog, REQUESTS)).min.y, boundsOf(dialog + "/btnIgnoreAll").max.y);
    }
    void askAll(int32_t kind) {
        // Each asker needs his own id, because a second request from the same one adds no row. The
        // last, with i = 5, is 求者5 in row6.
        for (uint64_t i = 0; i < REQUESTS; ++i) {
            net.receiveString(kind, formatText("{0}|求者{1}|60", FIRST_ASKER + i, i));
        }
        settle();
    }
};

TEST_F(TeamRequests, ManyApplicationsScrollAboveTheButtons) {
    team->setAutoApply(false);
    lead({});
    askAll(14);
    ASSERT_TRUE(shows("TeamApplyDialog"));
    expectTheLastRowReachable("TeamApplyDialog");
}

TEST_F(TeamRequests, ManyInvitationsScrollAboveTheButtons) {
    team->setAutoInvite(false);
    askAll(12);
    ASSERT_TRUE(shows("TeamInviteListDialog"));
    expectTheLastRowReachable("TeamInviteListDialog");
}

}  // namespace
}  // namespace jade::test
