#pragma once

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/texture_widget.h"

namespace jade {

struct PrayPanelFields : Fields {
    Field<TextureWidget> bigBg{this, "bigBg"};
    Field<TextureWidget> leftBg{this, "leftBg"};
    Field<Button> btnPrayLeft{this, "btnPrayLeft"};
    Field<Button> btnPrayDisabledLeft{this, "btnPrayDisabledLeft"};
    Field<Label> txtMoneyRes{this, "txtMoneyRes"};
    Field<Label> txtMoneyTimes{this, "txtMoneyTimes"};
    Field<Label> txtFreeLeft{this, "txtFreeLeft"};
    Field<Label> txtConsumeMoneyLeft{this, "txtConsumeMoneyLeft"};
    Field<Sprite> imgMoneyLeft{this, "imgMoneyLeft"};
    Field<Sprite> imgRedNoticeLeft{this, "imgRedNoticeLeft"};
    Field<TextureWidget> RightBg{this, "RightBg"};
    Field<Button> btnPrayRight{this, "btnPrayRight"};
    Field<Button> btnPrayDisabledRight{this, "btnPrayDisabledRight"};
    Field<Label> txtExpRes{this, "txtExpRes"};
    Field<Label> txtExpTimes{this, "txtExpTimes"};
    Field<Label> txtFreeRight{this, "txtFreeRight"};
    Field<Label> txtConsumeMoneyRight{this, "txtConsumeMoneyRight"};
    Field<Sprite> imgMoneyRight{this, "imgMoneyRight"};
    Field<Sprite> imgRedNoticeRight{this, "imgRedNoticeRight"};
};

/// The pray tab of the welfare hall: copper on the left, experience on the right, each with its prays left today and
/// the price of the next.
class PrayPanel final : public PanelOf<PrayPanelFields> {
public:
    static constexpr auto TEXTURE_ROOT_PATH = "welfare/{0}";

    void updateLeftPanel();
    void updateRightPanel();
    void updatePrayPanel();
    /// What the last pray asked for from this panel brought; nothing when it asked for none.
    void ShowReceiveMessage();

private:
    void init() override;
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override { setPosition(0, 0); }

    struct Side;
    void updateSide(const Side& side);
    void onClickPray(int type);
    void onClickGrayBtn();
    void confirmAction(bool isShow);

    /// Of the pray being asked; 0 before any.
    int type = 0;
    std::string prayRes;
    int spendMoney = 0;
    bool isNeedShowMsgBox = true;
};

}  // namespace jade
