#pragma once

#include <array>
#include <unordered_map>

#include "core/constants/game_fun_id.h"

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"

namespace jade {

class DuplicateIconRender;

struct SelfChallengePanelFields : Fields {
    Field<Node> duplicateIcons{this, "icons/duplicateIcons"};
    Field<Button> btnLeft{this, "paging/btnLeft"};
    Field<Button> btnRight{this, "paging/btnRight"};
};
JADE_FIELDS(SelfChallengePanelFields, "SelfChallengePanel");

namespace SelfChallengeConst {
/// The icons by strip position: daily dungeons, god travel, treasure cave, expedition, limit challenge.
inline constexpr std::array SELF_DISTRIBUTE_ID{GameFunID::DUPLICATE_SELF_DAILY, GameFunID::DUPLICATE_SELF_GOD_TRAVEL,
                                               GameFunID::DUPLICATE_SELF_TREASURE, GameFunID::DUPLICATE_EXPEDITION,
                                               GameFunID::DUPLICATE_SELF_LIMITCHALLENGE};
}  // namespace SelfChallengeConst

/// The hall's first tab: a strip of the five solo challenges, two pages wide. An open icon opens its feature.
class SelfChallengePanel final : public PanelOf<SelfChallengePanelFields> {
public:
    static constexpr float PAGE_STEP = 1616;
    static constexpr Vec2 POSITION{178, 0};

    void UpdateSelfChallengePanel();
    /// The level from which a feature is shown.
    static int getOpenLevel(int id);

    int page() const { return page_; }
    int curPage() const { return curPage_; }

private:
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(POSITION.x, POSITION.y); }
    void onClosed() override;
    void onDisposed() override;
    void onClickTurnPage(const Ref<Node>& button);
    void refreshPageButtons();
    void onIconClick(int id);

    std::unordered_map<int, Ref<DuplicateIconRender>> icons_;
    int page_ = 1;
    int curPage_ = 1;
};

}  // namespace jade
