#pragma once

#include <unordered_map>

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

/// The hall's first tab: a strip of the five solo challenges, two pages wide. An open icon opens its feature.
class SelfChallengePanel final : public PanelOf<SelfChallengePanelFields> {
public:
    /// By strip position: daily dungeons, god travel, treasure cave, expedition, limit challenge.
    static const std::array<int, 5> SELF_DISTRIBUTE_ID;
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
