/*
 * Declares the panel of the three VIP cards and the widgets it binds. The widgets are named by
 * place, and the slots map each place to a card type, so code that refreshes a card works on its
 * slot and not on the names.
 */
#pragma once

#include <array>

#include "ui/framework/core_ui.h"
#include "widgets/controls/button.h"
#include "widgets/label.h"
#include "widgets/texture_widget.h"

namespace jade {

class SpriteAnimation;

// Left is the silver card, Mid the big card and Right the golden one. The right side has neither a
// second purchase button nor a days label, since the permanent card is not renewed and has no end
// date.
struct VipCardPanelField : Fields {
    Field<TextureWidget> panelBG{this, "panelBG"};
    Field<TextureWidget> imgBGLeft{this, "imgBGLeft"};
    Field<TextureWidget> imgBGMid{this, "imgBGMid"};
    Field<TextureWidget> imgBGRight{this, "imgBGRight"};
    Field<TextureWidget> imgCardLeft{this, "imgCardLeft"};
    Field<TextureWidget> imgCardMid{this, "imgCardMid"};
    Field<TextureWidget> imgCardRight{this, "imgCardRight"};
    Field<Button> btnPurchaseLeft{this, "btnPurchaseLeft"};
    Field<Button> btnReceiveLeft{this, "btnReceiveLeft"};
    Field<Button> btnReceiveLeftGray{this, "btnReceiveLeftGray"};
    Field<Button> btnPurchaseLeft_Single{this, "btnPurchaseLeft_Single"};
    Field<Button> btnPurchaseMid{this, "btnPurchaseMid"};
    Field<Button> btnReceiveMid{this, "btnReceiveMid"};
    Field<Button> btnReceiveMidGray{this, "btnReceiveMidGray"};
    Field<Button> btnPurchaseMid_Single{this, "btnPurchaseMid_Single"};
    Field<Button> btnReceiveRight{this, "btnReceiveRight"};
    Field<Button> btnReceiveRightGray{this, "btnReceiveRightGray"};
    Field<Button> btnPurchaseRight_Single{this, "btnPurchaseRight_Single"};
    Field<Node> imgHadLeft{this, "imgHadLeft"};
    Field<Node> imgHadMid{this, "imgHadMid"};
    Field<Node> imgHadRight{this, "imgHadRight"};
    Field<Label> remainDaysNum_CardLeft{this, "remainDaysNum_CardLeft"};
    Field<Label> remainDaysNum_CardMid{this, "remainDaysNum_CardMid"};
};
JADE_FIELDS(VipCardPanelField, "vipCardPanel");

/// The welfare hall's tab of the three VIP cards: buy or renew each, take its daily reward, see a monthly card's days.
class VipCardPanel final : public PanelOf<VipCardPanelField> {
public:
    // Reads the status of each card afresh, so it may be called at any time between onUIReady and
    // onDisposed.
    void RefreshButtonStatus();
    void RefreshCardsIndate();

private:
    /// One card's slot of the panel.
    struct Slot {
        // The index into VipCardLogic's lists, not the place on screen: slots_[1] holds type 2.
        int cardType;
        // Shown while the card is owned.
        Ref<Node> owned;
        Ref<Button> renew;  ///< Null for the permanent card.
        // Visible only while the reward waits; receiveGray replaces it once the reward is taken.
        Ref<Button> receive;
        Ref<Button> receiveGray;
        // The purchase button of a card that is not owned.
        Ref<Button> single;
        Ref<SpriteAnimation> glow;
    };

    void init() override { isNeedAtlas = true; }
    void onUIReady() override;
    void onOpened() override;
    void delaySetPosition() override;
    void onDisposed() override;

    // Takes the id of the goods, not the card type.
    void pay(int goodsID);
    void loadTextures();

    std::array<Slot, 3> slots_;
};

}  // namespace jade
