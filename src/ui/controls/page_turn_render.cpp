/*
 * Keeps the page and the total, and redraws the arrows and the text from them in SetPageInfo.
 */
#include "ui/controls/page_turn_render.h"

#include "core/text/text.h"

namespace jade {

void PageTurnRender::onBound() {
    btnPrev_->onClick.connect(this, &PageTurnRender::onClickPrev);
    btnNext_->onClick.connect(this, &PageTurnRender::onClickNext);
}

void PageTurnRender::SetPageInfo(int32_t current, int32_t total) {
    currentPage_ = current;
    totalPage_ = total;
    // On page 1 of 3 only the next arrow shows; with 0 of 0 neither does.
    btnPrev_->node()->setActive(current > 1);
    btnNext_->node()->setActive(current < total);
    txtPageNumber_->setText(formatText(XIANMENG_LIST_PAG_COUNT, current, total));
}

void PageTurnRender::onClickPrev() {
    // Changed before the handler runs, so the handler reads the page asked for.
    if (currentPage_ > 1) --currentPage_;
    onClickPrevHandler();
}

void PageTurnRender::onClickNext() {
    if (currentPage_ < totalPage_) ++currentPage_;
    onClickNextHandler();
}

}  // namespace jade
