#pragma once

#include "engine/base/callback.h"
#include "widgets/controls/button.h"
#include "widgets/fields.h"
#include "widgets/label.h"

namespace jade {

/// The page turner of a paged list: the theme's component "page-turn". A click changes `currentPage` at once, but what
/// shows changes only when the owner sets a page, usually on the server's answer.
class PageTurnRender final : public Fields {
public:
    static constexpr auto XIANMENG_LIST_PAG_COUNT = "[bdd6ea]{0}/{1}[-]";

    /// Also called at the first and the last page.
    Action onClickPrevHandler;
    Action onClickNextHandler;

    int32_t currentPage() const { return currentPage_; }
    int32_t totalPage() const { return totalPage_; }
    void setCurrentPage(int32_t page) { SetPageInfo(page, totalPage_); }
    void setTotalPage(int32_t pages) { SetPageInfo(currentPage_, pages); }
    void SetPageInfo(int32_t current, int32_t total);

private:
    void onBound() override;
    void onClickPrev();
    void onClickNext();

    Field<Button> btnPrev_{this, "btnPrev"};
    Field<Button> btnNext_{this, "btnNext"};
    Field<Label> txtPageNumber_{this, "txtPageNumber"};
    int32_t currentPage_ = 0;
    int32_t totalPage_ = 0;
};
JADE_FIELDS(PageTurnRender, "SharedControls", "pageTurn");

}  // namespace jade
