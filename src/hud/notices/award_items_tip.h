#pragma once

#include "hud/notices/notice_support.h"
#include "ui/framework/core_ui.h"

namespace jade {

class ItemRender;
class RowItems;
struct AwardItemsTipFields;

/// Shows what the player has just gained. It is gone after its close.
///
///     AwardItemsTip::Instance()->Open("40001001*5|3*1000|");
class AwardItemsTip final : public CoreUI, public SingleUI<AwardItemsTip> {
public:
    static constexpr int TITLE_TYPE_AWARD = 1;
    static constexpr int TITLE_TYPE_SWEEP = 2;
    static constexpr int MAX_ROW_ITEM_COUNT = 8;

    /// `param` is "type*amount" for each item, with "|" between them. A popup that is open shows the new items.
    /// `onClickCloseCallback` runs before the close, and is told whether the player wants the popup again;
    /// `isShowCBAnim` offers the box by which to decline.
    void Open(const Value& param, int id, Callback<void(bool)> onClickCloseCallback, int titleType = TITLE_TYPE_AWARD,
              bool isShowCBAnim = false);
    void Open(const Value& param = {}, int id = 0) override { Open(param, id, {}); }

    /// Replaces the note at the bottom; call it after `Open`.
    void SetDownTipsText(std::string text);
    /// The slots that show, in their order.
    std::vector<Ref<ItemRender>> GetAllItems() const;

private:
    void init() override;
    std::string getUIResource() override { return "AwardItemsTip"; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    void redraw();
    void showRows(const std::vector<std::string>& entries);
    void placeRow(const RowItems& row, int index, int total);
    void clearRows();
    void onMaskClick();

    Ref<AwardItemsTipFields> fields_;
    std::vector<Ref<RowItems>> listRowItems_;
    Callback<void(bool)> onClickCloseCallback_;
    int titleType_ = TITLE_TYPE_AWARD;
    bool isShowCBAnim_ = false;
    std::string downTipsText_;
    RewardTipEffects effects_;
    /// While it runs, a tap does not close the popup.
    Timer maskTimer_;
};

}  // namespace jade
